// What controls tell screen readers of their changes. Controls call only this: the
// accessibility unit (AccessibleQt.h), which sits above every control because it describes
// them all, decides what each change tells, and hears these calls once it has started.
// Before that, and while nobody listens, they cost nothing.
#pragma once

#include <QAccessible>
#include <QString>
#include <cstdint>

#include "platform/SysUtils.h"

class TControl;
class TCustomEdit;
class TCustomForm;
class TCustomGrid;
class TLabel;
class TPageControl;
class TWinControl;

namespace Accessible {

// Whether an assistive technology listens, or a listener of the platform's own.
bool Listening();
// Hears what the platform tells, besides Qt (which drops events while no accessibility
// bridge is active, as under the offscreen platform): for tests. None ends it.
using TListener = void (*)(QAccessibleEvent* event);
void SetListener(TListener listener);
// Tells event to the listener and to Qt.
void Tell(QAccessibleEvent& event);
// Qt makes an accessible interface for a widget that tells of a new text, and keeps it as
// long as the widget lives, whether or not anyone listens. A control being read lets it
// go again while nobody listens: a form of many buttons would otherwise carry one a button,
// in tables too large for the processor's caches. Asked for later, one is made anew.
void DropUnheard(QObject* widget);

// Tells of a change of control (child -1) or of one of its accessible children, while
// anyone listens and the platform describes control itself (Qt tells of its own widgets).
void Notify(const TControl* control, QAccessible::Event event, int child = -1);
void ValueChanged(const TControl* control, int child, const QString& value);
void StateChanged(const TControl* control, int child, QAccessible::State changed);

// A caption or a hint changed (a caption names labels, panels, pages and forms; a hint
// names an animation and describes the others).
void CaptionChanged(const TControl* control);
void HintChanged(const TControl* control);
// A label's caption or FocusControl changed (previous: the one it labelled before).
void LabelChanged(const TLabel* label, const TWinControl* previous);
// The page shown changed.
void ActivePageChanged(const TPageControl* pages);
// A form began or ended being shown modally.
void ModalChanged(const TCustomForm* form);
// An edit box became read-only or editable again.
void ReadOnlyChanged(const TCustomEdit* edit);

// The grid's current cell moved, a cell's text or the grid's shape changed.
void CurrentCellMoved(const TCustomGrid* grid);
void CellTextChanged(const TCustomGrid* grid, int32_t col, int32_t row, const String& text);
void GridReshaped(const TCustomGrid* grid);

// What hears the calls above, one method a call: the accessibility unit's describer. The
// base hears nothing, and neither do the calls while none is set.
class THearer {
 public:
  virtual void Notify(const TControl*, QAccessible::Event, int) {}
  virtual void ValueChanged(const TControl*, int, const QString&) {}
  virtual void StateChanged(const TControl*, int, QAccessible::State) {}
  virtual void CaptionChanged(const TControl*) {}
  virtual void HintChanged(const TControl*) {}
  virtual void LabelChanged(const TLabel*, const TWinControl*) {}
  virtual void ActivePageChanged(const TPageControl*) {}
  virtual void ModalChanged(const TCustomForm*) {}
  virtual void ReadOnlyChanged(const TCustomEdit*) {}
  virtual void CurrentCellMoved(const TCustomGrid*) {}
  virtual void CellTextChanged(const TCustomGrid*, int32_t, int32_t, const String&) {}
  virtual void GridReshaped(const TCustomGrid*) {}

 protected:
  ~THearer() = default;
};
// Puts hearer behind the calls (it outlives them until replaced); none ends it.
void SetHearer(THearer* hearer);

}  // namespace Accessible

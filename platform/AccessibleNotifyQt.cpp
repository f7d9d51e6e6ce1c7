// What controls tell screen readers of their changes, handed to whoever hears them: the
// accessibility unit once it has started, the platform's own listener, and Qt.
#include "platform/AccessibleNotifyQt.h"

namespace Accessible {

namespace {

TListener Heard = nullptr;

// Hears nothing: what the calls tell while no describer is set.
class TNobody final : public THearer {};
TNobody Nobody;
THearer* Current = &Nobody;

THearer& Hearer() { return *Current; }

}  // namespace

bool Listening() { return Heard || QAccessible::isActive(); }

void SetListener(TListener listener) { Heard = listener; }

void Tell(QAccessibleEvent& event) {
  if (Heard) Heard(&event);
  QAccessible::updateAccessibility(&event);
}

void DropUnheard(QObject* widget) {
  if (Listening()) return;
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void SetHearer(THearer* hearer) { Current = hearer ? hearer : &Nobody; }

void Notify(const TControl* control, QAccessible::Event event, int child) {
  Hearer().Notify(control, event, child);
}
void ValueChanged(const TControl* control, int child, const QString& value) {
  Hearer().ValueChanged(control, child, value);
}
void StateChanged(const TControl* control, int child, QAccessible::State changed) {
  Hearer().StateChanged(control, child, changed);
}
void CaptionChanged(const TControl* control) { Hearer().CaptionChanged(control); }
void HintChanged(const TControl* control) { Hearer().HintChanged(control); }
void LabelChanged(const TLabel* label, const TWinControl* previous) {
  Hearer().LabelChanged(label, previous);
}
void ActivePageChanged(const TPageControl* pages) { Hearer().ActivePageChanged(pages); }
void ModalChanged(const TCustomForm* form) { Hearer().ModalChanged(form); }
void ReadOnlyChanged(const TCustomEdit* edit) { Hearer().ReadOnlyChanged(edit); }
void CurrentCellMoved(const TCustomGrid* grid) { Hearer().CurrentCellMoved(grid); }
void CellTextChanged(const TCustomGrid* grid, int32_t col, int32_t row, const String& text) {
  Hearer().CellTextChanged(grid, col, row, text);
}
void GridReshaped(const TCustomGrid* grid) { Hearer().GridReshaped(grid); }

}  // namespace Accessible

// Private to the platform: what screen readers and other assistive technologies learn of
// the controls that the platform draws or wraps itself. One factory gives Qt an accessible
// interface for every widget of ours (Qt describes its own widgets); the controls tell of
// their changes through AccessibleNotifyQt.h, and the describer below hears them.
//
// Sections: listening and telling | labels that Qt finds | interfaces of controls | parts.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <cstdint>
#include <unordered_map>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"

namespace Accessible {

// ---- Listening and telling ------------------------------------------------------------

// The factory and the describer go in when the unit starts (after the forms') and out when
// it ends. The describer hears what controls tell (AccessibleNotifyQt.h) and tells it of
// the widgets that our interfaces describe; its parts live beside the interfaces they
// concern (AccessibleControls.cpp, AccessibleGrid.cpp, AccessibleParts.cpp).
class TDescriber final : public THearer {
 public:
  void Notify(const TControl* control, QAccessible::Event event, int child) override;
  void ValueChanged(const TControl* control, int child, const QString& value) override;
  void StateChanged(const TControl* control, int child, QAccessible::State changed) override;
  void CaptionChanged(const TControl* control) override;
  void HintChanged(const TControl* control) override;
  void LabelChanged(const TLabel* label, const TWinControl* previous) override;
  void ActivePageChanged(const TPageControl* pages) override;
  void ModalChanged(const TCustomForm* form) override;
  void ReadOnlyChanged(const TCustomEdit* edit) override;
  void CurrentCellMoved(const TCustomGrid* grid) override;
  void CellTextChanged(const TCustomGrid* grid, int32_t col, int32_t row,
                       const String& text) override;
  void GridReshaped(const TCustomGrid* grid) override;
};

// A caption as it reads: with ShowAccelChar, "&" marks the next letter and "&&" is one "&".
QString CaptionText(const String& caption, bool accelChar);

// ---- Labels that Qt finds -------------------------------------------------------------

// Qt names a widget of its own after a label beside it (a QLabel whose buddy it is) and
// tells that it is labelled by it; that is the one way to label Qt's widgets. A buddy
// label is such a label, never shown: beside `buddy`, following it to a new parent, going
// with it. It stands for a widget of ours (Target: a label control), for the label cell of
// a grid cell that its buddy edits (Grid, Col, Row), or, with neither, for its own text.
class TBuddyLabel final : public QLabel {
 public:
  explicit TBuddyLabel(QWidget* buddy);
  // The buddy label of widget, made when asked for (make) or none.
  static TBuddyLabel* Of(QWidget* widget, bool make);

  void SetTarget(QWidget* target);
  QWidget* Target() const { return Target_; }
  void SetCell(QWidget* grid, int32_t col, int32_t row);
  QWidget* Grid() const { return Grid_; }
  int32_t Col() const { return Col_; }
  int32_t Row() const { return Row_; }
  // The name that Qt gives the buddy (shown text: "&" is no accelerator here).
  void SetName(const QString& name);
  QString Name() const { return Name_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> Target_;
  QPointer<QWidget> Grid_;
  int32_t Col_ = 0, Row_ = 0;
  QString Name_;
};

// Names the widgets in root that Qt leaves nameless though a label says what they are for
// (Qt names line edits after their buddy labels, but not lists): a dialog of Qt's hosted
// in a form of ours.
void NameByBuddies(QWidget* root);

// The interface that a buddy label stands for; itself when it stands for nothing else.
const QAccessibleInterface* Resolve(const QAccessibleInterface* iface);
// The editors whose buddy labels stand for cells of grid.
std::vector<TBuddyLabel*> CellEditors(const QWidget* grid);

// ---- Interfaces of controls -----------------------------------------------------------

// Whether a control's caption is its name, and whether "&" marks a letter in it there.
enum class TCaptionName : uint8_t { No, AsShown, WithAccelChar };

// A control's widget of ours (or a form's client area). Its children are the widgets in it
// but buddy labels; its name is what SetAccessibleName gave, else its caption where that
// names it, else what Qt finds (a buddy label).
class TControlInterface : public QAccessibleWidget {
 public:
  TControlInterface(QWidget* widget, QAccessible::Role role,
                    TCaptionName captionName = TCaptionName::No);
  TControl* Control() const;
  bool isValid() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;

 protected:
  QWidgetList Kids() const;
  // Children before the widgets: parts of the control's picture (cells, tabs, panels).
  virtual int PartCount() const { return 0; }
  virtual QAccessibleInterface* Part(int) const { return nullptr; }
  virtual int IndexOfPart(const QAccessibleInterface*) const { return -1; }
  // Widgets inside that are no children of interest (a grid's scroll bars).
  virtual bool WidgetsAreChildren() const { return true; }

 private:
  TCaptionName CaptionName_;
};

// The interfaces of the controls that draw parts of their own (AccessibleGrid.cpp,
// AccessibleParts.cpp), and of those heard by what they show (AccessibleControls.cpp).
QAccessibleInterface* MakeGridInterface(QWidget* widget);
QAccessibleInterface* MakeHeaderInterface(QWidget* widget);
QAccessibleInterface* MakePagesInterface(QWidget* widget);
QAccessibleInterface* MakeStatusInterface(QWidget* widget);
QAccessibleInterface* MakeLabelInterface(QWidget* widget);
QAccessibleInterface* MakeAnimateInterface(QWidget* widget);
QAccessibleInterface* MakeFormInterface(QWidget* widget);
QAccessibleInterface* MakeReadOnlyEditInterface(QWidget* widget);

// ---- Parts ----------------------------------------------------------------------------

// The text interface of a text that the user reads but does not change (a cell, a
// caption): by characters, words and lines; no selection, the cursor at the start.
class TReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString ShownText() const = 0;
  void selection(int, int* start, int* end) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  int characterCount() const override { return static_cast<int>(ShownText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;
};

// A part of a control's picture as an object of its own (a cell, a tab, a status panel):
// no widget, no children; it asks its control's interface (the owner) what it is.
class TPartInterface : public QAccessibleInterface, public TReadOnlyText {
 public:
  explicit TPartInterface(QWidget* owner) : Owner_(owner) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString ShownText() const override { return text(QAccessible::Name); }

 protected:
  // Whether the part is still there (its index within its control's count).
  virtual bool Exists() const = 0;
  virtual QString Name() const = 0;
  QPointer<QWidget> Owner_;
};

// Parts, made when first asked for and kept in Qt's registry by a key of their owner's;
// deleted with the owner's interface.
class TPartCache {
 public:
  TPartCache() = default;
  TPartCache(const TPartCache&) = delete;
  TPartCache& operator=(const TPartCache&) = delete;
  ~TPartCache();
  template <class Make>
  QAccessibleInterface* Get(int64_t key, Make&& make) const {
    if (const auto it = Ids_.find(key); it != Ids_.end())
      return QAccessible::accessibleInterface(it->second);
    QAccessibleInterface* part = make();
    Ids_.emplace(key, QAccessible::registerAccessibleInterface(part));
    return part;
  }

 private:
  mutable std::unordered_map<int64_t, QAccessible::Id> Ids_;
};

// A rectangle of control's client area on the screen.
QRect ScreenRect(const TControl* control, const TRect& client);

}  // namespace Accessible

// Combo boxes on Qt: the widget, which shows copies of the entries' texts and lets the
// pick-only styles paint their closed field through DrawItem, and the control around it.
//
// Sections: combo box widget | TCustomComboBox | publishing.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "platform/ControlsQt.h"
#include "platform/ListControlsQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/WidgetHostQt.h"

// ---- Combo box widget -----------------------------------------------------------------

namespace {

// The drop-down list opens below the field and shows DropDownCount entries, whatever the
// desktop style does with combo boxes elsewhere.
class TComboStyle final : public QProxyStyle {
 public:
  TComboStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QStyle* ComboStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new TComboStyle;
    style->setParent(qApp);  // goes with the application object
  }
  return style;
}

// ---- Combo box widget -----------------------------------------------------------------

class TComboWidget final : public QComboBox {
 public:
  explicit TComboWidget(TCustomComboBox* control) : Control_(control) {
    setStyle(ComboStyle());
    setItemDelegate(new TItemDelegate<TComboWidget>(this));
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    // Activation comes from the user only: picking in the list or with the arrow keys.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
      if (Silent == 0 && Control_) Guard(Control_, [&] { Picked(); });
    });
  }

  // What the control does when the user picks an entry, opens the list, and when the
  // window is first made; set by the control.
  std::function<void()> Picked, DroppingDown, Making;

  TCustomComboBox* Control() const { return Control_; }
  void Detach() { Control_ = nullptr; }
  QRect RowRect(const QRect& rect) const { return rect; }

  void showPopup() override {
    if (Silent == 0 && Control_) {
      // The handler may refill the list before it shows.
      Guard(Control_, [&] { DroppingDown(); });
    }
    QComboBox::showPopup();
  }

  int Silent = 0;  // code is changing the widget: its signals are no user's doing
  bool Made = false;
  bool PaintField = false;  // the pick-only styles paint their field through DrawItem

 protected:
  void showEvent(QShowEvent* e) override {
    QComboBox::showEvent(e);
    if (!Made && Control_) {
      Made = true;
      Guard(Control_, [&] { Making(); });
    }
  }

  void paintEvent(QPaintEvent* e) override {
    if (!PaintField || !Control_) {
      QComboBox::paintEvent(e);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    // The frame of an edit field with the arrow button, as a pick-only list looks.
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxArrow;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state{odComboBoxEdit};
    if (hasFocus() && !view()->isVisible()) state.Include(odSelected).Include(odFocused);
    if (!isEnabled()) state.Include(odDisabled).Include(odGrayed);
    painter.save();
    painter.setClipRect(field);
    TCustomListControlPrivate::Of(Control_).PaintItem(painter, currentIndex(), field, state);
    painter.restore();
  }

  void wheelEvent(QWheelEvent* e) override {
    if (Control_ && Control_->OnMouseWheel && !Control_->Quiet()) {
      bool handled = false;
      const QPoint at = e->position().toPoint();
      TCustomComboBox* control = Control_;
      Guard(control, [&] {
        control->OnMouseWheel(control, ShiftFromQt(e->modifiers()), e->angleDelta().y(),
                              TPoint{at.x(), at.y()}, handled);
      });
      if (handled) {
        e->accept();
        return;
      }
    }
    QComboBox::wheelEvent(e);
  }

  void focusInEvent(QFocusEvent* e) override {
    QComboBox::focusInEvent(e);
    if (PaintField) update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QComboBox::focusOutEvent(e);
    if (PaintField) update();
  }

 private:
  TCustomComboBox* Control_;
};

}  // namespace

// ---- TCustomComboBox ------------------------------------------------------------------

class TCustomComboBoxPrivate final : public TCustomListControlPrivate {
 public:
  explicit TCustomComboBoxPrivate(TCustomComboBox& owner) : TCustomListControlPrivate(owner) {}

  TComboWidget* Combo = nullptr;

  // Inside a batch the widget is filled once, at its end (a combo box takes thousands of
  // entries far faster at once than one by one); until then only where the selection
  // and the edit text are to end is followed.
  int Batch = 0;
  bool Pending = false;  // the widget does not show the item list yet
  int Target = -1;
  QString TargetText;

  // The widget shows the list as the batch found it (nothing was shown in between), and
  // the batch ended with the same entries: there is nothing to refill.
  bool Unchanged = false;
  bool ShownInBatch = false;

  void BeginBatch() override {
    if (Batch++ == 0) ShownInBatch = Unchanged = false;
  }
  void BatchUnchanged() override { Unchanged = !ShownInBatch; }
  void EndBatch() override {
    if (Batch > 0) --Batch;
    if (Batch == 0) Flush();
  }
  // Shows what a batch has changed so far (anything that reads or sets the widget first
  // calls this).
  void Flush() {
    if (!Pending) return;
    Pending = false;
    if (Batch > 0) ShownInBatch = true;
    ++Combo->Silent;
    if (!std::exchange(Unchanged, false)) Refill();
    if (Combo->currentIndex() != Target) Combo->setCurrentIndex(Target);
    if (Combo->isEditable() && Combo->lineEdit()->text() != TargetText)
      Combo->lineEdit()->setText(TargetText);
    --Combo->Silent;
  }
  // Starts following a batch's changes from what the widget shows.
  void Defer() {
    if (Pending) return;
    Pending = true;
    Target = Combo->currentIndex();
    TargetText = Combo->isEditable() ? Combo->lineEdit()->text() : QString();
  }

  // Runs a change of the widget by code: no event fires, the edit text stays as it was,
  // and the selection ends on want (-1: none).
  template <class F, class Want>
  void Change(F&& change, Want&& want) {
    if (Batch > 0) {
      Defer();
      Target = want(Target);
      return;
    }
    ++Combo->Silent;
    const int before = Combo->currentIndex();
    const bool editable = Combo->isEditable();
    const QString text = editable ? Combo->lineEdit()->text() : QString();
    change();
    const int target = want(before);
    if (Combo->currentIndex() != target) Combo->setCurrentIndex(target);
    if (editable && Combo->lineEdit()->text() != text) Combo->lineEdit()->setText(text);
    --Combo->Silent;
  }

  void ItemInserted(int index, const String& text) override {
    Change([&] { Combo->insertItem(index, ToQString(text)); },
           [&](int before) { return before < 0        ? -1
                                    : index <= before ? before + 1
                                                      : before; });
  }
  void ItemDeleted(int index) override {
    Change([&] { Combo->removeItem(index); },
           [&](int before) { return before == index  ? -1
                                    : before > index ? before - 1
                                                     : before; });
  }
  void ItemText(int index, const String& text) override {
    if (Batch > 0) return Defer();
    ++Combo->Silent;
    Combo->setItemText(index, ToQString(text));
    --Combo->Silent;
  }
  // The edit text is the control's own, not an entry's: it stays when the entries go
  // (Clear of the control itself empties both).
  void ItemsCleared() override {
    Change([&] { Combo->clear(); }, [](int) { return -1; });
  }
  // A list replaced as a whole (the String Editor's OK, Items := other) still shows the
  // entry that was selected where the new list has one of the same text: the text of a
  // pick-only combo box is its selected entry's.
  void BeginReplace() override {
    if (Replacing++ > 0) return;
    const int index = Pending ? Target : Combo->currentIndex();
    Reselect = index >= 0 ? std::optional<String>(Items()->Get(index)) : std::nullopt;
  }
  void EndReplace() override {
    if (Replacing == 0 || --Replacing > 0 || !Reselect) return;
    const TListControlItems* items = Items();
    int found = -1;
    for (int i = 0; i < items->Count() && found < 0; ++i)
      if (items->Text(i) == *Reselect) found = i;
    Reselect.reset();
    if (found >= 0) Change([] {}, [found](int) { return found; });
  }
  int Replacing = 0;
  std::optional<String> Reselect;
  void ItemsReordered(const std::vector<int>& from) override {
    Change([&] { Refill(); },
           [&](int before) {
             const auto it = std::find(from.begin(), from.end(), before);
             return before < 0 || it == from.end() ? -1 : static_cast<int>(it - from.begin());
           });
  }
  // Shows the texts of the item list again.
  void Refill() {
    Combo->clear();
    QStringList texts;
    texts.reserve(Items()->Count());
    for (int i = 0; i < Items()->Count(); ++i)
      texts << ToQString(Items()->Text(i));
    Combo->addItems(texts);
  }
};

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TCustomListControl(owner, std::make_unique<TCustomComboBoxPrivate>(*this)) {
  // Click fires when the user picks an entry, not at every press in the field.
  ControlStyle_.Exclude(csClickEvents).Exclude(csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  auto* combo = new TComboWidget(this);
  combo->Picked = [this] { UserPicked(); };
  combo->DroppingDown = [this] { DropDown(); };
  combo->Making = [this] { CreateWnd(); };
  D()->Combo = combo;
  TControlPrivate::SetWidget(this, combo);
  SetBounds(0, 0, 145, 21);
  ApplyStyle();
}

TCustomComboBoxPrivate* TCustomComboBox::D() const {
  return static_cast<TCustomComboBoxPrivate*>(TCustomListControl::D());
}

TCustomComboBox::~TCustomComboBox() {
  // The widget goes with TControl, perhaps later: it must not reach this control again.
  D()->Combo->Detach();
}

int TCustomComboBox::ItemIndex() const {
  D()->Flush();
  return D()->Combo->currentIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
  if (value < 0 || value >= Items()->Count()) value = -1;
  D()->Flush();
  ++D()->Combo->Silent;
  D()->Combo->setCurrentIndex(value);
  --D()->Combo->Silent;
  D()->Combo->update();
}

String TCustomComboBox::Text() const {
  D()->Flush();
  if (D()->Combo->isEditable()) return FromQString(D()->Combo->lineEdit()->text());
  const int index = ItemIndex();
  return index < 0 ? String() : Items()->Get(index);
}

void TCustomComboBox::SetText(const String& value) {
  D()->Flush();
  if (D()->Combo->isEditable()) {
    ++D()->Combo->Silent;
    D()->Combo->lineEdit()->setText(ToQString(value));
    --D()->Combo->Silent;
    return;
  }
  const int index = Items()->IndexOf(value);
  if (index >= 0) SetItemIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  D()->Flush();
  ApplyStyle();
  if (D()->Combo->Made) CreateWnd();  // the window is made anew for another style
}

void TCustomComboBox::ApplyStyle() {
  TComboWidget* combo = D()->Combo;
  const bool editable = Style_ == csDropDown || Style_ == csSimple;
  combo->PaintField = !editable;
  if (combo->isEditable() != editable) {
    ++combo->Silent;
    const String text = Text();
    combo->setEditable(editable);
    if (editable) {
      combo->setCompleter(nullptr);
      combo->lineEdit()->setMaxLength(MaxLength_ > 0 ? MaxLength_ : 32767);
      combo->lineEdit()->setText(ToQString(text));
      QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] {
        if (D()->Combo->Silent == 0) Guard(this, [&] { UserEdited(); });
      });
    }
    // The old line edit is gone: route the widgets that exist now, and only those.
    UnrouteControl(this);
    RouteWidget(combo, this);
    if (editable) TControlPrivate::HookWidget(this, combo->lineEdit());
    --combo->Silent;
  }
  combo->view()->doItemsLayout();
  combo->update();
}

bool TCustomComboBox::OwnerDrawn() const {
  return Style_ == csOwnerDrawFixed || Style_ == csOwnerDrawVariable;
}

void TCustomComboBox::ItemHeightChanged() {
  D()->Combo->view()->doItemsLayout();
  D()->Combo->update();
}

void TCustomComboBox::SetDropDownCount(int value) {
  DropDownCount_ = value < 1 ? 1 : value;
  D()->Combo->setMaxVisibleItems(DropDownCount_);
}

void TCustomComboBox::SetMaxLength(int value) {
  MaxLength_ = value < 0 ? 0 : value;
  if (D()->Combo->isEditable())
    D()->Combo->lineEdit()->setMaxLength(MaxLength_ > 0 ? MaxLength_ : 32767);
}

bool TCustomComboBox::DroppedDown() const { return D()->Combo->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool value) {
  D()->Flush();
  if (value == DroppedDown()) return;
  ++D()->Combo->Silent;
  if (value)
    D()->Combo->showPopup();
  else
    D()->Combo->hidePopup();
  --D()->Combo->Silent;
}

void TCustomComboBox::Clear() {
  Items()->Clear();
  SetText("");
}

void TCustomComboBox::RecreateWnd() {
  D()->Change([&] { D()->Refill(); }, [](int before) { return before; });
  D()->Combo->Made = true;
  CreateWnd();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::ColorChanged() {
  TCustomListControl::ColorChanged();
  if (WidgetOf(this)) D()->Combo->view()->setPalette(WidgetOf(this)->palette());
}

void TCustomComboBox::FontChanged() {
  TWinControl::FontChanged();
  if (!WidgetOf(this)) return;
  D()->Combo->view()->setFont(WidgetOf(this)->font());
  D()->Combo->update();
}

void TCustomComboBox::UserPicked() {
  if (Quiet()) return;
  D()->Combo->update();
  Click();
  Change();
}

void TCustomComboBox::UserEdited() {
  if (Quiet()) return;
  Change();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomComboBox) {
  c.Declare("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount);
  c.Declare("ImeMode", &TCustomComboBox::ImeMode, &TCustomComboBox::SetImeMode);
  c.Declare<TImeName>("ImeName", &TCustomComboBox::ImeName, &TCustomComboBox::SetImeName);
  c.Declare("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength);
  c.Declare("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle);
  c.Declare<TCaption>("Text", &TCustomComboBox::Text, &TCustomComboBox::SetText);
  c.Declare("OnChange", &TCustomComboBox::OnChange);
  c.Declare("OnDropDown", &TCustomComboBox::OnDropDown);
}

PUBLISH(TComboBox) {
  c.Publish({"Color",          "Ctl3D",     "DragMode",    "DragCursor",  "DropDownCount",
             "Enabled",        "Font",      "ImeMode",     "ImeName",     "ItemHeight",
             "Items",          "MaxLength", "ParentColor", "ParentCtl3D", "ParentFont",
             "ParentShowHint", "PopupMenu", "ShowHint",    "Sorted",      "Style",
             "TabOrder",       "TabStop",   "Text",        "Visible"});
  c.Publish({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem",
             "OnDropDown", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMeasureItem", "OnStartDrag"});
}

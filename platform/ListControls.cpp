// Combo boxes and list boxes on Qt. The entries (texts with objects) live in the
// control's TStrings; the widget shows copies of the texts. Every entry, of every style,
// is painted through the control's DrawItem on its canvas, and the pick-only combo styles
// paint their closed field through it too, so an owner-drawn item looks the same in the
// field and in the list.
//
// Sections: type information | sort order | item lists | item painting | combo box widget |
// TCustomComboBox | list box widget | TCustomListBox | publishing.
#include "platform/ListControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/GraphicsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridge.h"
#include "platform/WidgetHost.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TComboBoxStyle, csOwnerDrawVariable, "csDropDown", "csSimple",
                     "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable")
DEFINE_ENUM_TYPEINFO(TListBoxStyle, lbOwnerDrawVariable, "lbStandard", "lbOwnerDrawFixed",
                     "lbOwnerDrawVariable")
DEFINE_ENUM_TYPEINFO(TImeMode, imHanguel, "imDisable", "imClose", "imOpen", "imDontCare",
                     "imSAlpha", "imAlpha", "imHira", "imSKata", "imKata", "imChinese",
                     "imSHanguel", "imHanguel")
DEFINE_ENUM_TYPEINFO(TOwnerDrawStateFlag, odComboBoxEdit, "odSelected", "odGrayed", "odDisabled",
                     "odChecked", "odFocused", "odDefault", "odComboBoxEdit")
DEFINE_SET_TYPEINFO(TOwnerDrawState)
DEFINE_METHOD_TYPEINFO(TDrawItemEvent, mkProcedure, {FlagBit(pfAddress), "Control", "TWinControl"},
                       {0, "Index", "Integer"}, {0, "Rect", "TRect"},
                       {0, "State", "TOwnerDrawState"})
DEFINE_METHOD_TYPEINFO(TMeasureItemEvent, mkProcedure,
                       {FlagBit(pfAddress), "Control", "TWinControl"}, {0, "Index", "Integer"},
                       {FlagBit(pfVar), "Height", "Integer"})

PTypeInfo TypeOf<TImeName>::Info() {
  static const TTypeInfo info{tkLString, "TImeName", {}};
  return &info;
}

// ---- Sort order -----------------------------------------------------------------------

namespace {

// Blanks and punctuation 0, digits 1, letters (and every byte of a non-ASCII character) 2.
int CharClass(unsigned char c) {
  if (c >= '0' && c <= '9') return 1;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return 2;
  return 0;
}

}  // namespace

int CompareListText(const String& a, const String& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // the common case, and the cheap one
    const auto x = static_cast<unsigned char>(UpCase(a[i]));
    const auto y = static_cast<unsigned char>(UpCase(b[i]));
    if (x == y) continue;
    const int cx = CharClass(x), cy = CharClass(y);
    if (cx != cy) return cx < cy ? -1 : 1;
    return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// ---- Item lists -----------------------------------------------------------------------

// The widget side of an item list: told of every change so that it shows the same texts
// and keeps its selection on the same entries, without firing events.
class TItemsView {
 public:
  virtual ~TItemsView() = default;
  virtual void ItemInserted(int index, const String& text) = 0;
  virtual void ItemDeleted(int index) = 0;
  virtual void ItemText(int index, const String& text) = 0;
  virtual void ItemsCleared() = 0;
  // The entries were put in a new order: the entry now at i was at from[i].
  virtual void ItemsReordered(const std::vector<int>& from) = 0;
  // Between these (BeginUpdate/EndUpdate of the list) the view may show the changes all
  // at once at the end.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// The entries of a combo or list box: strings with objects, kept in order, and in sort
// order while Sorted is on (Add goes to its place; Insert puts where it is told).
class TListControlItems : public TStrings {
  DECLARE_CLASS(TListControlItems, TStrings)
 public:
  explicit TListControlItems(TItemsView* view) : View_(view) {}

  int Count() const override { return static_cast<int>(Items_.size()); }
  String Get(int index) const override {
    CheckIndex(index, Count());
    return Items_[static_cast<size_t>(index)].Text;
  }
  // The text without a copy, for filling a widget with every entry.
  const String& Text(int index) const { return Items_[static_cast<size_t>(index)].Text; }
  void Put(int index, const String& s) override {
    CheckIndex(index, Count());
    Items_[static_cast<size_t>(index)].Text = s;
    View_->ItemText(index, s);
    if (Sorted_) Sort();
  }
  TObject* GetObject(int index) const override {
    CheckIndex(index, Count());
    return Items_[static_cast<size_t>(index)].Object;
  }
  void PutObject(int index, TObject* obj) override {
    CheckIndex(index, Count());
    Items_[static_cast<size_t>(index)].Object = obj;
  }
  void Insert(int index, const String& s) override { InsertObject(index, s, nullptr); }
  void InsertObject(int index, const String& s, TObject* obj) override {
    if (index < 0 || index > Count())
      throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
    Items_.insert(Items_.begin() + index, Item{s, obj});
    View_->ItemInserted(index, s);
  }
  int AddObject(const String& s, TObject* obj) override {
    int index = Count();
    if (Sorted_) {
      // After the entries that compare equal, so that equal texts keep their order.
      const auto it = std::upper_bound(
          Items_.begin(), Items_.end(), s,
          [](const String& v, const Item& e) { return CompareListText(v, e.Text) < 0; });
      index = static_cast<int>(it - Items_.begin());
    }
    InsertObject(index, s, obj);
    return index;
  }
  void Delete(int index) override {
    CheckIndex(index, Count());
    Items_.erase(Items_.begin() + index);
    View_->ItemDeleted(index);
  }
  void Clear() override {
    Items_.clear();
    View_->ItemsCleared();
  }

  bool Sorted() const { return Sorted_; }
  void SetSorted(bool on) {
    if (on == Sorted_) return;
    Sorted_ = on;
    if (on) Sort();
  }
  void BeginUpdate() override {
    if (Updating_++ == 0) View_->BeginBatch();
  }
  void EndUpdate() override {
    if (Updating_ > 0 && --Updating_ == 0) View_->EndBatch();
  }

 private:
  struct Item {
    String Text;
    TObject* Object = nullptr;
  };
  void Sort() {
    // Lists are mostly filled in their order already: one pass tells, with no sort.
    if (std::is_sorted(Items_.begin(), Items_.end(), [](const Item& a, const Item& b) {
          return CompareListText(a.Text, b.Text) < 0;
        }))
      return;
    std::vector<int> from(Items_.size());
    std::iota(from.begin(), from.end(), 0);
    std::stable_sort(from.begin(), from.end(), [this](int a, int b) {
      return CompareListText(Items_[static_cast<size_t>(a)].Text,
                             Items_[static_cast<size_t>(b)].Text) < 0;
    });
    std::vector<Item> sorted;
    sorted.reserve(Items_.size());
    for (int i : from) sorted.push_back(std::move(Items_[static_cast<size_t>(i)]));
    Items_ = std::move(sorted);
    View_->ItemsReordered(from);
  }

  std::vector<Item> Items_;
  TItemsView* View_;
  bool Sorted_ = false;
  int Updating_ = 0;
};

PUBLISH(TListControlItems) {}

// ---- Item painting --------------------------------------------------------------------

// Reaches the controls' private painting for the Qt classes below.
class TListControlAccess {
 public:
  static void Paint(TCustomComboBox* c, QPainter& p, int index, const QRect& r, TOwnerDrawState s) {
    c->PaintItem(p, index, r, s);
  }
  static void Paint(TCustomListBox* c, QPainter& p, int index, const QRect& r, TOwnerDrawState s) {
    c->PaintItem(p, index, r, s);
  }
  static int Height(TCustomComboBox* c, int index) { return c->HeightOfItem(index); }
  static int Height(TCustomListBox* c, int index) { return c->HeightOfItem(index); }
  static void DropDown(TCustomComboBox* c) { c->DropDown(); }
  static void Made(TCustomComboBox* c) { c->CreateWnd(); }
  static void Picked(TCustomComboBox* c) { c->UserPicked(); }
  static void Edited(TCustomComboBox* c) { c->UserEdited(); }
  static void Selected(TCustomListBox* c) { c->UserSelected(); }
};

namespace {

TColor FaceColor(const TControl& control) {
  return control.Color() == clDefault ? clWindow : control.Color();
}

// The canvas as DrawItem finds it: the control's font, and its colour as the brush, or
// the highlight colours for a selected entry.
void PrepareItemCanvas(TCanvas& canvas, const TControl& control, bool selected) {
  canvas.Font()->Assign(control.Font());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(selected ? clHighlight : FaceColor(control));
  if (selected) canvas.Font()->SetColor(clHighlightText);
}

// A dotted rectangle that inverts what is under it, along the inside of r.
void DrawFocusRect(QPainter& p, const QRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  const auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) p.drawPoint(x, y);
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    dot(x, r.top());
    if (r.bottom() > r.top()) dot(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    dot(r.left(), y);
    if (r.right() > r.left()) dot(r.right(), y);
  }
  p.restore();
}

TOwnerDrawState StateOf(const QStyleOptionViewItem& option) {
  TOwnerDrawState state;
  if (option.state & QStyle::State_Selected) state.Include(odSelected);
  if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
  if (!(option.state & QStyle::State_Enabled)) state.Include(odDisabled).Include(odGrayed);
  return state;
}

// Paints the entries of a list (a list box's, or a combo box's drop-down) through the
// control, each exactly as high as the control says. It reaches the control through the
// widget, which forgets it when the control is destroyed.
template <class Widget>
class TItemDelegate final : public QStyledItemDelegate {
 public:
  explicit TItemDelegate(Widget* widget) : QStyledItemDelegate(widget), Widget_(widget) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    auto* control = Widget_->Control();
    if (!control) return;
    painter->save();
    TListControlAccess::Paint(control, *painter, index.row(), option.rect, StateOf(option));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* control = Widget_->Control();
    return QSize(0, control ? TListControlAccess::Height(control, index.row()) : 16);
  }

 private:
  Widget* Widget_;
};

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
      if (Silent == 0 && Control_) Guard(Control_, [&] { TListControlAccess::Picked(Control_); });
    });
  }

  TCustomComboBox* Control() const { return Control_; }
  void Detach() { Control_ = nullptr; }

  void showPopup() override {
    if (Silent == 0 && Control_) {
      // The handler may refill the list before it shows.
      Guard(Control_, [&] { TListControlAccess::DropDown(Control_); });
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
      Guard(Control_, [&] { TListControlAccess::Made(Control_); });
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
    TListControlAccess::Paint(Control_, painter, currentIndex(), field, state);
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

struct TCustomComboBox::Impl final : TItemsView {
  explicit Impl(TCustomComboBox* owner) : Owner(owner) {}

  TCustomComboBox* Owner;
  TComboWidget* Combo = nullptr;

  // Inside a batch the widget is filled once, at its end (a combo box takes thousands of
  // entries far faster at once than one by one); until then only where the selection
  // and the edit text are to end is followed.
  int Batch = 0;
  bool Pending = false;  // the widget does not show the item list yet
  int Target = -1;
  QString TargetText;

  void BeginBatch() override { ++Batch; }
  void EndBatch() override {
    if (Batch > 0) --Batch;
    if (Batch == 0) Flush();
  }
  // Shows what a batch has changed so far (anything that reads or sets the widget first
  // calls this).
  void Flush() {
    if (!Pending) return;
    Pending = false;
    ++Combo->Silent;
    Refill();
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
  template <class F>
  void Change(F&& change, const std::function<int(int)>& want) {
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
  void ItemsCleared() override {
    if (Batch > 0) {
      Defer();
      Target = -1;
      TargetText.clear();  // the field empties with the list
      return;
    }
    ++Combo->Silent;
    Combo->clear();
    if (Combo->isEditable()) Combo->lineEdit()->clear();  // the field empties with the list
    --Combo->Silent;
  }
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
    texts.reserve(Owner->Items_->Count());
    for (int i = 0; i < Owner->Items_->Count(); ++i) texts << ToQString(Owner->Items_->Text(i));
    Combo->addItems(texts);
  }
};

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner, TOwnWidget{}),
      D_(std::make_unique<Impl>(this)),
      Items_(std::make_unique<TListControlItems>(D_.get())),
      Canvas_(std::make_unique<TCanvas>()) {
  // Click fires when the user picks an entry, not at every press in the field.
  ControlStyle_.Exclude(csClickEvents).Exclude(csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  D_->Combo = new TComboWidget(this);
  SetWidget(D_->Combo);
  SetBounds(0, 0, 145, 21);
  ApplyStyle();
}

TCustomComboBox::~TCustomComboBox() {
  // The widget goes with TControl, perhaps later: it must not reach this control again.
  D_->Combo->Detach();
}

TStrings* TCustomComboBox::Items() const { return Items_.get(); }

void TCustomComboBox::SetItems(TStrings* value) { Items_->Assign(value); }

int TCustomComboBox::ItemIndex() const {
  D_->Flush();
  return D_->Combo->currentIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
  if (value < 0 || value >= Items_->Count()) value = -1;
  D_->Flush();
  ++D_->Combo->Silent;
  D_->Combo->setCurrentIndex(value);
  --D_->Combo->Silent;
  D_->Combo->update();
}

String TCustomComboBox::Text() const {
  D_->Flush();
  if (D_->Combo->isEditable()) return FromQString(D_->Combo->lineEdit()->text());
  const int index = ItemIndex();
  return index < 0 ? String() : Items_->Get(index);
}

void TCustomComboBox::SetText(const String& value) {
  D_->Flush();
  if (D_->Combo->isEditable()) {
    ++D_->Combo->Silent;
    D_->Combo->lineEdit()->setText(ToQString(value));
    --D_->Combo->Silent;
    return;
  }
  const int index = Items_->IndexOf(value);
  if (index >= 0) SetItemIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  D_->Flush();
  ApplyStyle();
  if (D_->Combo->Made) CreateWnd();  // the window is made anew for another style
}

void TCustomComboBox::ApplyStyle() {
  TComboWidget* combo = D_->Combo;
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
        if (D_->Combo->Silent == 0) Guard(this, [&] { UserEdited(); });
      });
    }
    // The old line edit is gone: route the widgets that exist now, and only those.
    UnrouteControl(this);
    RouteWidget(combo, this);
    if (editable) HookWidget(combo->lineEdit());
    --combo->Silent;
  }
  combo->view()->doItemsLayout();
  combo->update();
}

bool TCustomComboBox::Sorted() const { return Items_->Sorted(); }

void TCustomComboBox::SetSorted(bool value) { Items_->SetSorted(value); }

void TCustomComboBox::SetItemHeight(int value) {
  if (value < 1) throw EInvalidOperation(Format("Invalid item height %d", {IntToStr(value)}));
  if (value == ItemHeight_) return;
  ItemHeight_ = value;
  D_->Combo->view()->doItemsLayout();
  D_->Combo->update();
}

void TCustomComboBox::SetDropDownCount(int value) {
  DropDownCount_ = value < 1 ? 1 : value;
  D_->Combo->setMaxVisibleItems(DropDownCount_);
}

void TCustomComboBox::SetMaxLength(int value) {
  MaxLength_ = value < 0 ? 0 : value;
  if (D_->Combo->isEditable())
    D_->Combo->lineEdit()->setMaxLength(MaxLength_ > 0 ? MaxLength_ : 32767);
}

bool TCustomComboBox::DroppedDown() const { return D_->Combo->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool value) {
  D_->Flush();
  if (value == DroppedDown()) return;
  ++D_->Combo->Silent;
  if (value)
    D_->Combo->showPopup();
  else
    D_->Combo->hidePopup();
  --D_->Combo->Silent;
}

void TCustomComboBox::Clear() {
  Items_->Clear();
  SetText("");
}

void TCustomComboBox::RecreateWnd() {
  D_->Change([&] { D_->Refill(); }, [](int before) { return before; });
  D_->Combo->Made = true;
  CreateWnd();
}

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if ((Style_ == csOwnerDrawFixed || Style_ == csOwnerDrawVariable) && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  Canvas_->FillRect(Rect);
  if (Index >= 0 && Index < Items_->Count())
    Canvas_->TextOut(Rect.Left + 2, Rect.Top, Items_->Get(Index));
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::ColorChanged() {
  TWinControl::ColorChanged();
  if (!Widget()) return;
  QPalette pal = Widget()->palette();
  pal.setColor(QPalette::Base, ToQColor(FaceColor(*this)));
  Widget()->setPalette(pal);
  D_->Combo->view()->setPalette(pal);
}

void TCustomComboBox::FontChanged() {
  TWinControl::FontChanged();
  if (!Widget()) return;
  D_->Combo->view()->setFont(Widget()->font());
  D_->Combo->update();
}

void TCustomComboBox::PaintItem(QPainter& painter, int index, const QRect& rect,
                                TOwnerDrawState state) {
  const bool real = index >= 0 && index < Items_->Count();
  TCanvasBinding binding(*Canvas_, painter);
  // A paint event must not fail halfway; an error is reported when it is over.
  GuardDeferred(this, [&] {
    PrepareItemCanvas(*Canvas_, *this, real && state.Contains(odSelected));
    if (real)
      DrawItem(index, FromQRect(rect), state);
    else
      Canvas_->FillRect(FromQRect(rect));
  });
  if (state.Contains(odFocused)) DrawFocusRect(painter, rect);
}

int TCustomComboBox::HeightOfItem(int index) {
  int height = ItemHeight_;
  if (Style_ == csOwnerDrawVariable) GuardDeferred(this, [&] { MeasureItem(index, height); });
  return std::max(height, 1);
}

void TCustomComboBox::UserPicked() {
  if (Quiet()) return;
  D_->Combo->update();
  Click();
  Change();
}

void TCustomComboBox::UserEdited() {
  if (Quiet()) return;
  Change();
}

// ---- List box widget ------------------------------------------------------------------

namespace {

class TListBoxWidget final : public QListWidget {
 public:
  explicit TListBoxWidget(TCustomListBox* control) : Control_(control) {
    setItemDelegate(new TItemDelegate<TListBoxWidget>(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (UserDepth > 0) SelectionMoved = true;
    });
  }

  TCustomListBox* Control() const { return Control_; }
  void Detach() { Control_ = nullptr; }

  int Silent = 0;

 protected:
  // A selection changed by the user's press, drag or key reaches the control once, after
  // the widget has handled the event.
  template <class F>
  void ByUser(F&& handle) {
    ++UserDepth;
    handle();
    if (--UserDepth == 0 && SelectionMoved) {
      SelectionMoved = false;
      if (Silent == 0 && Control_) Guard(Control_, [&] { TListControlAccess::Selected(Control_); });
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    ByUser([&] { QListWidget::mousePressEvent(e); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    ByUser([&] { QListWidget::mouseMoveEvent(e); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    ByUser([&] { QListWidget::mouseReleaseEvent(e); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    ByUser([&] { QListWidget::keyPressEvent(e); });
  }

 private:
  TCustomListBox* Control_;
  int UserDepth = 0;
  bool SelectionMoved = false;
};

constexpr int ListBorder = 2;

}  // namespace

// ---- TCustomListBox -------------------------------------------------------------------

struct TCustomListBox::Impl final : TItemsView {
  explicit Impl(TCustomListBox* owner) : Owner(owner) {}

  TCustomListBox* Owner;
  TListBoxWidget* List = nullptr;

  struct SilentScope {
    explicit SilentScope(TListBoxWidget* l) : List(l) { ++List->Silent; }
    ~SilentScope() { --List->Silent; }
    TListBoxWidget* List;
  };

  void ItemInserted(int index, const String& text) override {
    SilentScope s(List);
    List->insertItem(index, ToQString(text));
  }
  void ItemDeleted(int index) override {
    SilentScope s(List);
    delete List->takeItem(index);
  }
  void ItemText(int index, const String& text) override {
    SilentScope s(List);
    List->item(index)->setText(ToQString(text));
  }
  void ItemsCleared() override {
    SilentScope s(List);
    List->clear();
  }
  void ItemsReordered(const std::vector<int>& from) override {
    SilentScope s(List);
    std::vector<char> selected(from.size());
    for (size_t i = 0; i < from.size(); ++i)
      selected[i] = List->item(static_cast<int>(i))->isSelected();
    const int current = List->currentRow();
    List->clear();
    for (size_t i = 0; i < from.size(); ++i)
      List->addItem(ToQString(Owner->Items_->Get(static_cast<int>(i))));
    for (size_t i = 0; i < from.size(); ++i) {
      const int old = from[i];
      if (old == current) List->setCurrentRow(static_cast<int>(i), QItemSelectionModel::NoUpdate);
      if (selected[static_cast<size_t>(old)]) List->item(static_cast<int>(i))->setSelected(true);
    }
  }
};

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner, TOwnWidget{}),
      D_(std::make_unique<Impl>(this)),
      Items_(std::make_unique<TListControlItems>(D_.get())),
      Canvas_(std::make_unique<TCanvas>()) {
  // Click fires when the user changes the selection, not at every press.
  ControlStyle_.Exclude(csClickEvents).Exclude(csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  D_->List = new TListBoxWidget(this);
  SetWidget(D_->List);
  HookWidget(D_->List->viewport());
  SetBounds(0, 0, 121, 97);
  ApplyBorder();
  ApplySelectionMode();
}

TCustomListBox::~TCustomListBox() { D_->List->Detach(); }

TStrings* TCustomListBox::Items() const { return Items_.get(); }

void TCustomListBox::SetItems(TStrings* value) { Items_->Assign(value); }

int TCustomListBox::ItemIndex() const {
  if (MultiSelect_) return D_->List->currentRow();
  const QList<QListWidgetItem*> selected = D_->List->selectedItems();
  return selected.isEmpty() ? -1 : D_->List->row(selected.first());
}

void TCustomListBox::SetItemIndex(int value) {
  Impl::SilentScope s(D_->List);
  QListWidget* list = D_->List;
  if (value < 0 || value >= Items_->Count()) {
    if (!MultiSelect_) list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    return;
  }
  if (MultiSelect_)
    list->setCurrentRow(value, QItemSelectionModel::NoUpdate);
  else
    list->setCurrentRow(value, QItemSelectionModel::ClearAndSelect);
  list->scrollToItem(list->item(value));
}

bool TCustomListBox::Selected(int index) const {
  if (index < 0 || index >= Items_->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return D_->List->item(index)->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value) {
  if (index < 0 || index >= Items_->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  if (!MultiSelect_) {
    // One entry at most: selecting one is choosing it, deselecting it leaves none.
    if (value)
      SetItemIndex(index);
    else if (ItemIndex() == index)
      SetItemIndex(-1);
    return;
  }
  Impl::SilentScope s(D_->List);
  D_->List->item(index)->setSelected(value);
}

int TCustomListBox::SelCount() const {
  if (!MultiSelect_) return -1;
  return static_cast<int>(D_->List->selectedItems().size());
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (value == MultiSelect_) return;
  MultiSelect_ = value;
  ApplySelectionMode();
}

void TCustomListBox::SetExtendedSelect(bool value) {
  if (value == ExtendedSelect_) return;
  ExtendedSelect_ = value;
  ApplySelectionMode();
}

void TCustomListBox::ApplySelectionMode() {
  Impl::SilentScope s(D_->List);
  using V = QAbstractItemView;
  const V::SelectionMode mode = !MultiSelect_     ? V::SingleSelection
                                : ExtendedSelect_ ? V::ExtendedSelection
                                                  : V::MultiSelection;
  if (D_->List->selectionMode() == mode) return;
  const int keep = ItemIndex();
  D_->List->setSelectionMode(mode);
  if (mode == V::SingleSelection) {
    // From many selected entries to one: the one with the focus rectangle stays.
    D_->List->clearSelection();
    if (keep >= 0) D_->List->setCurrentRow(keep, QItemSelectionModel::ClearAndSelect);
  }
}

bool TCustomListBox::Sorted() const { return Items_->Sorted(); }

void TCustomListBox::SetSorted(bool value) { Items_->SetSorted(value); }

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  D_->List->setUniformItemSizes(Style_ != lbOwnerDrawVariable);
  D_->List->doItemsLayout();
  D_->List->viewport()->update();
}

void TCustomListBox::SetItemHeight(int value) {
  if (value < 1) throw EInvalidOperation(Format("Invalid item height %d", {IntToStr(value)}));
  if (value == ItemHeight_) return;
  ItemHeight_ = value;
  D_->List->doItemsLayout();
  D_->List->viewport()->update();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle value) {
  if (value > bsSingle) throw EInvalidOperation("Invalid property value");
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  ApplyBorder();
}

void TCustomListBox::ApplyBorder() {
  // A fixed sunken border, so that the rows start exactly 2 pixels in whatever the style.
  if (BorderStyle_ == bsSingle) {
    D_->List->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    D_->List->setLineWidth(ListBorder);
  } else {
    D_->List->setFrameStyle(QFrame::NoFrame);
  }
  D_->List->setUniformItemSizes(Style_ != lbOwnerDrawVariable);
}

int TCustomListBox::TopIndex() const {
  if (Items_->Count() == 0) return 0;
  const QModelIndex top = D_->List->indexAt(QPoint(0, 0));
  return top.isValid() ? top.row() : 0;
}

void TCustomListBox::SetTopIndex(int value) {
  if (Items_->Count() == 0) return;
  value = std::clamp(value, 0, Items_->Count() - 1);
  D_->List->scrollToItem(D_->List->item(value), QAbstractItemView::PositionAtTop);
}

TRect TCustomListBox::ItemRect(int index) const {
  if (index < 0 || index > Items_->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  QListWidget* list = D_->List;
  const QPoint origin = list->viewport()->pos();
  if (index < Items_->Count()) {
    list->doItemsLayout();
    QRect r = list->visualItemRect(list->item(index));
    r.setLeft(0);
    r.setWidth(list->viewport()->width());
    return FromQRect(r.translated(origin));
  }
  // Just below the last entry: where the next one would go.
  if (index == 0) return Bounds(origin.x(), origin.y(), list->viewport()->width(), ItemHeight_);
  const TRect last = ItemRect(index - 1);
  return Bounds(last.Left, last.Bottom, last.Width(), ItemHeight_);
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  QListWidget* list = D_->List;
  const QPoint at = list->viewport()->mapFrom(list, ToQPoint(pos));
  const QModelIndex index = list->indexAt(QPoint(0, at.y()));
  if (index.isValid() && list->viewport()->rect().contains(at)) return index.row();
  return existing ? -1 : Items_->Count();
}

void TCustomListBox::Clear() { Items_->Clear(); }

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (Style_ != lbStandard && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  Canvas_->FillRect(Rect);
  if (Index >= 0 && Index < Items_->Count())
    Canvas_->TextOut(Rect.Left + 2, Rect.Top, Items_->Get(Index));
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomListBox::ColorChanged() {
  TWinControl::ColorChanged();
  if (!Widget()) return;
  QPalette pal = Widget()->palette();
  pal.setColor(QPalette::Base, ToQColor(FaceColor(*this)));
  Widget()->setPalette(pal);
}

void TCustomListBox::FontChanged() {
  TWinControl::FontChanged();
  if (D_->List) D_->List->viewport()->update();
}

void TCustomListBox::PaintItem(QPainter& painter, int index, const QRect& rect,
                               TOwnerDrawState state) {
  const bool real = index >= 0 && index < Items_->Count();
  // The entry spans the whole width of the list, whatever the view thinks its text needs.
  QRect row = rect;
  row.setLeft(0);
  row.setWidth(D_->List->viewport()->width());
  TCanvasBinding binding(*Canvas_, painter);
  GuardDeferred(this, [&] {
    PrepareItemCanvas(*Canvas_, *this, real && state.Contains(odSelected));
    if (real)
      DrawItem(index, FromQRect(row), state);
    else
      Canvas_->FillRect(FromQRect(row));
  });
  if (state.Contains(odFocused)) DrawFocusRect(painter, row);
}

int TCustomListBox::HeightOfItem(int index) {
  int height = ItemHeight_;
  if (Style_ == lbOwnerDrawVariable) GuardDeferred(this, [&] { MeasureItem(index, height); });
  return std::max(height, 1);
}

void TCustomListBox::UserSelected() {
  if (Quiet()) return;
  Click();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomComboBox) {}

PUBLISH(TComboBox) {
  c.Publish({"Color", "Ctl3D", "DragMode", "DragCursor", "Enabled", "Font", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
             "TabStop", "Visible"});
  c.Property("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount);
  c.Property("ImeMode", &TComboBox::ImeMode, &TComboBox::SetImeMode);
  c.Property<TImeName>("ImeName", &TComboBox::ImeName, &TComboBox::SetImeName);
  c.Property("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight);
  c.Property("Items", &TComboBox::Items, &TComboBox::SetItems);
  c.Property("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength);
  c.Property("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted);
  c.Property("Style", &TComboBox::Style, &TComboBox::SetStyle);
  c.Property<TCaption>("Text", &TComboBox::Text, &TComboBox::SetText);
  c.Event<TNotifyEvent>("OnChange", &TComboBox::OnChange);
  c.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
             "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"});
  c.Event<TDrawItemEvent>("OnDrawItem", &TComboBox::OnDrawItem);
  c.Event<TNotifyEvent>("OnDropDown", &TComboBox::OnDropDown);
  c.Event<TMeasureItemEvent>("OnMeasureItem", &TComboBox::OnMeasureItem);
}

PUBLISH(TCustomListBox) {}

PUBLISH(TListBox) {
  c.Publish({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
             "TabStop", "Visible"});
  c.Property<TBorderStyle>("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle);
  c.Property("Columns", &TListBox::Columns, &TListBox::SetColumns);
  c.Property("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect);
  c.Property("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight);
  c.Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight);
  c.Property("Items", &TListBox::Items, &TListBox::SetItems);
  c.Property("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect);
  c.Property("Sorted", &TListBox::Sorted, &TListBox::SetSorted);
  c.Property("Style", &TListBox::Style, &TListBox::SetStyle);
  c.Property("TabWidth", &TListBox::TabWidth, &TListBox::SetTabWidth);
  c.Publish({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Event<TDrawItemEvent>("OnDrawItem", &TListBox::OnDrawItem);
  c.Event<TMeasureItemEvent>("OnMeasureItem", &TListBox::OnMeasureItem);
}

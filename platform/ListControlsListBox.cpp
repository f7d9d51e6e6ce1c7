// List boxes on Qt: the widget, which shows copies of the entries' texts and reports the
// selections that the user makes, and the control around it.
//
// Sections: list box widget | TCustomListBox | publishing.
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/ListControlsQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/WidgetHostQt.h"

// ---- List box widget ------------------------------------------------------------------

namespace {

// Holds a text copy of each entry in a QListWidget and turns the user's mouse and key events into
// at most one Click per event. The event overrides run through ByUser, which notes a
// selectionChanged signal while the base class works and afterwards calls Selected, bound by the
// control to UserSelected. Changes made by code run inside a SilentScope, so they are not
// reported. The item list leads: its hooks repeat each change in the widget, so row numbers and
// item indexes must stay equal, and range checks against Items()->Count() rely on that.
class TListBoxWidget final : public QListWidget {
 public:
  explicit TListBoxWidget(TCustomListBox* control) : Control_(control) {
    setItemDelegate(new TItemDelegate<TListBoxWidget>(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    // The signal also comes when code changes the selection; with UserDepth at 0 it is ignored.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (UserDepth > 0) SelectionMoved = true;
    });
  }

  TCustomListBox* Control() const { return Control_; }
  void Detach() { Control_ = nullptr; }
  // An entry spans the whole width of the list, whatever the view thinks its text needs.
  QRect RowRect(const QRect& rect) const {
    return QRect(0, rect.top(), viewport()->width(), rect.height());
  }

  // A count, not a flag, so that silent sections can nest; while it is above 0, ByUser drops what
  // it noted.
  int Silent = 0;
  // What the control does when the user changed the selection; set by the control.
  std::function<void()> Selected;

 protected:
  // A selection changed by the user's press, drag or key reaches the control once, after
  // the widget has handled the event.
  template <class F>
  void ByUser(F&& handle) {
    // One handler may run inside another; only the outermost, where the depth returns from 1 to 0,
    // reports, so nested events still give a single call.
    ++UserDepth;
    handle();
    if (--UserDepth == 0 && SelectionMoved) {
      // Cleared before the call, and also when Silent suppresses it, so that an old change is not
      // reported with the next event. The handler runs at depth 0, so a selection it changes
      // itself does not call it again.
      SelectionMoved = false;
      if (Silent == 0 && Control_) Guard(Control_, [&] { Selected(); });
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

class TCustomListBoxPrivate final : public TCustomListControlPrivate {
 public:
  explicit TCustomListBoxPrivate(TCustomListBox& owner) : TCustomListControlPrivate(owner) {}

  TListBoxWidget* List = nullptr;

  // Lowers the count on every way out, including early returns such as the one in SetItemIndex and
  // exceptions.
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
    // takeItem only unhooks the row and hands over its ownership; without the delete the item
    // would leak.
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
  // from[i] is the old index of the entry that now stands at i, and the item list is already in
  // its new order. With from = {1, 0} and row 0 selected before, i = 1 finds old = 0, so row 1
  // ends up selected.
  void ItemsReordered(const std::vector<int>& from) override {
    SilentScope s(List);
    // Selection and current row are read first, because clear() destroys the items that hold them.
    std::vector<char> selected(from.size());
    for (size_t i = 0; i < from.size(); ++i)
      selected[i] = List->item(static_cast<int>(i))->isSelected();
    const int current = List->currentRow();
    List->clear();
    for (size_t i = 0; i < from.size(); ++i)
      List->addItem(ToQString(Items()->Get(static_cast<int>(i))));
    for (size_t i = 0; i < from.size(); ++i) {
      const int old = from[i];
      // NoUpdate moves only the current row; the selection is restored separately from the saved
      // flags.
      if (old == current) List->setCurrentRow(static_cast<int>(i), QItemSelectionModel::NoUpdate);
      if (selected[static_cast<size_t>(old)]) List->item(static_cast<int>(i))->setSelected(true);
    }
  }
};

// The cast holds because the constructor hands the base class a TCustomListBoxPrivate.
TCustomListBoxPrivate* TCustomListBox::D() const {
  return static_cast<TCustomListBoxPrivate*>(TCustomListControl::D());
}

TCustomListBox::TCustomListBox(TComponent* owner)
    : TCustomListControl(owner, std::make_unique<TCustomListBoxPrivate>(*this)) {
  // Click fires when the user changes the selection, not at every press.
  ControlStyle_.Exclude(csClickEvents).Exclude(csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  D()->List = new TListBoxWidget(this);
  D()->List->Selected = [this] { UserSelected(); };
  TControlPrivate::SetWidget(this, D()->List);
  // In a Qt scroll area the mouse events arrive at the viewport, not at the list widget, so both
  // are attached to the control.
  TControlPrivate::HookWidget(this, D()->List->viewport());
  SetBounds(0, 0, 121, 97);
  // The setters return early when the value is unchanged, so the initial border and selection mode
  // have to be applied here.
  ApplyBorder();
  ApplySelectionMode();
}

// The widget may outlive the control; with its pointer cleared, late events no longer reach a
// destroyed object.
TCustomListBox::~TCustomListBox() { D()->List->Detach(); }

// With MultiSelect this is the current row, which need not be selected. Otherwise it is the
// selected row, since Qt can have a current row with nothing selected; -1 means none.
int TCustomListBox::ItemIndex() const {
  if (MultiSelect_) return D()->List->currentRow();
  const QList<QListWidgetItem*> selected = D()->List->selectedItems();
  return selected.isEmpty() ? -1 : D()->List->row(selected.first());
}

void TCustomListBox::SetItemIndex(int value) {
  TCustomListBoxPrivate::SilentScope s(D()->List);
  QListWidget* list = D()->List;
  // Any index outside the list means no entry. In single mode the selection has to go too, because
  // ItemIndex reads it there.
  if (value < 0 || value >= Items()->Count()) {
    if (!MultiSelect_) list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    return;
  }
  // With MultiSelect only the current row moves and the selected entries stay as they are;
  // otherwise the new row replaces the old selection.
  if (MultiSelect_)
    list->setCurrentRow(value, QItemSelectionModel::NoUpdate);
  else
    list->setCurrentRow(value, QItemSelectionModel::ClearAndSelect);
  list->scrollToItem(list->item(value));
}

// Unlike SetItemIndex, a bad index raises an exception here; item() would return null for it.
bool TCustomListBox::Selected(int index) const {
  if (index < 0 || index >= Items()->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return D()->List->item(index)->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value) {
  if (index < 0 || index >= Items()->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  if (!MultiSelect_) {
    // One entry at most: selecting one is choosing it, deselecting it leaves none.
    if (value)
      SetItemIndex(index);
    else if (ItemIndex() == index)
      SetItemIndex(-1);
    return;
  }
  TCustomListBoxPrivate::SilentScope s(D()->List);
  D()->List->item(index)->setSelected(value);
}

// -1 tells that the box is in single mode, even when an entry is selected.
int TCustomListBox::SelCount() const {
  if (!MultiSelect_) return -1;
  return static_cast<int>(D()->List->selectedItems().size());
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
  TCustomListBoxPrivate::SilentScope s(D()->List);
  using V = QAbstractItemView;
  // ExtendedSelect counts only together with MultiSelect; changing it on a single-selection box
  // gives the same mode, and the next check leaves the selection untouched.
  const V::SelectionMode mode = !MultiSelect_     ? V::SingleSelection
                                : ExtendedSelect_ ? V::ExtendedSelection
                                                  : V::MultiSelection;
  if (D()->List->selectionMode() == mode) return;
  const int keep = ItemIndex();
  D()->List->setSelectionMode(mode);
  if (mode == V::SingleSelection) {
    // From many selected entries to one: the one with the focus rectangle stays.
    D()->List->clearSelection();
    if (keep >= 0) D()->List->setCurrentRow(keep, QItemSelectionModel::ClearAndSelect);
  }
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == Style_) return;
  Style_ = value;
  // Uniform sizes let the view measure one row for all; entries of variable height must each be
  // measured.
  D()->List->setUniformItemSizes(Style_ != lbOwnerDrawVariable);
  D()->List->doItemsLayout();
  D()->List->viewport()->update();
}

void TCustomListBox::ItemHeightChanged() {
  D()->List->doItemsLayout();
  D()->List->viewport()->update();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle value) {
  // Relies on the order of the enumeration: values after bsSingle are refused before anything
  // changes.
  if (value > bsSingle) throw EInvalidOperation("Invalid property value");
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  ApplyBorder();
}

void TCustomListBox::ApplyBorder() {
  // A fixed sunken border, so that the rows start exactly 2 pixels in whatever the style.
  if (BorderStyle_ == bsSingle) {
    D()->List->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    D()->List->setLineWidth(ListBorder);
  } else {
    D()->List->setFrameStyle(QFrame::NoFrame);
  }
  // Repeated from SetStyle because the constructor reaches this method, while SetStyle does
  // nothing for the initial style.
  D()->List->setUniformItemSizes(Style_ != lbOwnerDrawVariable);
}

int TCustomListBox::TopIndex() const {
  if (Items()->Count() == 0) return 0;
  const QModelIndex top = D()->List->indexAt(QPoint(0, 0));
  return top.isValid() ? top.row() : 0;
}

void TCustomListBox::SetTopIndex(int value) {
  // Needed before the clamp, whose upper bound would be -1 on an empty list, below its lower bound
  // of 0.
  if (Items()->Count() == 0) return;
  // With 10 entries, 50 becomes 9 and -3 becomes 0.
  value = std::clamp(value, 0, Items()->Count() - 1);
  D()->List->scrollToItem(D()->List->item(value), QAbstractItemView::PositionAtTop);
}

// The result is in the control's coordinates, hence the shift by the viewport's position. An index
// equal to the count is allowed and gives the place after the last entry.
TRect TCustomListBox::ItemRect(int index) const {
  if (index < 0 || index > Items()->Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  QListWidget* list = D()->List;
  const QPoint origin = list->viewport()->pos();
  if (index < Items()->Count()) {
    // Brings the layout up to date first, so that the rectangle reflects recent changes to entries
    // or heights.
    list->doItemsLayout();
    QRect r = list->visualItemRect(list->item(index));
    r.setLeft(0);
    r.setWidth(list->viewport()->width());
    return FromQRect(r.translated(origin));
  }
  // Just below the last entry: where the next one would go.
  if (index == 0) return Bounds(origin.x(), origin.y(), list->viewport()->width(), ItemHeight());
  // Recurses one level only, as index - 1 is an existing entry.
  const TRect last = ItemRect(index - 1);
  return Bounds(last.Left, last.Bottom, last.Width(), ItemHeight());
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  QListWidget* list = D()->List;
  const QPoint at = list->viewport()->mapFrom(list, ToQPoint(pos));
  // Looks up the row at x = 0, so that only the height decides; the check below then refuses
  // points outside the viewport. With the 2-pixel border, x = 1 maps to -1 and hits no entry.
  const QModelIndex index = list->indexAt(QPoint(0, at.y()));
  if (index.isValid() && list->viewport()->rect().contains(at)) return index.row();
  // Without existing, a miss gives the count, an index that ItemRect accepts too.
  return existing ? -1 : Items()->Count();
}

void TCustomListBox::Clear() { Items()->Clear(); }

void TCustomListBox::FontChanged() {
  TWinControl::FontChanged();
  // List is null until the constructor has made the widget; a font change before that has nothing
  // to repaint.
  if (D()->List) D()->List->viewport()->update();
}

// Reached only through ByUser, so setting ItemIndex or Selected from code fires no Click.
void TCustomListBox::UserSelected() {
  if (Quiet()) return;
  Click();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomListBox) {}

PUBLISH(TListBox) {
  c.Publish({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ItemHeight",
             "Items", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
             "ShowHint", "Sorted", "TabOrder", "TabStop", "Visible"});
  c.Property<TBorderStyle>("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle);
  c.Property("Columns", &TListBox::Columns, &TListBox::SetColumns);
  c.Property("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect);
  c.Property("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight);
  c.Property("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect);
  c.Property("Style", &TListBox::Style, &TListBox::SetStyle);
  c.Property("TabWidth", &TListBox::TabWidth, &TListBox::SetTabWidth);
  c.Publish({"OnClick", "OnDblClick", "OnDrawItem", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
             "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

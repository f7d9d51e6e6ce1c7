// Private to the sources of combo boxes and list boxes: the entries and the widget side
// that shows them, and the painting of entries through the control.
#pragma once

#include <QPainter>
#include <QStyledItemDelegate>
#include <vector>

#include "platform/ListControls.h"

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
  // Right before the EndBatch that ends a batch which began by clearing the list and
  // filled it again with the very entries it had: the view may keep what it shows.
  virtual void BatchUnchanged() {}
  // Around Assign, which replaces every entry: the view may keep what it showed.
  virtual void BeginReplace() {}
  virtual void EndReplace() {}
};

// The entries of a combo or list box: strings with objects, kept in order, and in sort
// order while Sorted is on (Add goes to its place; Insert puts where it is told).
class TListControlItems : public TStrings {
  DECLARE_CLASS(TListControlItems, TStrings)
 public:
  explicit TListControlItems(TItemsView* view) : View_(view) {}

  int Count() const override { return static_cast<int>(Items_.size()); }
  String Get(int index) const override;
  // The text without a copy, for filling a widget with every entry; valid until the list
  // changes.
  std::string_view Text(int index) const { return TextOf(Items_[static_cast<size_t>(index)]); }
  void Put(int index, const String& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const String& s) override { InsertObject(index, s, nullptr); }
  void InsertObject(int index, const String& s, TObject* obj) override;
  int AddObject(const String& s, TObject* obj) override;
  void Delete(int index) override;
  void Clear() override;
  void Assign(TPersistent* source) override;

  bool Sorted() const { return Sorted_; }
  void SetSorted(bool on);
  void BeginUpdate() override;
  void EndUpdate() override;

 private:
  // An entry; its text lies in Texts_. The texts of a long list lie side by side, so that
  // a refill compares them in one sweep rather than reading one heap block per entry.
  struct Item {
    size_t Offset = 0;
    size_t Size = 0;
    TObject* Object = nullptr;
  };
  static std::string_view TextIn(const std::string& texts, const Item& e) {
    return {texts.data() + e.Offset, e.Size};
  }
  std::string_view TextOf(const Item& e) const { return TextIn(Texts_, e); }
  Item Stored(std::string_view text, TObject* obj);
  // e's text is no longer used; the texts are packed again once most are unused.
  void Unused(const Item& e);
  void Sort();

  // Marks a change inside a batch, which then no longer only refills the list as it was.
  void Touch() {
    if (Updating_ > 0) Touched_ = true;
    if (Refilled_) Diverged_ = true;
  }

  std::vector<Item> Items_;
  std::string Texts_;
  size_t UnusedBytes_ = 0;  // of Texts_, left by entries deleted or given another text
  // The entries as the batch found them, when its first change cleared the list: a list
  // refilled with the same entries (a component list shown again) finds each one here,
  // and need not be shown anew.
  std::vector<Item> Before_;
  std::string BeforeTexts_;
  size_t Taken_ = 0;  // entries of Before_ added again, in order, since the clear
  TItemsView* View_;
  bool Sorted_ = false;
  bool Touched_ = false;   // the batch has changed the list
  bool Refilled_ = false;  // the batch began by clearing; Before_ holds what was there
  bool Diverged_ = false;  // since then, something other than Before_'s next entry came
  int Updating_ = 0;
};

// The private side of a combo or list box: the widget that shows the entries, told of
// every change to them as their view.
class TCustomListControlPrivate : public TItemsView {
 public:
  explicit TCustomListControlPrivate(TCustomListControl& control) : Q_(control) {}
  TCustomListControlPrivate(const TCustomListControlPrivate&) = delete;
  TCustomListControlPrivate& operator=(const TCustomListControlPrivate&) = delete;
  static TCustomListControlPrivate& Of(const TCustomListControl* control) {
    return *control->D_;
  }

  // Paints entry index (none: -1 or past the end) into rect through the control's
  // DrawItem, its canvas bound to painter; then the focus rectangle for odFocused.
  void PaintItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
  // Height of entry index: ItemHeight, or what MeasureItem says for the variable style.
  int ItemHeight(int index);

 protected:
  TListControlItems* Items() const { return Q_.Items_.get(); }
  TCustomListControl& Q_;
};

TOwnerDrawState StateOfItem(const QStyleOptionViewItem& option);

// Paints the entries of a list (a list box's, or a combo box's drop-down) through the
// control, each exactly as high as the control says, across the rows that the widget
// gives them. It reaches the control through the widget, which forgets it when the
// control is destroyed.
template <class Widget>
class TItemDelegate final : public QStyledItemDelegate {
 public:
  explicit TItemDelegate(Widget* widget) : QStyledItemDelegate(widget), Widget_(widget) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    auto* control = Widget_->Control();
    if (!control) return;
    painter->save();
    TCustomListControlPrivate::Of(control).PaintItem(
        *painter, index.row(), Widget_->RowRect(option.rect), StateOfItem(option));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* control = Widget_->Control();
    return QSize(0, control ? TCustomListControlPrivate::Of(control).ItemHeight(index.row()) : 16);
  }

 private:
  Widget* Widget_;
};

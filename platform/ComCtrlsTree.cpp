// Common controls, part three: the tree view, on a QTreeWidget. Every node is a platform
// object that keeps its widget item; the widget's signals reach the events only when the
// user caused them (code that adds, selects or expands nodes runs under a guard).
//
// Sections: the widget | TTreeNode | TTreeNodes | TTreeView | publishing.
#include <QPainter>
#include <QPalette>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>

#include "platform/ComCtrls.h"
#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- The widget -----------------------------------------------------------------------

namespace {

// A widget item that knows its node.
struct NodeItem : QTreeWidgetItem {
  // UserType is the mark NodeOf checks before it casts an item back to NodeItem.
  explicit NodeItem(TTreeNode* node) : QTreeWidgetItem(UserType), Node(node) {}
  TTreeNode* Node;
};

// Gives null for no item and for items of another type, so callers can pass on whatever the widget
// returns.
TTreeNode* NodeOf(QTreeWidgetItem* item) {
  return item && item->type() == QTreeWidgetItem::UserType ? static_cast<NodeItem*>(item)->Node
                                                           : nullptr;
}

// Draws the classic dotted lines and plus/minus buttons in place of the style's arrows.
class TreeWidget : public QTreeWidget {
 public:
  // Plain fields filled by ApplyLook; changing them does not repaint by itself.
  bool Lines = true;
  bool Buttons = true;

 protected:
  // The rectangle holds one column of indent width per level, the item's own being the last. With
  // an indent of 19 and a width of 57 starting at 0, own is 38 and its line runs at x = 47; the
  // ancestors' lines are at 28 and 9.
  void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const override {
    QTreeWidgetItem* item = itemFromIndex(index);
    const int indent = indentation();
    if (!item || indent <= 0 || rect.width() <= 0) return;
    p->save();
    QPen dots(ToQColor(clGray));
    dots.setDashPattern({1, 1});
    p->setPen(dots);
    const int cy = rect.top() + rect.height() / 2;
    const int own = rect.right() + 1 - indent;  // the column of the item itself
    // Root items have no parent item, so their neighbours are looked up in the tree itself.
    auto hasNext = [this](QTreeWidgetItem* it) {
      QTreeWidgetItem* parent = it->parent();
      return parent ? parent->indexOfChild(it) < parent->childCount() - 1
                    : indexOfTopLevelItem(it) < topLevelItemCount() - 1;
    };
    if (own >= rect.left()) {
      const int cx = own + indent / 2;
      if (Lines) {
        const bool firstRoot = !item->parent() && indexOfTopLevelItem(item) == 0;
        // The first root has nothing above it, so its line starts at the middle of the row; an
        // item with no later sibling ends its line there.
        p->drawLine(cx, firstRoot ? cy : rect.top(), cx, hasNext(item) ? rect.bottom() : cy);
        p->drawLine(cx, cy, own + indent - 2, cy);
      }
      int x = own - indent;
      // Goes one ancestor and one column to the left at a time. A line passes through a column
      // only if that ancestor has a later sibling further down to connect to.
      for (QTreeWidgetItem* a = item->parent(); a && x >= rect.left(); a = a->parent(), x -= indent)
        if (Lines && hasNext(a))
          p->drawLine(x + indent / 2, rect.top(), x + indent / 2, rect.bottom());
      // Drawn after the lines, so that the filled box covers them where they cross. The upright
      // stroke that turns minus into plus is added only while the item is collapsed.
      if (Buttons && item->childCount() > 0) {
        const QRect box(cx - 4, cy - 4, 8, 8);
        p->setPen(ToQColor(clGray));
        p->fillRect(box, palette().color(QPalette::Base));
        p->drawRect(box);
        p->setPen(ToQColor(clBlack));
        p->drawLine(cx - 2, cy, cx + 2, cy);
        if (!item->isExpanded()) p->drawLine(cx, cy - 2, cx, cy + 2);
      }
    }
    p->restore();
  }
};

}  // namespace

// The private side of a tree view: its widget, and the list of its root nodes, which the
// nodes keep themselves in as they keep their children.
class TTreeViewPrivate {
 public:
  static TTreeViewPrivate& Of(const TTreeView* view) { return *view->D_; }
  QObject Context;  // the widget's signals reach the view only while this lives
  TreeWidget* Tree = nullptr;
  // A count and not a flag, because the scopes nest: a node's destructor deletes its children, and
  // each of them opens a scope of its own.
  int Updating = 0;  // code is changing the widget: its signals are not the user's
  // In the same order as the widget's top-level items, since both are appended to together.
  std::vector<TTreeNode*> Roots;
};

namespace {

// Marks a change made by code for the length of a scope.
class CodeChange {
 public:
  // Without a view the scope does nothing. The destructor lowers the count on every way out, an
  // exception included, so user events cannot stay silenced by accident.
  explicit CodeChange(TTreeView* view, int& counter) : Counter_(view ? &counter : nullptr) {
    if (Counter_) ++*Counter_;
  }
  ~CodeChange() {
    if (Counter_) --*Counter_;
  }
  CodeChange(const CodeChange&) = delete;
  CodeChange& operator=(const CodeChange&) = delete;

 private:
  int* Counter_;
};

}  // namespace

// ---- TTreeNode ------------------------------------------------------------------------

namespace {

// The node list must have an owner whose private side exists: both are followed without a check.
TTreeViewPrivate& ViewOf(const TTreeNodes* nodes) { return TTreeViewPrivate::Of(nodes->Owner()); }

}  // namespace

// Puts the node in two places at once, the platform's list and the widget, at the end of each, so
// that the indexes agree. A parent from another tree is refused before anything is allocated or
// attached.
TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent) : Owner_(owner), Parent_(parent) {
  if (parent && parent->Owner_ != owner)
    throw EInvalidOperation("The node belongs to another tree");
  TTreeViewPrivate& view = ViewOf(owner);
  auto* item = new NodeItem(this);
  // Stored as a QTreeWidgetItem pointer because that is the type the other methods cast it back
  // to.
  Item_ = static_cast<QTreeWidgetItem*>(item);
  // Editing is allowed item by item in Qt, so a new node takes the view's present setting;
  // SetReadOnly changes the nodes that already exist.
  if (!owner->Owner()->ReadOnly()) item->setFlags(item->flags() | Qt::ItemIsEditable);
  CodeChange change(owner->Owner(), view.Updating);
  if (parent) {
    parent->Children_.push_back(this);
    static_cast<QTreeWidgetItem*>(parent->Item_)->addChild(item);
  } else {
    view.Roots.push_back(this);
    view.Tree->addTopLevelItem(item);
  }
}

TTreeNode::~TTreeNode() {
  TTreeViewPrivate& view = ViewOf(Owner_);
  // Children go first, each removing itself from Children_, which is what ends the loop. Their
  // items must be gone before this one, because a QTreeWidgetItem deletes its child items and the
  // child nodes would be left pointing at freed ones.
  CodeChange change(TreeView(), view.Updating);
  while (!Children_.empty()) delete Children_.back();
  auto& list = Siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  auto* item = static_cast<QTreeWidgetItem*>(Item_);
  // Has to be read before the item is deleted.
  const bool selected = item && item->isSelected();
  delete item;
  // The widget would hand the selection to a neighbour; a deleted selection leaves none.
  if (selected) {
    view.Tree->clearSelection();
    view.Tree->setCurrentItem(nullptr);
  }
}

// Lets the other methods treat roots and children alike. The list is returned for writing, as the
// destructor erases from it.
std::vector<TTreeNode*>& TTreeNode::Siblings() const {
  return Parent_ ? Parent_->Children_ : ViewOf(Owner_).Roots;
}

TTreeView* TTreeNode::TreeView() const { return Owner_->Owner(); }

void TTreeNode::SetText(const String& value) {
  Text_ = value;
  // Changing the item's text makes the widget report itemChanged, whose handler calls SetText; the
  // guard stops that round trip.
  CodeChange change(TreeView(), ViewOf(Owner_).Updating);
  static_cast<QTreeWidgetItem*>(Item_)->setText(0, ToQString(value));
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Children_[static_cast<size_t>(index)];
}

// A linear search on each call, so the sibling steps built on it get slower as the level grows.
int TTreeNode::Index() const {
  const auto& list = Siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = Parent_; p; p = p->Parent_) ++level;
  return level;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& list = Siblings();
  const size_t i = static_cast<size_t>(Index()) + 1;
  return i < list.size() ? list[i] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const auto& list = Siblings();
  const int i = Index();
  return i > 0 ? list[static_cast<size_t>(i - 1)] : nullptr;
}

// The state is kept only in the widget item, so what the user opens or closes shows here at once.
bool TTreeNode::Expanded() const { return static_cast<QTreeWidgetItem*>(Item_)->isExpanded(); }

// Runs under the guard, so OnExpanded and OnCollapsed stay silent. Expand and Collapse come
// through here and are silent too.
void TTreeNode::SetExpanded(bool value) {
  CodeChange change(TreeView(), ViewOf(Owner_).Updating);
  static_cast<QTreeWidgetItem*>(Item_)->setExpanded(value);
}

void TTreeNode::Expand(bool recurse) {
  SetExpanded(true);
  if (recurse)
    for (TTreeNode* child : Children_) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  SetExpanded(false);
  if (recurse)
    for (TTreeNode* child : Children_) child->Collapse(true);
}

bool TTreeNode::Selected() const { return static_cast<QTreeWidgetItem*>(Item_)->isSelected(); }

// In single selection mode making the item current also selects it. Clearing acts only if this
// very node is selected, so that another node's selection is left alone.
void TTreeNode::SetSelected(bool value) {
  TTreeViewPrivate& view = ViewOf(Owner_);
  CodeChange change(TreeView(), view.Updating);
  if (value) {
    view.Tree->setCurrentItem(static_cast<QTreeWidgetItem*>(Item_));
  } else if (Selected()) {
    view.Tree->clearSelection();
    view.Tree->setCurrentItem(nullptr);
  }
}

// The node has to come from new, as Append makes it. Its whole subtree goes with it, and pointers
// to any of these nodes are invalid afterwards.
void TTreeNode::Delete() { delete this; }

// ---- TTreeNodes -----------------------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView* owner) : Owner_(owner) {}

// Each node's destructor reaches the view's private side and its widget, so both must still exist
// here.
TTreeNodes::~TTreeNodes() { Clear(); }

// Nothing is cached: each call walks the entire tree.
int TTreeNodes::Count() const {
  std::function<int(const TTreeNode*)> count = [&](const TTreeNode* node) {
    int n = 1;
    for (int i = 0; i < node->Count(); ++i) n += count(node->Item(i));
    return n;
  };
  int n = 0;
  for (const TTreeNode* root : ViewOf(this).Roots) n += count(root);
  return n;
}

// Numbers the nodes from the top down, each parent before its children. With roots A (children B
// and C) and D, index 3 is D: left falls from 3 to 0 over A, B and C. Every call starts again from
// the first root, so a loop over all indexes is costly in a large tree.
TTreeNode* TTreeNodes::Item(int index) const {
  int left = index;
  std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* node) -> TTreeNode* {
    if (left-- == 0) return node;
    for (int i = 0; i < node->Count(); ++i)
      if (TTreeNode* found = find(node->Item(i))) return found;
    return nullptr;
  };
  TTreeNode* node = nullptr;
  // A negative index never starts the search and ends in the error below; once a node is found the
  // remaining roots are passed over.
  for (TTreeNode* root : ViewOf(this).Roots)
    if (index >= 0 && !node) node = find(root);
  if (!node) throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return node;
}

TTreeNode* TTreeNodes::Root(int index) const {
  if (index < 0 || index >= RootCount())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return ViewOf(this).Roots[static_cast<size_t>(index)];
}

int TTreeNodes::RootCount() const { return static_cast<int>(ViewOf(this).Roots.size()); }

// An empty tree gives null here, where Root(0) would throw.
TTreeNode* TTreeNodes::GetFirstNode() const {
  const auto& roots = ViewOf(this).Roots;
  return roots.empty() ? nullptr : roots.front();
}

void TTreeNodes::Clear() {
  // A root takes itself out of this list as it is deleted, which is what ends the loop; the
  // reference sees the list shrink.
  auto& roots = ViewOf(this).Roots;
  while (!roots.empty()) delete roots.back();
}

TTreeNode* TTreeNodes::Append(TTreeNode* parent, const String& text, TObject* data) {
  // The constructor makes the widget item that SetText writes to, so it comes first. If it throws
  // over a foreign parent, no node is left behind.
  auto* node = new TTreeNode(this, parent);
  node->SetText(text);
  node->SetData(data);
  return node;
}

// The sibling only tells which level is meant: the node goes to the end of that level, not next to
// the sibling. Null makes a root.
TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const String& text, TObject* data) {
  return Append(sibling ? sibling->Parent() : nullptr, text, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const String& text, TObject* data) {
  return Append(parent, text, data);
}

void TTreeNodes::Delete(TTreeNode* node) {
  // A node of another tree is left alone without an error.
  if (node && node->Owner() == this) delete node;
}

// Calls may be nested; only the outermost pair switches painting off and on again. This holds back
// repainting alone and does not touch the guard that silences events.
void TTreeNodes::BeginUpdate() {
  if (UpdateCount_++ == 0) ViewOf(this).Tree->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
  // A surplus call is ignored, so the count never falls below zero and a later BeginUpdate still
  // works.
  if (UpdateCount_ > 0 && --UpdateCount_ == 0) ViewOf(this).Tree->setUpdatesEnabled(true);
}

void TTreeNodes::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTreeNodes*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Must come before Clear, which would otherwise empty the very source to be copied.
  if (other == this) return;
  Clear();
  // Copies each node before its children, so the new parent exists when they are appended. Data is
  // passed on as the same pointer, so both trees refer to one object; which nodes are expanded or
  // selected is not carried over.
  std::function<void(TTreeNode*, const TTreeNode*)> copy = [&](TTreeNode* parent,
                                                               const TTreeNode* node) {
    TTreeNode* made = Append(parent, node->Text(), node->Data());
    for (int i = 0; i < node->Count(); ++i) copy(made, node->Item(i));
  };
  for (const TTreeNode* root : ViewOf(other).Roots) copy(nullptr, root);
}

// ---- TTreeView ------------------------------------------------------------------------

TTreeView::TTreeView(TComponent* owner)
    : TWinControl(owner, TOwnWidget{}),
      D_(std::make_unique<TTreeViewPrivate>()),
      Items_(std::make_unique<TTreeNodes>(this)) {
  auto* tree = new TreeWidget;
  // ApplyLook uses this pointer without a check, so it is set before any call that could lead
  // there.
  D_->Tree = tree;
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setUniformRowHeights(true);
  TControlPrivate::SetWidget(this, tree);
  // Qt delivers mouse events of a scrolling view to its viewport and not to the outer widget, so
  // the viewport is hooked as well.
  TControlPrivate::HookWidget(this, tree->viewport());
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, &D_->Context, [this] {
    if (D_->Updating || Quiet() || !OnChange) return;
    // Selected() is read when the signal arrives and is null if the selection has just been
    // emptied.
    Guard(this, [&] { OnChange(this, Selected()); });
  });
  QObject::connect(tree, &QTreeWidget::itemExpanded, &D_->Context, [this](QTreeWidgetItem* item) {
    if (D_->Updating || Quiet() || !OnExpanded) return;
    if (TTreeNode* node = NodeOf(item)) Guard(this, [&] { OnExpanded(this, node); });
  });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, &D_->Context, [this](QTreeWidgetItem* item) {
    if (D_->Updating || Quiet() || !OnCollapsed) return;
    if (TTreeNode* node = NodeOf(item)) Guard(this, [&] { OnCollapsed(this, node); });
  });
  // The user edited a node's text in place.
  QObject::connect(tree, &QTreeWidget::itemChanged, &D_->Context,
                   [this](QTreeWidgetItem* item, int) {
                     if (D_->Updating) return;
                     // Brings the node's own text into line with the item. SetText writes to the
                     // item again, but under the guard, so this handler does not act a second
                     // time.
                     if (TTreeNode* node = NodeOf(item)) node->SetText(FromQString(item->text(0)));
                   });
  SetTabStop(true);
  SetColor(clWindow);
  ApplyLook();
  SetBounds(Left(), Top(), 121, 97);
}

TTreeView::~TTreeView() {
  // Raised and never lowered, so that no events fire while the nodes go. They are cleared here
  // because their destructors still need the widget and D_.
  ++D_->Updating;
  Items_->Clear();
}

// Copies the nodes into the view's own list and does not take over the object passed in. Null is
// ignored.
void TTreeView::SetItems(TTreeNodes* value) {
  if (value) Items_->Assign(value);
}

TTreeNode* TTreeView::Selected() const {
  const auto items = D_->Tree->selectedItems();
  return items.isEmpty() ? nullptr : NodeOf(items.front());
}

void TTreeView::SetSelected(TTreeNode* node) {
  // Checked here because a node's SetSelected acts on its own tree, and a foreign node would
  // change the selection of another view.
  if (node && node->Owner() != Items_.get())
    throw EInvalidOperation("The node belongs to another tree");
  if (node) {
    node->SetSelected(true);
  } else {
    CodeChange change(this, D_->Updating);
    D_->Tree->clearSelection();
    D_->Tree->setCurrentItem(nullptr);
  }
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const {
  // The point is given relative to the whole widget, but itemAt counts from the viewport, which
  // lies inside the frame. With a frame of 2 pixels and nothing else between them, x = 10 becomes
  // 8.
  const QPoint p = D_->Tree->viewport()->mapFrom(D_->Tree, QPoint(x, y));
  return NodeOf(D_->Tree->itemAt(p));
}

void TTreeView::FullExpand() {
  // Without the guard OnExpanded could fire for the nodes opened here.
  CodeChange change(this, D_->Updating);
  D_->Tree->expandAll();
}

void TTreeView::FullCollapse() {
  CodeChange change(this, D_->Updating);
  D_->Tree->collapseAll();
}

void TTreeView::SetHideSelection(bool value) {
  HideSelection_ = value;
  ApplyLook();
}

void TTreeView::SetIndent(int32_t value) {
  // Negative values become zero, and at zero drawBranches draws neither lines nor buttons.
  Indent_ = std::max(0, value);
  ApplyLook();
}

void TTreeView::SetShowButtons(bool value) {
  ShowButtons_ = value;
  ApplyLook();
}

void TTreeView::SetShowLines(bool value) {
  ShowLines_ = value;
  ApplyLook();
}

void TTreeView::SetShowRoot(bool value) {
  ShowRoot_ = value;
  ApplyLook();
}

void TTreeView::SetReadOnly(bool value) {
  if (value == ReadOnly_) return;
  ReadOnly_ = value;
  // Changing an item's flags also reports itemChanged; without the guard each node would be
  // treated as if the user had edited its text.
  CodeChange change(this, D_->Updating);
  for (QTreeWidgetItemIterator it(D_->Tree); *it; ++it)
    (*it)->setFlags(value ? (*it)->flags() & ~Qt::ItemIsEditable
                          : (*it)->flags() | Qt::ItemIsEditable);
  ApplyLook();
}

void TTreeView::SetBorderStyle(TFormBorderStyle value) {
  // Of the form border styles, those that come after bsSingle in the enumeration are refused.
  if (value > bsSingle) throw EInvalidOperation("Invalid border style for a tree view");
  BorderStyle_ = value;
  ApplyLook();
}

void TTreeView::Ctl3DChanged() { ApplyLook(); }

void TTreeView::ColorChanged() {
  TWinControl::ColorChanged();
  ApplyLook();
}

// Carries every appearance setting over to the widget at once, so setters just store their value
// and call this. Repeating it is harmless, as it works only from stored values.
void TTreeView::ApplyLook() {
  TreeWidget* tree = D_->Tree;
  tree->setIndentation(Indent_);
  tree->setRootIsDecorated(ShowRoot_);
  tree->Lines = ShowLines_;
  tree->Buttons = ShowButtons_;
  tree->setEditTriggers(ReadOnly_ ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::SelectedClicked);
  if (BorderStyle_ == bsNone) {
    tree->setFrameStyle(QFrame::NoFrame);
  } else {
    tree->setFrameStyle(Ctl3D() ? QFrame::StyledPanel | QFrame::Sunken
                                : QFrame::Box | QFrame::Plain);
  }
  // Starts from the present palette, so that roles not set here keep their colours.
  QPalette pal = tree->palette();
  pal.setColor(QPalette::Base, ToQColor(Color()));
  pal.setColor(QPalette::Active, QPalette::Highlight, ToQColor(clHighlight));
  pal.setColor(QPalette::Active, QPalette::HighlightedText, ToQColor(clHighlightText));
  // Without the focus the selection either vanishes into the background or stays greyed.
  pal.setColor(QPalette::Inactive, QPalette::Highlight,
               ToQColor(HideSelection_ ? Color() : clBtnFace));
  // A hidden selection needs both halves: its background equals the view's colour, and its text
  // uses the normal text colour, so the row looks unselected.
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               HideSelection_ ? pal.color(QPalette::Active, QPalette::Text) : ToQColor(clBtnText));
  tree->setPalette(pal);
  // Needed because Lines and Buttons are plain fields, and a change to them alone would not cause
  // a repaint.
  tree->viewport()->update();
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TTreeNode) {}
PUBLISH(TTreeNodes) {}

PUBLISH(TTreeView) {
  c.Publish({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
             "TabStop", "Visible"});
  c.Property<TBorderStyle>("BorderStyle", &TTreeView::BorderStyle, &TTreeView::SetBorderStyle);
  c.Property("HideSelection", &TTreeView::HideSelection, &TTreeView::SetHideSelection);
  c.Property("Indent", &TTreeView::Indent, &TTreeView::SetIndent);
  // Writing Items goes through SetItems, so the nodes are copied and the view's own list object
  // stays in place.
  c.Property("Items", &TTreeView::Items, &TTreeView::SetItems);
  c.Property("ReadOnly", &TTreeView::ReadOnly, &TTreeView::SetReadOnly);
  c.Property("ShowButtons", &TTreeView::ShowButtons, &TTreeView::SetShowButtons);
  c.Property("ShowLines", &TTreeView::ShowLines, &TTreeView::SetShowLines);
  c.Property("ShowRoot", &TTreeView::ShowRoot, &TTreeView::SetShowRoot);
  c.Event<TTVChangedEvent>("OnChange", &TTreeView::OnChange);
  c.Publish({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnMouseDown",
             "OnMouseMove", "OnMouseUp"});
  c.Event<TTVExpandedEvent>("OnCollapsed", &TTreeView::OnCollapsed);
  c.Event<TTVExpandedEvent>("OnExpanded", &TTreeView::OnExpanded);
}

// What screen readers learn of the platform's controls: the factory that gives Qt our
// interfaces, the base interface of a control's widget, buddy labels, parts, and how the
// describer tells of changes; the unit that puts the factory and the describer in.
//
// Sections: listening and telling | captions | buddy labels | controls | parts | factory |
// the public calls.
#include "platform/Accessible.h"

#include <QAccessibleEvent>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "platform/AccessibleQt.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/QtBridgeQt.h"
#include "platform/StdCtrls.h"
#include "platform/WidgetHostQt.h"

namespace Accessible {

// ---- Listening and telling ------------------------------------------------------------

namespace {

// The widgets that our interfaces describe: the controls' own and forms' client areas.
bool Described(const QWidget* widget) { return dynamic_cast<const TControlWidget*>(widget); }

// Null for a missing control, for one without a widget and for one shown by a plain Qt widget, so
// the describer stays silent about those. A form passes even if its widget is no TControlWidget.
QWidget* DescribedWidget(const TControl* control) {
  QWidget* w = control ? WidgetOf(control) : nullptr;
  return w && (Described(w) || control->Is<TCustomForm>()) ? w : nullptr;
}

// Tells an event of kind E about control's widget (of one of its children, child >= 0).
template <class E, class... Args>
void TellAbout(const TControl* control, int child, Args&&... args) {
  // Tested first, so that with nobody listening a change costs neither the widget lookup nor an
  // event.
  if (!Listening()) return;
  QWidget* w = DescribedWidget(control);
  if (!w) return;
  E e(w, std::forward<Args>(args)...);
  // A negative child leaves the event about the widget itself. Other values count as in
  // TControlInterface::child: parts first, then child widgets.
  if (child >= 0) e.setChild(child);
  Tell(e);
}

}  // namespace

void TDescriber::Notify(const TControl* control, QAccessible::Event event, int child) {
  TellAbout<QAccessibleEvent>(control, child, event);
}

void TDescriber::ValueChanged(const TControl* control, int child, const QString& value) {
  TellAbout<QAccessibleValueChangeEvent>(control, child, value);
}

void TDescriber::StateChanged(const TControl* control, int child, QAccessible::State changed) {
  TellAbout<QAccessibleStateChangeEvent>(control, child, changed);
}

// ---- Captions -------------------------------------------------------------------------

QString CaptionText(const String& caption, bool accelChar) {
  const QString text = ToQString(caption);
  if (!accelChar) return text;
  QString read;
  read.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&x" reads as x, "&&" as "&"; a last lone "&" stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    // After a skip this takes the character behind the mark unseen, so in "a&&b" the second "&" is
    // copied and not read as a new mark: the result is "a&b".
    read += text[i];
  }
  return read;
}

QRect ScreenRect(const TControl* control, const TRect& client) {
  // An empty area stays a null rectangle instead of becoming a sizeless spot at a real screen
  // position.
  if (client.IsEmpty()) return {};
  const TPoint at = control->ClientToScreen({client.Left, client.Top});
  return QRect(at.X, at.Y, client.Width(), client.Height());
}

// ---- Buddy labels ---------------------------------------------------------------------

namespace {

// Buddy labels that stand for cells, for the cells to find their editors.
std::vector<QPointer<TBuddyLabel>>& CellBuddies() {
  // The list does not own the labels. A deleted label leaves a null pointer here until the next
  // SetCell sweeps it out, so readers must test the entries.
  static std::vector<QPointer<TBuddyLabel>> buddies;
  return buddies;
}

}  // namespace

// The label becomes a sibling of its buddy, where Of looks for it; the buddy must therefore have a
// parent, which Of checks before making one.
TBuddyLabel::TBuddyLabel(QWidget* buddy) : QLabel(buddy->parentWidget()) {
  // Otherwise Qt would guess the format, and a name that looks like markup would be taken as rich
  // text.
  setTextFormat(Qt::PlainText);
  hide();
  setBuddy(buddy);
  buddy->installEventFilter(this);
  // The signal comes from inside the buddy's destructor, so the label is deleted later and not on
  // the spot.
  connect(buddy, &QObject::destroyed, this, &QObject::deleteLater);
}

// Searches the siblings first, so repeated calls give the same label and not a second one. Null if
// there is none and make is false, or if the widget has no parent to hold one.
TBuddyLabel* TBuddyLabel::Of(QWidget* widget, bool make) {
  if (QWidget* parent = widget->parentWidget())
    for (QObject* o : parent->children())
      if (auto* b = dynamic_cast<TBuddyLabel*>(o); b && b->buddy() == widget) return b;
  return make && widget->parentWidget() ? new TBuddyLabel(widget) : nullptr;
}

void TBuddyLabel::SetTarget(QWidget* target) {
  // Without this, the end of a former target would still delete the label that by now serves
  // another.
  if (Target_) disconnect(Target_, nullptr, this, nullptr);
  Target_ = target;
  // A label control that goes takes its buddy label with it.
  if (target) connect(target, &QObject::destroyed, this, &QObject::deleteLater);
}

void TBuddyLabel::SetCell(QWidget* grid, int32_t col, int32_t row) {
  Grid_ = grid;
  Col_ = col;
  Row_ = row;
  auto& buddies = CellBuddies();
  // Removes dead entries and this label's own, so a label moved to another cell stands in the list
  // once and a null grid takes it out altogether.
  std::erase_if(buddies, [this](const QPointer<TBuddyLabel>& b) { return !b || b == this; });
  if (grid) buddies.emplace_back(this);
}

void TBuddyLabel::SetName(const QString& name) {
  Name_ = name;
  // Qt reads the buddy's name from this text as from a caption: "&" must stay itself.
  QString text = name;
  // "R&D" is stored as "R&&D", which Qt shows as "R&D" again. Name_ keeps the plain form for
  // TBuddyInterface.
  setText(text.replace('&', "&&"));
}

bool TBuddyLabel::eventFilter(QObject* watched, QEvent* event) {
  // Keeps the label beside a buddy that moves to another parent; left behind, it would be missed
  // by Of and would die with the old parent. A buddy that loses its parent leaves the label where
  // it is.
  if (event->type() == QEvent::ParentChange && watched == buddy() && buddy()->parentWidget() &&
      parentWidget() != buddy()->parentWidget()) {
    setParent(buddy()->parentWidget());
    // Said again after the move, so that the label does not appear along with its new parent.
    hide();
  }
  // The filter just watches: the buddy still gets the event.
  return false;
}

// Gives the labels, whose buddies are the editors. The pointers are plain and do not notice a
// deletion, so use them at once and do not keep them.
std::vector<TBuddyLabel*> CellEditors(const QWidget* grid) {
  std::vector<TBuddyLabel*> found;
  for (const QPointer<TBuddyLabel>& b : CellBuddies())
    if (b && b->Grid() == grid && b->buddy()) found.push_back(b);
  return found;
}

// Gives a fixed name to widgets below root that a plain QLabel labels but whose own interface
// reports no name. A label "&Size" names its buddy "Size". A later change of the label's text is
// not followed, since the name is then no longer empty.
void NameByBuddies(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    // Buddy labels speak through TBuddyInterface, and a name that was set explicitly is not
    // overwritten.
    if (!buddy || dynamic_cast<TBuddyLabel*>(label) || !buddy->accessibleName().isEmpty()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(buddy);
    if (iface && iface->text(QAccessible::Name).isEmpty())
      buddy->setAccessibleName(CaptionText(FromQString(label->text()), true));
  }
}

namespace {

// What a buddy label says: the interface it stands for, or a label of its own text.
class TBuddyInterface : public QAccessibleInterface {
 public:
  explicit TBuddyInterface(TBuddyLabel* label) : Label_(label) {}

  // Looked up anew at each call, because cells and widgets come and go while the label stays. A
  // grid goes before a target widget. Null means that the label either has neither or that its
  // subject has no interface at the moment; isValid tells the two apart.
  QAccessibleInterface* Target() const {
    if (!Label_) return nullptr;
    if (QWidget* grid = Label_->Grid()) {
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
      QAccessibleTableInterface* t = table ? table->tableInterface() : nullptr;
      if (!t) return nullptr;
      // The cell that names the edited cell's row, else the edited cell.
      QAccessibleInterface* cell = t->cellAt(Label_->Row(), Label_->Col());
      // With a row header, an editor in the value column is announced by the name of its row;
      // without one, the cell itself has to do.
      QAccessibleTableCellInterface* c = cell ? cell->tableCellInterface() : nullptr;
      const QList<QAccessibleInterface*> headers =
          c ? c->rowHeaderCells() : QList<QAccessibleInterface*>();
      return headers.isEmpty() ? cell : headers.front();
    }
    QWidget* target = Label_->Target();
    return target ? QAccessible::queryAccessibleInterface(target) : nullptr;
  }

  bool isValid() const override {
    if (!Label_) return false;
    QAccessibleInterface* t = Target();
    // With nothing found, a label that speaks for itself is valid, but one whose grid or target
    // gives no interface is not.
    return t ? t->isValid() : !Label_->Grid() && !Label_->Target();
  }
  // Stays the label even while the other answers come from the target, so a comparison by object
  // needs Resolve first.
  QObject* object() const override { return Label_; }
  QWindow* window() const override {
    if (QAccessibleInterface* t = Target()) return t->window();
    return Label_ ? Label_->window()->windowHandle() : nullptr;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    // A target answers with its own relations. The label's own answer covers just the link to its
    // buddy, and only if match asks for it.
    if (QAccessibleInterface* t = Target()) return t->relations(match);
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    if ((match & QAccessible::Labelled) && Label_ && Label_->buddy())
      found.append({QAccessible::queryAccessibleInterface(Label_->buddy()), QAccessible::Labelled});
    return found;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    if (QAccessibleInterface* t = Target()) return t->parent();
    return Label_ ? QAccessible::queryAccessibleInterface(Label_->parentWidget()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    QAccessibleInterface* t = Target();
    return t ? t->child(index) : nullptr;
  }
  int childCount() const override {
    QAccessibleInterface* t = Target();
    return t ? t->childCount() : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    QAccessibleInterface* t = Target();
    return t ? t->indexOfChild(child) : -1;
  }
  QString text(QAccessible::Text t) const override {
    if (QAccessibleInterface* target = Target()) return target->text(t);
    // Uses Name() and not the label's text, in which "&" is doubled.
    return t == QAccessible::Name && Label_ ? Label_->Name() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (QAccessibleInterface* t = Target()) return t->rect();
    QWidget* buddy = Label_ ? Label_->buddy() : nullptr;
    // The hidden label has no place of its own on the screen, so it borrows its buddy's.
    return buddy ? QRect(buddy->mapToGlobal(QPoint(0, 0)), buddy->size()) : QRect();
  }
  QAccessible::Role role() const override {
    QAccessibleInterface* t = Target();
    return t ? t->role() : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessibleInterface* t = Target();
    // The empty state keeps a label with its own text from being reported as invisible, though its
    // widget is hidden.
    return t ? t->state() : QAccessible::State();
  }
  // Hands out the target's table, cell or text interface, so a caller works with the target
  // directly.
  void* interface_cast(QAccessible::InterfaceType type) override {
    QAccessibleInterface* t = Target();
    return t ? t->interface_cast(type) : nullptr;
  }

 private:
  // Guarded, since the interface may outlive the label; the methods test it before use.
  QPointer<TBuddyLabel> Label_;
};

}  // namespace

// Turns a buddy label's interface into the one it stands for, so that it can be found among its
// parent's children. A label without a target, like any other interface, comes back unchanged.
const QAccessibleInterface* Resolve(const QAccessibleInterface* iface) {
  if (!iface) return nullptr;
  if (auto* buddy = dynamic_cast<const TBuddyInterface*>(iface))
    if (const QAccessibleInterface* t = buddy->Target()) return t;
  return iface;
}

// ---- Controls -------------------------------------------------------------------------

TControlInterface::TControlInterface(QWidget* widget, QAccessible::Role role,
                                     TCaptionName captionName)
    : QAccessibleWidget(widget, role), CaptionName_(captionName) {}

// Found through the widget each time and not stored, so a widget that is gone gives null instead
// of a stale control.
TControl* TControlInterface::Control() const {
  QWidget* w = widget();
  return w ? ControlAt(w) : nullptr;
}

bool TControlInterface::isValid() const {
  if (!QAccessibleWidget::isValid()) return false;
  TControl* c = Control();
  // A control being destroyed may still have its widget, but must not be asked for captions or
  // parts any more.
  return c && !c->ComponentState().Contains(csDestroying);
}

QWidgetList TControlInterface::Kids() const {
  QWidgetList kids;
  if (!WidgetsAreChildren()) return kids;
  for (QObject* o : widget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Windows and menus are not content of this control, and buddy labels are helpers; counting
    // them would shift the indices of the real children.
    if (!w || w->isWindow() || qobject_cast<QMenu*>(w) || dynamic_cast<TBuddyLabel*>(w)) continue;
    kids.append(w);
  }
  return kids;
}

// Parts come first, child widgets after them: with 3 parts and 2 widgets, indices 0 to 2 are
// parts, 3 and 4 widgets. child and indexOfChild must keep to the same order.
int TControlInterface::childCount() const { return PartCount() + static_cast<int>(Kids().size()); }

QAccessibleInterface* TControlInterface::child(int index) const {
  if (index < 0) return nullptr;
  const int parts = PartCount();
  if (index < parts) return Part(index);
  const QWidgetList kids = Kids();
  // With 3 parts, index 4 is kids[1]; an index past the last widget gives null.
  return index - parts < kids.size() ? QAccessible::queryAccessibleInterface(kids[index - parts])
                                     : nullptr;
}

int TControlInterface::indexOfChild(const QAccessibleInterface* child) const {
  // A cell may arrive wrapped in a buddy label's interface, which would match neither a part nor a
  // child widget.
  child = Resolve(child);
  if (!child) return -1;
  if (const int part = IndexOfPart(child); part >= 0) return part;
  QObject* o = child->object();
  const int kid =
      o && o->isWidgetType() ? static_cast<int>(Kids().indexOf(static_cast<QWidget*>(o))) : -1;
  // The -1 must not be added to the part count: with 3 parts, an unknown child would come out as
  // index 2, the last part.
  return kid < 0 ? -1 : PartCount() + kid;
}

QString TControlInterface::text(QAccessible::Text t) const {
  // A name set by SetAccessibleName wins over the caption. Controls marked TCaptionName::No, and
  // texts other than the name, are left to Qt.
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty() &&
      CaptionName_ != TCaptionName::No)
    if (TControl* c = Control())
      return CaptionText(TControlPrivate::TextOf(c), CaptionName_ == TCaptionName::WithAccelChar);
  return QAccessibleWidget::text(t);
}

// ---- Parts ----------------------------------------------------------------------------

void TReadOnlyText::selection(int, int* start, int* end) const { *start = *end = 0; }

QString TReadOnlyText::text(int start, int end) const {
  const QString shown = ShownText();
  // Start is clamped first, since it is the lower bound for end. For "Ready", (2, -1) gives "ady",
  // (-3, 2) gives "Re", and (4, 1) gives an empty text because end is raised to 4.
  start = std::clamp(start, 0, static_cast<int>(shown.size()));
  end = end < 0 ? static_cast<int>(shown.size())
                : std::clamp(end, start, static_cast<int>(shown.size()));
  return shown.mid(start, end - start);
}

QString TReadOnlyText::attributes(int, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  // The whole text is a single run without attributes, whatever offset was asked for.
  return {};
}

bool TPartInterface::isValid() const {
  if (!Owner_) return false;
  QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(Owner_);
  // A part lives no longer than its owner: both the owner's interface and the part itself must
  // still be there.
  return owner && owner->isValid() && Exists();
}

QWindow* TPartInterface::window() const {
  return Owner_ ? Owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TPartInterface::parent() const {
  return Owner_ ? QAccessible::queryAccessibleInterface(Owner_) : nullptr;
}

QString TPartInterface::text(QAccessible::Text t) const {
  // Validity is tested before Name() is called, so a part that has gone is not asked for its text.
  return t == QAccessible::Name && isValid() ? Name() : QString();
}

void* TPartInterface::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the caller turns the void pointer back into a QAccessibleTextInterface, and
  // that base need not start at the same address as this object.
  return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                            : nullptr;
}

TPartCache::~TPartCache() {
  // The interfaces are registered with Qt, which deletes them by id; a plain delete would leave
  // their ids behind in Qt's own table.
  for (const auto& [key, id] : Ids_) QAccessible::deleteAccessibleInterface(id);
}

// ---- Factory --------------------------------------------------------------------------

namespace {

// The control whose own widget (or form's client area) widget is.
TControl* OwnControl(QWidget* widget) {
  TControl* c = ControlAt(widget);
  // A widget inside a control that is neither its own nor its client area gives null, and Qt
  // describes it in its usual way.
  return c && (WidgetOf(c) == widget || ClientWidgetOf(c) == widget) ? c : nullptr;
}

// Null passes the object on to Qt's own interfaces. The order of the tests matters: buddy labels
// belong to no control, and form windows and read-only line edits are taken before the Described
// test, which would turn away plain Qt widgets.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* buddy = dynamic_cast<TBuddyLabel*>(widget)) return new TBuddyInterface(buddy);
  TControl* c = OwnControl(widget);
  // Matches TControlInterface::isValid: no new interface is made for a control on its way out.
  if (!c || c->ComponentState().Contains(csDestroying)) return nullptr;
  if (c->Is<TCustomForm>() && WidgetOf(c) == widget) return MakeFormInterface(widget);
  if (auto* edit = dynamic_cast<TCustomEdit*>(c);
      edit && edit->ReadOnly() && qobject_cast<QLineEdit*>(widget))
    return MakeReadOnlyEditInterface(widget);
  if (!Described(widget)) return nullptr;
  if (c->Is<TCustomGrid>()) return MakeGridInterface(widget);
  if (c->Is<THeaderControl>()) return MakeHeaderInterface(widget);
  if (c->Is<TPageControl>()) return MakePagesInterface(widget);
  if (c->Is<TStatusBar>()) return MakeStatusInterface(widget);
  if (c->Is<TLabel>()) return MakeLabelInterface(widget);
  if (c->Is<TAnimate>()) return MakeAnimateInterface(widget);
  if (c->Is<TImage>()) return new TControlInterface(widget, QAccessible::Graphic);
  if (c->Is<TBevel>()) return new TControlInterface(widget, QAccessible::Separator);
  if (c->Is<TSplitter>()) return new TControlInterface(widget, QAccessible::Splitter);
  // A panel's caption is read with "&" as a mark, a tab sheet's as it stands: "R&&D" is read as
  // "R&D" on a panel, but as "R&&D" on a sheet.
  if (c->Is<TPanel>())
    return new TControlInterface(widget, QAccessible::Pane, TCaptionName::WithAccelChar);
  if (c->Is<TTabSheet>())
    return new TControlInterface(widget, QAccessible::Pane, TCaptionName::AsShown);
  // Any other described control is still announced, as a plain area without its caption.
  return new TControlInterface(widget, QAccessible::Client);
}

// A control that takes the focus for a part of it (a grid for its current cell, a page
// control for its tab) hands it on: Qt tells of the widget's focus after the change, the
// part's comes after that, so that the reader lands on the part.
void FocusMoved(QWidget*, QWidget* now) {
  // now is null when the focus leaves the application.
  if (!now || !Listening() || !Described(now)) return;
  // The widget is the context of the queued call, so Qt drops the call if the widget is deleted
  // first.
  QMetaObject::invokeMethod(
      now,
      [w = QPointer<QWidget>(now)] {
        // By the time this runs the focus may have moved on; telling of the part then would pull
        // the reader back.
        auto* iface =
            w && w->hasFocus()
                ? dynamic_cast<TControlInterface*>(QAccessible::queryAccessibleInterface(w))
                : nullptr;
        QAccessibleInterface* part = iface && iface->isValid() ? iface->focusChild() : nullptr;
        // A part with an object of its own is a widget, whose focus Qt reports itself.
        if (!part || part->object()) return;
        QAccessibleEvent e(w, QAccessible::Focus);
        e.setChild(iface->indexOfChild(part));
        Tell(e);
      },
      Qt::QueuedConnection);
}

// Kept so that Uninstall can end the connection.
QMetaObject::Connection FocusWatch;
TDescriber Describer;

// The factory comes first, so that interfaces can be made by the time the describer and the focus
// watch start telling. Without a QApplication there is no focus to watch.
void Install() {
  QAccessible::installFactory(Factory);
  SetHearer(&Describer);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    FocusWatch = QObject::connect(app, &QApplication::focusChanged, app, FocusMoved);
}

// Undoes Install in reverse order, so that no change is told once the factory is gone.
// Disconnecting a watch that was never made does nothing.
void Uninstall() {
  QObject::disconnect(FocusWatch);
  SetHearer(nullptr);
  QAccessible::removeFactory(Factory);
}

// Above the forms: it describes them and every control on them.
[[maybe_unused]] const bool Registered = RegisterUnit("Accessible", {"Forms"}, Install, Uninstall);

}  // namespace

}  // namespace Accessible

// ---- The public calls -----------------------------------------------------------------

void SetAccessibleName(TControl* control, const String& name) {
  QWidget* w = WidgetOf(control);
  if (!w) return;
  const QString text = ToQString(name);
  // An empty text clears the name, after which the interface falls back on the caption where the
  // control uses it.
  w->setAccessibleName(text);
  // Qt names a combo box by its value and lets a label say what it is for.
  if (!qobject_cast<QComboBox*>(w)) return;
  // A label is made only for a name; clearing one looks just for a label that is already there.
  Accessible::TBuddyLabel* b = Accessible::TBuddyLabel::Of(w, !text.isEmpty());
  if (!b || b->Target() || b->Grid()) return;  // a label control or a cell labels it
  // Without a name the label has nothing left to say, so it goes; a later name makes a new one.
  if (text.isEmpty())
    delete b;
  else
    b->SetName(text);
}

void SetAccessibleDescription(TControl* control, const String& description) {
  if (QWidget* w = WidgetOf(control)) w->setAccessibleDescription(ToQString(description));
}

// Standard controls on Qt widgets: a painted label, QPushButton behind buttons, QGroupBox
// behind group boxes; and the dialog keys (Enter and Esc) that reach a form unused.
//
// Sections: type information | dialog keys | TLabel | TButton | TGroupBox | publishing.
// Edit boxes and memos are in StdCtrlsEdit.cpp.
#include "platform/StdCtrls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <climits>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/StdCtrlsQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TTextLayout, tlBottom, "tlTop", "tlCenter", "tlBottom")
DEFINE_ENUM_TYPEINFO(TEditCharCase, ecLowerCase, "ecNormal", "ecUpperCase", "ecLowerCase")

// ---- Dialog keys ----------------------------------------------------------------------

namespace {

// Walks up the parents because a button can be enabled itself and still sit in a disabled group
// box.
bool CanAnswer(const TControl* c) {
  if (!c->Showing()) return false;
  for (const TControl* p = c; p; p = p->Parent())
    if (!p->Enabled()) return false;
  return true;
}

// Searches depth first in the order of Controls, and the first match wins. A default button that
// is hidden or disabled is passed over, so a later one can still answer.
TButton* FindButtonIn(TWinControl* parent, bool cancel) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (auto* b = dynamic_cast<TButton*>(c)) {
      if ((cancel ? b->Cancel() : b->Default()) && CanAnswer(b)) return b;
    } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
      if (TButton* found = FindButtonIn(w, cancel)) return found;
    }
  }
  return nullptr;
}

// Enter and Esc that no control used travel up to the window; there the form's default
// or cancel button answers them. Seen on the window only, after everything below it
// had its chance.
class TDialogKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* obj, QEvent* e) override {
    // Installed on the application, the filter sees the events of all its objects in the main
    // thread, so the cheap tests come first. Returning false lets the event go on its normal way.
    if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obj);
    if (!w->isWindow()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const bool esc = key->key() == Qt::Key_Escape;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with Shift,
    // Ctrl or Alt held the key is left alone.
    if ((!esc && !enter) || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    auto* form = dynamic_cast<TWinControl*>(ControlAt(w));
    if (!form || form->ComponentState().Contains(csDestroying)) return false;
    // Esc looks for the cancel button and Enter for the default one. Without a button to answer,
    // the key stays unhandled and goes on to the window.
    TButton* button = FindDialogButton(form, esc);
    if (!button) return false;
    // Calls Click directly, so ModalResult applies as it does for a mouse click. Only the key
    // event is used afterwards, as the click may close the form.
    Guard(button, [button] { button->Click(); });
    key->accept();
    return true;
  }
};

}  // namespace

void InstallDialogKeys() {
  // The filter is a child of the application and dies with it; the QPointer then turns null, so a
  // later application gets a new one. Without an application nothing is installed, and the next
  // call tries again.
  static QPointer<QObject> filter;
  if (filter || !qApp) return;
  filter = new TDialogKeyFilter(qApp);
  qApp->installEventFilter(filter);
}

Qt::Alignment HorizontalAlignment(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

TButton* FindDialogButton(TWinControl* form, bool cancel) {
  return form ? FindButtonIn(form, cancel) : nullptr;
}

// ---- TLabel ---------------------------------------------------------------------------

struct TLabel::Impl {
  // The shortcut is a child of a widget, which may delete it first; the QPointer then reads null
  // and a later delete does nothing.
  QPointer<QShortcut> Accel;
};

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner), D_(std::make_unique<Impl>()) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

// The QPointer does not own the shortcut, and the shortcut's handler holds this label, so it must
// not outlive it.
TLabel::~TLabel() { delete D_->Accel; }

// Alignment does not change the measured size, so a repaint is enough; AdjustBounds uses it later
// to choose which edge stays put.
void TLabel::SetAlignment(TAlignment value) {
  if (value == Alignment_) return;
  Alignment_ = value;
  Invalidate();
}

// Switching on fits the label at once. Switching off leaves the present size, because AdjustBounds
// then returns early.
void TLabel::SetAutoSize(bool value) {
  if (value == AutoSize_) return;
  AutoSize_ = value;
  AdjustBounds();
}

void TLabel::SetLayout(TTextLayout value) {
  if (value == Layout_) return;
  Layout_ = value;
  Invalidate();
}

// The explicit repaint is needed with AutoSize off, when AdjustBounds does nothing but the lines
// still break differently.
void TLabel::SetWordWrap(bool value) {
  if (value == WordWrap_) return;
  WordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  if (value == Transparent_) return;
  Transparent_ = value;
  Invalidate();
}

// Decides whether "&" marks a letter or is shown as it stands, so the measured size, the shortcut
// and the painted text all depend on it.
void TLabel::SetShowAccelChar(bool value) {
  if (value == ShowAccelChar_) return;
  ShowAccelChar_ = value;
  AdjustBounds();
  UpdateAccelerator();
  Accessible::LabelChanged(this, FocusControl_);
  Invalidate();
}

// The notification is moved from the old control to the new one, so that Notification hears of the
// end of the one now held. UpdateAccelerator reads FocusControl_ and must follow the assignment;
// the old control is kept to be passed to LabelChanged.
void TLabel::SetFocusControl(TWinControl* value) {
  if (value == FocusControl_) return;
  if (FocusControl_) RemoveFreeNotification(FocusControl_);
  TWinControl* previous = FocusControl_;
  FocusControl_ = value;
  if (value) FreeNotification(value);
  UpdateAccelerator();
  Accessible::LabelChanged(this, previous);
}

// Drops the pointer before it can dangle. With no control left to focus, UpdateAccelerator then
// deletes the shortcut.
void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == FocusControl_) {
    FocusControl_ = nullptr;
    UpdateAccelerator();
  }
}

// The focus control's end reaches it through the free notification SetFocusControl asks for.
bool TLabel::HearsOfSiblings() const { return !NotificationIs(OWN_NOTIFICATION(TLabel)); }

namespace {

// Used for both measuring and painting, so that AdjustBounds reserves the room that Paint really
// needs.
int LabelFlags(bool wordWrap, bool accel) {
  int flags = Qt::TextExpandTabs;
  if (wordWrap) flags |= Qt::TextWordWrap;
  if (accel) flags |= Qt::TextShowMnemonic;
  return flags;
}

Qt::Alignment VerticalAlignment(TTextLayout layout) {
  switch (layout) {
    case tlCenter:
      return Qt::AlignVCenter;
    case tlBottom:
      return Qt::AlignBottom;
    default:
      return Qt::AlignTop;
  }
}

}  // namespace

void TLabel::Paint() {
  QPainter* p = PainterOf(Canvas());
  if (!p) return;
  const QRect r(0, 0, Width(), Height());
  // A transparent label skips the fill, so what was painted behind it shows through.
  if (!Transparent_) p->fillRect(r, ToQColor(Color()));
  p->setFont(ToQFont(*Font()));
  const int flags = LabelFlags(WordWrap_, ShowAccelChar_) |
                    static_cast<int>(HorizontalAlignment(Alignment_)) |
                    static_cast<int>(VerticalAlignment(Layout_));
  const QString text = ToQString(Caption());
  if (Enabled()) {
    p->setPen(ToQColor(Font()->Color()));
    p->drawText(r, flags, text);
  } else {
    // Disabled text is engraved: a light copy one pixel down and right, grey on top.
    p->setPen(ToQColor(clBtnHighlight));
    p->drawText(r.translated(1, 1), flags, text);
    p->setPen(ToQColor(clBtnShadow));
    p->drawText(r, flags, text);
  }
}

void TLabel::AdjustBounds() {
  // While loading, font, caption and size may not all be set yet; Loaded calls this again when
  // they are.
  if (!AutoSize_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
    return;
  const QFontMetrics fm(ToQFont(*Font()));
  QString text = ToQString(Caption());
  // An empty caption still keeps the height of a line.
  if (text.isEmpty() || (ShowAccelChar_ && text == "&")) text += ' ';
  const int flags = LabelFlags(WordWrap_, ShowAccelChar_);
  // With wrapping the width is given and just the height follows the text; otherwise the room is
  // practically endless. The quarter of INT_MAX leaves space for Qt's own sums on the rectangle
  // without overflow.
  const int room = WordWrap_ ? std::max(Width(), 1) : INT_MAX / 4;
  const QRect used = fm.boundingRect(QRect(0, 0, room, INT_MAX / 4), flags, text);
  const int width = WordWrap_ ? Width() : used.width();
  const int height = used.height();
  int left = Left();
  // For example, Left 100 and Width 65 with a text 45 wide give Left 120, so the right edge stays
  // at 165.
  if (Alignment_ == taRightJustify) left += Width() - width;  // keep the right edge
  SetBounds(left, Top(), width, height);
}

// Brings the shortcut in line with the caption, ShowAccelChar_ and FocusControl_; call it after
// any of them changes. "&Name" yields Alt+N, while a caption without a marked letter yields an
// empty sequence and so no shortcut.
void TLabel::UpdateAccelerator() {
  const QKeySequence seq = ShowAccelChar_ && FocusControl_
                               ? QKeySequence::mnemonic(ToQString(Caption()))
                               : QKeySequence();
  if (seq.isEmpty() || !WidgetOf(this)) {
    delete D_->Accel;
    return;
  }
  if (!D_->Accel) {
    D_->Accel = new QShortcut(WidgetOf(this));
    D_->Accel->setContext(Qt::WindowShortcut);
    // The shortcut is also the context object, so the connection ends with it. FocusControl_ is
    // read when the key is pressed, not when the connection is made, so a change of control needs
    // no new connection.
    QObject::connect(D_->Accel, &QShortcut::activated, D_->Accel, [this] {
      Guard(this, [this] {
        if (FocusControl_ && FocusControl_->CanFocus()) FocusControl_->SetFocus();
      });
    });
  }
  // Runs for a reused shortcut too, which is how a new caption replaces the old letter.
  D_->Accel->setKey(seq);
}

void TLabel::TextChanged() {
  TGraphicControl::TextChanged();
  AdjustBounds();
  UpdateAccelerator();
  Accessible::LabelChanged(this, FocusControl_);
  Invalidate();
}

// A font changes the size but not the marked letter, so the shortcut is left alone.
void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
  Invalidate();
}

void TLabel::ColorChanged() { Invalidate(); }

void TLabel::EnabledChanged() {
  TGraphicControl::EnabledChanged();
  Invalidate();
}

// Catches up on the fitting that AdjustBounds refused while loading, and builds the shortcut once
// caption and focus control are both known.
void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
  UpdateAccelerator();
  Accessible::LabelChanged(this, FocusControl_);
}

// ---- TButton --------------------------------------------------------------------------

namespace {

// A widget made without a parent is a window, and Qt gives every window a record of its
// own (screen, frame) that stays when the widget joins a parent. The button of a
// description being read gets its parent next: it waits for it in a hidden widget.
QWidget* WaitingRoom() {
  // The QPointer notices if the room is destroyed, and the next call then makes a new one.
  static QPointer<QWidget> room;
  if (!room) room = new QWidget;
  return room;
}

// Without an owner, or with one that is not being read, the button starts as a parentless widget.
TPushButton* NewPushButton(const TComponent* owner) {
  const bool read = owner && owner->ComponentState().Contains(csReading);
  return read ? new TPushButton(WaitingRoom()) : new TPushButton;
}

}  // namespace

// NewPushButton runs before the base class is constructed, so it may look at the owner but not at
// this button.
TButton::TButton(TComponent* owner) : TButton(owner, NewPushButton(owner)) {}

// Takes a widget made by the caller; TOwnWidget tells the base that this class supplies its own.
// Installing the dialog keys here means they work from the first button on, and repeated calls do
// nothing.
TButton::TButton(TComponent* owner, TPushButton* widget) : TWinControl(owner, TOwnWidget{}) {
  InstallDialogKeys();
  // The widget decides what a click is (mouse, Space, Enter, its "&" letter).
  ControlStyle_.Exclude(csClickEvents).Exclude(csAcceptsControls);
  // A button face: the colour of the forms and panels it sits on, whose palette it shares.
  SetColor(clBtnFace);
  SetButtonWidget(widget);
  SetBounds(0, 0, 75, 25);
}

TButton::~TButton() = default;

void TButton::SetButtonWidget(TPushButton* button) {
  // In a QDialog, Qt makes push buttons auto-default, so they would claim Enter themselves; here
  // Default and the key filter decide.
  button->setAutoDefault(false);
  TControlPrivate::SetWidget(this, button);
  SetTabStop(true);
  // Text and default state are copied from the component, as both can be set while it has no such
  // widget.
  button->setText(ToQString(Text()));
  button->setDefault(Default_);
  // The widget is the context, so the connection ends with it. A click that arrives during
  // destruction is dropped before it can reach Click.
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (ComponentState().Contains(csDestroying)) return;
    Guard(this, [this] { Click(); });
  });
}

// Does not clear Default on other buttons: where several have it, FindButtonIn picks the first
// that can answer.
void TButton::SetDefault(bool value) {
  Default_ = value;
  if (auto* b = dynamic_cast<QPushButton*>(WidgetOf(this))) b->setDefault(value);
}

void TButton::Click() {
  // Set before the inherited Click, so that whatever runs there already finds the result on the
  // form and can still change it.
  if (ModalResult_ != mrNone) {
    if (TFormSite* form = FormSiteOf(this)) form->SetModalResult(ModalResult_);
  }
  TWinControl::Click();
}

void TButton::TextChanged() {
  auto* b = dynamic_cast<QPushButton*>(WidgetOf(this));
  // Text set before the widget exists is not lost: SetButtonWidget copies it later.
  if (!b) return;
  b->setText(ToQString(Text()));
  if (Quiet()) Accessible::DropUnheard(b);
}

// ---- TGroupBox ------------------------------------------------------------------------

namespace {

// A group box drawn the classic way: an etched frame whose top runs through the middle
// of the caption, the caption on the box's own background.
class TGroupBoxWidget : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int half = fm.height() / 2;
    // The frame starts at half the caption's height. The extra pixel off the right and bottom
    // leaves room for the light line: in a box 185 wide, the dark right line is at x 183 and the
    // light one at 184, the last column.
    const QRect r = rect().adjusted(0, half, -1, -1);
    p.setPen(ToQColor(clBtnShadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(ToQColor(clBtnHighlight));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    const QString caption = title();
    if (caption.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Leaves eight pixels at either side, then shrinks to the caption's real size, so the gap in
    // the frame is no wider than the text and one pixel around it.
    QRect text = fm.boundingRect(QRect(8, 0, width() - 16, fm.height()), flags, caption);
    text.adjust(-1, 0, 1, 0);
    // Wipes the frame lines behind the caption, so it must come after them and before the text.
    p.fillRect(text, palette().brush(backgroundRole()));
    // This paintEvent replaces the one of QGroupBox, so the greying of a disabled caption has to
    // be chosen here.
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, flags | Qt::AlignHCenter, caption);
  }
};

}  // namespace

// The box itself takes no keyboard focus.
TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, TOwnWidget{}) {
  auto* box = new TGroupBoxWidget;
  box->setFocusPolicy(Qt::NoFocus);
  TControlPrivate::SetWidget(this, box);
  SetParentColor(true);
  SetBounds(0, 0, 185, 105);
}

TGroupBox::~TGroupBox() = default;

void TGroupBox::TextChanged() {
  auto* box = dynamic_cast<QGroupBox*>(WidgetOf(this));
  if (!box) return;
  box->setTitle(ToQString(Text()));
  if (Quiet()) Accessible::DropUnheard(box);
}

// Moves the area for child controls inside the frame. With a font 17 pixels high and Ctl3D on, Top
// grows by 19 and the other sides move in by 2; without Ctl3D the inset is 1, giving 18.
void TGroupBox::AdjustClientRect(TRect& rect) const {
  TWinControl::AdjustClientRect(rect);
  // Below the caption, inside the two-pixel frame.
  const int inset = Ctl3D() ? 2 : 1;
  rect.Top += QFontMetrics(ToQFont(*Font())).height();
  rect.Left += inset;
  rect.Top += inset;
  rect.Right -= inset;
  rect.Bottom -= inset;
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TLabel) {
  // Publish lists members by name alone, while Property ties a name to a getter and setter. Edits
  // thus run through the setters above, with their resizing, repainting and shortcut updates.
  c.Publish({"Align", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
  c.Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment);
  c.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize);
  // The type is stated so that the row is published as TCaption and not as whatever the accessors
  // would imply.
  c.Property<TCaption>("Caption", &TLabel::Caption, &TLabel::SetCaption);
  c.Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
  c.Property("Layout", &TLabel::Layout, &TLabel::SetLayout);
  c.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar);
  c.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent);
  c.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap);
  c.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

// Color is not in these lists; the constructor sets it to clBtnFace.
PUBLISH(TButton) {
  c.Property("Cancel", &TButton::Cancel, &TButton::SetCancel);
  c.Property<TCaption>("Caption", &TButton::Caption, &TButton::SetCaption);
  c.Property("Default", &TButton::Default, &TButton::SetDefault);
  c.Publish({"DragCursor", "DragMode", "Enabled", "Font", "ParentFont", "ParentShowHint",
             "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible"});
  c.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult);
  c.Publish({"OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag", "OnEnter", "OnExit",
             "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

// Apart from Caption, which is bound to its accessors here, the entries are published by name.
PUBLISH(TGroupBox) {
  c.Publish({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
             "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
             "TabStop", "Visible"});
  c.Property<TCaption>("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption);
  c.Publish(
      {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

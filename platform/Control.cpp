// Controls: the control classes (TControl, TWinControl, TGraphicControl, TCustomControl).
//
// Sections: TControl | TWinControl | TGraphicControl, TCustomControl | publishing.
// Alignment is in ControlAlign.cpp, focus and keys in ControlFocus.cpp, the type
// information of the unit's types in ControlTypes.cpp.
#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"
#include "platform/FromEnds.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/ScopeExit.h"
#include "platform/WidgetHostQt.h"

// ---- TControl -------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TControl(owner, std::make_unique<TControlPrivate>()) {}

TControl::TControl(TComponent* owner, std::unique_ptr<TControlPrivate> d)
    : TComponent(owner), Private_(std::move(d)), Font_(new TFont) {
  Color_ = clWindow;
  Font_->OnChange = TNotifyEvent([this](TObject*) { FontObjectChanged(); });
}

namespace {

bool Going(const TComponent* c) { return c && c->ComponentState().Contains(csDestroying); }

// A control that leaves its parent keeps the looks that it showed through the parent's.
void KeepLooks(TControl* c) {
  TControlPrivate::ApplyFont(c);
  TControlPrivate::ApplyPalette(c);
}

// A destroyed control's widget may stay in its parent's widget when the parent goes in the
// same destruction: deleting the parent's widget deletes it too. Qt deletes a widget's
// children front to back in one sweep; deleting them one by one, last first as owners
// destroy their components, would search the parent's children from the front each time.
bool ParentWidgetTakesIt(const TControl* c, const TWinControl* parent) {
  const QWidget* w = WidgetOf(c);
  return w && parent && !w->isWindow() && Going(c) && (Going(parent) || Going(parent->Owner()));
}

}  // namespace

TControl::~TControl() {
  const bool leave = ParentWidgetTakesIt(this, Parent_);
  if (Parent_) TWinControlPrivate::RemoveControl(Parent_, this);
  if (leave) LeaveWidget();
  DestroyWidget();
  delete Font_;
}

void TControl::DestroyWidget() {
  if (ParentWidgetTakesIt(this, Parent_)) LeaveWidget();
  UnrouteControl(this);
  DisposeWidget(std::exchange(Private_->Widget, nullptr));
}

void TControl::LeaveWidget() {
  QWidget* w = Private_->Widget;
  if (!w || !w->parentWidget()) return;  // no parent to leave it to
  UnrouteControl(this);
  // It outlives this control for a moment: no signal of it may reach here.
  w->blockSignals(true);
  Private_->Widget = nullptr;
}

bool TControl::Quiet() const {
  const auto busy = [](const TComponent* c) {
    const TComponentState s = c->ComponentState();
    return s.Contains(csLoading) || s.Contains(csReading) || s.Contains(csDestroying);
  };
  return busy(this) || (Owner() && busy(Owner()));
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == Parent_) return;
  if (parent) {
    for (const TControl* p = parent; p; p = p->Parent_)
      if (p == this)
        throw EInvalidOperation(Format("Control '%s' cannot have itself as parent", {Name()}));
    if (TControlPrivate::Of(parent).OwnSite() && Private_->OwnSite())
      throw EInvalidOperation("Cannot place a form inside another control");
  }
  if (Parent_) TWinControlPrivate::RemoveControl(Parent_, this);
  if (parent) TWinControlPrivate::InsertControl(parent, this);
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* wc = dynamic_cast<TWinControl*>(parent)) SetParent(wc);
}

TComponent* TControl::GetParentComponent() const { return Parent(); }

// The window system's largest widget size. Bounds stay within it, so that edges, anchors
// and alignment add and subtract them without leaving the int range.
constexpr int MaxExtent = 16777215;

void TControl::SetBounds(int left, int top, int width, int height) {
  left = std::clamp(left, -MaxExtent, MaxExtent);
  top = std::clamp(top, -MaxExtent, MaxExtent);
  width = std::clamp(width, 0, MaxExtent);
  height = std::clamp(height, 0, MaxExtent);
  if (left == Left_ && top == Top_ && width == Width_ && height == Height_) return;
  Left_ = left;
  Top_ = top;
  Width_ = width;
  Height_ = height;
  if (Parent_ && !TWinControlPrivate::Of(Parent_).Aligning) {
    RememberAnchors();
    if (Align_ != alNone) Parent_->AlignControls(this);  // places this one again
  }
  ApplyGeometry();
}

void TControl::ApplyGeometry() {
  BoundsChanged();
  if (Width_ == AppliedWidth_ && Height_ == AppliedHeight_) return;
  if (Quiet()) return;  // a description is being read: sizes settle when it is loaded
  AppliedWidth_ = Width_;
  AppliedHeight_ = Height_;
  ClientResized();
  Resize();
}

void TControl::RememberAnchors() {
  AnchorBounds_ = BoundsRect();
  if (Parent_) AnchorParent_ = {Parent_->ClientWidth(), Parent_->ClientHeight()};
}

void TControl::BoundsChanged() {
  QWidget* w = Private_->Widget;
  if (w && !w->isWindow())
    w->setGeometry(Left_, Top_, std::min(Width_, kMaxShownExtent), std::min(Height_, kMaxShownExtent));
}

void TControl::SetClientSize(int width, int height) {
  // Clamped first: a client size near the int limit plus the frame would overflow.
  width = std::clamp(width, -MaxExtent, MaxExtent);
  height = std::clamp(height, -MaxExtent, MaxExtent);
  SetBounds(Left_, Top_, width + (Width_ - ClientWidth()), height + (Height_ - ClientHeight()));
}

TPoint TControl::ClientOrigin() const {
  if (QWidget* w = ClientWidgetOf(this)) return FromQPoint(w->mapToGlobal(QPoint(0, 0)));
  if (!Parent_) return {Left_, Top_};
  const TPoint p = Parent_->ClientOrigin();
  return {p.X + Left_, p.Y + Top_};
}

TPoint TControl::ClientToScreen(const TPoint& p) const {
  const TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
  const TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetVisible(bool value) {
  if (value == Visible_) return;
  Visible_ = value;
  VisibleChanged();
  if (Parent_ && Align_ != alNone) Parent_->AlignControls(this);
  if (!value)
    if (TFormSite* form = FormSiteOf(this)) form->ControlHidden(this);
}

void TControl::VisibleChanged() {
  // A widget without a parent widget would become a window of its own.
  QWidget* w = Private_->Widget;
  if (w && !w->isWindow()) w->setVisible(Visible_ && Parent_);
}

bool TControl::Showing() const {
  if (!Visible_) return false;
  if (Parent_) return Parent_->Showing();
  const QWidget* w = Private_->Widget;
  return w && w->isWindow() && w->isVisible();
}

void TControl::SetEnabled(bool value) {
  if (value == Enabled_) return;
  // Before Qt sees it: Qt would hand the focus round to the form's first control.
  if (!value)
    if (TFormSite* form = FormSiteOf(this)) form->ControlDisabling(this);
  Enabled_ = value;
  EnabledChanged();
}

void TControl::EnabledChanged() {
  if (QWidget* w = Private_->Widget) w->setEnabled(Enabled_);
}

void TControl::SetAlign(TAlign value) {
  if (value == Align_) return;
  Align_ = value;
  if (Parent_) Parent_->AlignControls(this);
}

void TControl::RequestAlign() {
  if (Parent_) Parent_->AlignControls(this);
}

void TControl::SetColor(TColor value) {
  ParentColor_ = false;
  if (value == Color_) return;
  Color_ = value;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  ParentColor_ = value;
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!Parent_) return;
  if (ParentColor_ && Parent_->Color_ != Color_) {
    Color_ = Parent_->Color_;
    ColorChanged();
  } else if (const QWidget* w = Private_->Widget; w && !w->testAttribute(Qt::WA_SetPalette)) {
    TControlPrivate::ApplyPalette(this);  // it showed the parent's, which may differ now
  }
}

void TControl::ColorChanged() {
  QWidget* w = Private_->Widget;
  if (!w || Color_ == clDefault || Private_->LooksPending) return;
  TControlPrivate::ApplyPalette(this);
  w->setAutoFillBackground(ControlStyle_.Contains(csOpaque));
}

void TControl::SetFont(TFont* value) {
  if (value) Font_->Assign(value);
}

void TControl::SetParentFont(bool value) {
  ParentFont_ = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!Parent_) return;
  if (!ParentFont_) {
    if (const QWidget* w = Private_->Widget; w && !w->testAttribute(Qt::WA_SetFont))
      TControlPrivate::ApplyFont(this);  // it showed the parent's, which may differ now
    return;
  }
  const TFlagScope fromParent(FontFromParent_);
  Font_->Assign(Parent_->Font_);
}

void TControl::FontObjectChanged() {
  if (!FontFromParent_) ParentFont_ = false;
  FontChanged();
}

void TControl::FontChanged() {
  if (!Private_->Widget || Private_->LooksPending) return;
  TControlPrivate::ApplyFont(this);
  TControlPrivate::ApplyPalette(this);
}

namespace {

// The widget sits in its parent control's widget, where Qt hands it the parent's looks.
bool InParentWidget(const TControl* c, const QWidget* w) {
  return c->Parent() && !w->isWindow() && w->parentWidget() &&
         w->parentWidget() == ClientWidgetOf(c->Parent());
}

}  // namespace

void TControlPrivate::ApplyPalette(TControl* c) {
  QWidget* w = c->Private_->Widget;
  if (!w || c->Private_->LooksPending) return;
  if (!w->testAttribute(Qt::WA_SetPalette) && InParentWidget(c, w) &&
      (c->Color_ == clDefault || c->Color_ == c->Parent_->Color_) &&
      c->Font_->Color() == c->Parent_->Font_->Color())
    return;
  QPalette pal = w->palette();
  if (c->Color_ != clDefault) pal.setColor(QPalette::Window, ToQColor(c->Color_));
  const QColor color = ToQColor(c->Font_->Color());
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Active, role, color), pal.setColor(QPalette::Inactive, role, color);
  w->setPalette(pal);
}

void TControlPrivate::ApplyFont(TControl* c) {
  QWidget* w = c->Private_->Widget;
  if (!w || c->Private_->LooksPending) return;
  if (!w->testAttribute(Qt::WA_SetFont) && InParentWidget(c, w) &&
      c->Font_->Equals(*c->Parent_->Font_))
    return;
  w->setFont(ToQFont(*c->Font_));
}

void TControl::SetCursor(TCursor value) {
  if (value == Cursor_) return;
  Cursor_ = value;
  ApplyCursor();
}

void TControl::ApplyCursor() {
  QWidget* w = Private_->Widget;
  if (!w) return;
  if (Cursor_ == crDefault)
    w->unsetCursor();
  else
    w->setCursor(ToQCursor(Cursor_));
}

void TControl::SetHint(const String& value) {
  if (value == Hint_) return;
  Hint_ = value;
  ApplyHint();
  Accessible::HintChanged(this);
}

void TControl::SetShowHint(bool value) {
  ParentShowHint_ = false;
  if (value == ShowHint_) return;
  ShowHint_ = value;
  ShowHintChanged();
}

void TControl::SetParentShowHint(bool value) {
  ParentShowHint_ = value;
  if (value) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (!ParentShowHint_ || !Parent_) return;
  ShowHint_ = Parent_->ShowHint_;
  ShowHintChanged();
}

void TControl::ShowHintChanged() { ApplyHint(); }

void TWinControl::ShowHintChanged() {
  TControl::ShowHintChanged();
  for (TControl* c : Controls_) TControlPrivate::ParentShowHintChanged(c);
}

void TControl::ApplyHint() {
  if (QWidget* w = Private_->Widget) w->setToolTip(ShowHint_ ? ToQString(Hint_) : QString());
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (value == PopupMenu_) return;
  if (PopupMenu_) RemoveFreeNotification(PopupMenu_);
  PopupMenu_ = value;
  if (value) FreeNotification(value);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == PopupMenu_) PopupMenu_ = nullptr;
}

// The popup menu's end reaches it through the free notification that SetPopupMenu asks for.
bool TControl::HearsOfSiblings() const { return !NotificationIs(OWN_NOTIFICATION(TControl)); }

void TControl::SetText(const String& value) {
  if (value == Text_) return;
  Text_ = value;
  TextChanged();
  Accessible::CaptionChanged(this);
}

void TControl::TextChanged() {}

void TControl::BringToFront() {
  if (Parent_) {
    auto& list = TWinControlPrivate::ControlList(Parent_);
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
  }
  QWidget* w = Private_->Widget;
  if (!w) return;
  RaiseWidget(w);
  if (w->isWindow() && w->isVisible()) w->activateWindow();
}

void TControl::SendToBack() {
  if (Parent_) {
    auto& list = TWinControlPrivate::ControlList(Parent_);
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
  }
  if (QWidget* w = Private_->Widget) w->lower();
}

void TControl::Invalidate() {
  if (QWidget* w = Private_->Widget) w->update();
}

void TControl::Repaint() {
  if (QWidget* w = Private_->Widget) w->repaint();
}

void TControl::Update() {
  if (QWidget* w = Private_->Widget) w->repaint();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::Loaded() {
  TComponent::Loaded();
  TControlPrivate::ShowPendingLooks(this);  // read, but never given a parent
  if (Parent_) {
    ParentFontChanged();
    ParentColorChanged();
    ParentShowHintChanged();
  }
}

void TControlPrivate::JoinedParent(TControl* control, TWinControl* parent) {
  control->Parent_ = parent;
  if (QWidget* w = WidgetOf(control)) {
    if (!w->isWindow() || !Of(control).OwnSite()) {
      // A new child goes on top of its siblings; one that is there already is raised.
      const bool child = w->parentWidget() == ClientWidgetOf(parent);
      w->setParent(ClientWidgetOf(parent));
      control->BoundsChanged();
      control->VisibleChanged();
      if (child) w->raise();
    }
  }
  control->ParentFontChanged();
  control->ParentColorChanged();
  control->ParentShowHintChanged();
  ShowPendingLooks(control);
  control->RememberAnchors();
}

void TControlPrivate::ShowPendingLooks(TControl* control) {
  if (!std::exchange(Of(control).LooksPending, false)) return;
  control->ColorChanged();
  control->FontChanged();
}

// ---- TWinControl ----------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, TOwnWidget{}) {
  TControlPrivate::SetWidget(this, new TControlWidget);
}

TWinControl::TWinControl(TComponent* owner, TOwnWidget)
    : TWinControl(owner, std::make_unique<TWinControlPrivate>()) {}

TWinControl::TWinControl(TComponent* owner, std::unique_ptr<TWinControlPrivate> d)
    : TControl(owner, std::move(d)) {
  ControlStyle_.Include(csOpaque).Include(csAcceptsControls);
}

TWinControl::~TWinControl() {
  // Children that other components own stay alive: take their widgets out of ours first,
  // so that deleting ours does not delete theirs.
  const TControl* root = this;
  while (root->Parent()) root = root->Parent();
  TFormSite* form = Going(root) ? nullptr : FormSiteOf(root);
  while (!Controls_.empty()) {
    TControl* c = Controls_.back();
    if (form) form->ControlRemoved(c);
    Controls_.pop_back();
    TControlPrivate::SetParentLink(c, nullptr);
    if (QWidget* w = WidgetOf(c); w && !w->isWindow()) {
      w->hide();
      w->setParent(nullptr);
      if (!Going(c) && !Going(c->Owner())) KeepLooks(c);
    }
  }
  TabList_.clear();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EComponentError(Format("List index out of bounds (%d)", {IntToStr(index)}));
  return Controls_[static_cast<size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  Controls_.push_back(control);
  auto* wc = dynamic_cast<TWinControl*>(control);
  if (wc) TabList_.push_back(wc);
  TControlPrivate::JoinedParent(control, this);
  if (wc) LinkLastTabStop();
  if (control->Align() != alNone) AlignControls(control);
  ControlsChanged();
}

void TWinControl::RemoveControl(TControl* control) {
  if (FindFromEnds(Controls_, control) == Controls_.end()) return;
  if (TFormSite* form = FormSiteOf(this)) form->ControlRemoved(control);
  EraseFromEnds(Controls_, control);
  EraseFromEnds(TabList_, control);
  TControlPrivate::SetParentLink(control, nullptr);
  // A child that goes with its parent keeps its widget in ours, which deletes it with its
  // own; taking it out first would make Qt walk the window's whole focus chain, child
  // after child.
  const bool together = ParentWidgetTakesIt(control, this);
  if (QWidget* w = WidgetOf(control); w && !w->isWindow() && !together) {
    w->hide();
    // A control being destroyed deletes its widget next, and Qt lets a deleted widget out
    // of its parent at once; taking it out first walks the window's whole focus chain.
    if (!Going(control)) {
      w->setParent(nullptr);
      KeepLooks(control);
    }
  }
  if (control->Align() != alNone && !ComponentState().Contains(csDestroying)) AlignControls();
  ControlsChanged();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Children are loaded after their parent, but for the root's, which load first: the
  // parent that loads last places them all at once.
  TakeReadTabOrders();
  // Tab stops switched on while reading join the order now.
  ApplyTabOrder();
  if (TabOrderWanted_ >= 0 && !(Parent() && Parent()->ComponentState().Contains(csLoading))) {
    const int wanted = TabOrderWanted_;
    TabOrderWanted_ = -1;
    MoveInTabOrder(wanted);
  }
  AlignControls();
}

void TWinControl::EnabledChanged() { TControl::EnabledChanged(); }

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* c : Controls_) TControlPrivate::ParentFontChanged(c);
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : Controls_) TControlPrivate::ParentColorChanged(c);
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::SetCtl3D(bool value) {
  const bool changed = value != Ctl3D_;
  Ctl3D_ = value;
  ParentCtl3D_ = false;
  if (changed) Ctl3DChanged();
}

// ---- TGraphicControl, TCustomControl ---------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), Canvas_(new TCanvas) {
  auto* w = new TControlWidget;
  w->setFocusPolicy(Qt::NoFocus);
  w->OnPaint = [this, w](QPaintEvent* e) { PaintControl(this, w, e); };
  TControlPrivate::SetWidget(this, w);
}

TGraphicControl::~TGraphicControl() {
  // The widget may outlive us by a moment (deleted after its current event): no painting.
  if (auto* w = dynamic_cast<TControlWidget*>(WidgetOf(this))) w->OnPaint = nullptr;
  DestroyWidget();
  delete Canvas_;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), Canvas_(new TCanvas) {
  auto* w = static_cast<TControlWidget*>(WidgetOf(this));
  w->OnPaint = [this, w](QPaintEvent* e) { PaintControl(this, w, e); };
}

TCustomControl::~TCustomControl() {
  if (auto* w = dynamic_cast<TControlWidget*>(WidgetOf(this))) w->OnPaint = nullptr;
  delete Canvas_;
  Canvas_ = nullptr;
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TControl) {
  c.Property("Left", &TControl::Left, &TControl::SetLeft);
  c.Property("Top", &TControl::Top, &TControl::SetTop);
  c.Property("Width", &TControl::Width, &TControl::SetWidth);
  c.Property("Height", &TControl::Height, &TControl::SetHeight);
  c.Property("Cursor", &TControl::Cursor, &TControl::SetCursor);
  c.Property("Hint", &TControl::Hint, &TControl::SetHint);
  // What descendants publish by name.
  c.Declare("Align", &TControl::Align, &TControl::SetAlign);
  c.Declare("Color", &TControl::Color, &TControl::SetColor);
  c.Declare("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor);
  c.Declare("DragMode", &TControl::DragMode, &TControl::SetDragMode);
  c.Declare("Enabled", &TControl::Enabled, &TControl::SetEnabled);
  c.Declare("Font", &TControl::Font, &TControl::SetFont);
  c.Declare("ParentColor", &TControl::ParentColor, &TControl::SetParentColor);
  c.Declare("ParentFont", &TControl::ParentFont, &TControl::SetParentFont);
  c.Declare("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint);
  c.Declare("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  c.Declare("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
  c.Declare("Visible", &TControl::Visible, &TControl::SetVisible);
  c.Declare("OnClick", &TControl::OnClick);
  c.Declare("OnDblClick", &TControl::OnDblClick);
  c.Declare("OnDragDrop", &TControl::OnDragDrop);
  c.Declare("OnDragOver", &TControl::OnDragOver);
  c.Declare("OnEndDrag", &TControl::OnEndDrag);
  c.Declare("OnMouseDown", &TControl::OnMouseDown);
  c.Declare("OnMouseMove", &TControl::OnMouseMove);
  c.Declare("OnMouseUp", &TControl::OnMouseUp);
  c.Declare("OnResize", &TControl::OnResize);
  c.Declare("OnStartDrag", &TControl::OnStartDrag);
}

PUBLISH(TWinControl) {
  c.Property<THelpContext>("HelpContext", &TWinControl::HelpContext, &TWinControl::SetHelpContext);
  c.Declare("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D);
  c.Declare("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D);
  c.Declare<TTabOrder>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
  c.Declare("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
  c.Declare("OnEnter", &TWinControl::OnEnter);
  c.Declare("OnExit", &TWinControl::OnExit);
  c.Declare("OnKeyDown", &TWinControl::OnKeyDown);
  c.Declare("OnKeyPress", &TWinControl::OnKeyPress);
  c.Declare("OnKeyUp", &TWinControl::OnKeyUp);
}

PUBLISH(TGraphicControl) {}
PUBLISH(TCustomControl) {}

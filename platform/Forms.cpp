// Forms: top-level windows with fixed frame metrics, a menu bar above the client area,
// showing and closing.
//
// Sections: type information | frame metrics | TControlScrollBar | the window |
// TCustomForm (creation, geometry, showing, closing, menu) | publishing. Window flags,
// title, colour and icon are in FormsWindowFlags.cpp, modal loops in FormsModal.cpp, the
// active control in FormsFocus.cpp.
#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/MenusQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/ScopeExit.h"
#include "platform/WidgetHostQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TFormStyle, fsStayOnTop, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop")
DEFINE_ENUM_TYPEINFO(TPosition, poScreenCenter, "poDesigned", "poDefault", "poDefaultPosOnly",
                     "poDefaultSizeOnly", "poScreenCenter")
DEFINE_ENUM_TYPEINFO(TWindowState, wsMaximized, "wsNormal", "wsMinimized", "wsMaximized")
DEFINE_ENUM_TYPEINFO(TBorderIcon, biHelp, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
DEFINE_SET_TYPEINFO(TBorderIcons)
DEFINE_ENUM_TYPEINFO(TScrollBarKind, sbVertical, "sbHorizontal", "sbVertical")
PTypeInfo TypeOf<TScrollBarInc>::Info() {
  static const PTypeInfo info = MakeOrdinalInfo(tkInteger, "TScrollBarInc", otSWord, 1, 32767);
  return info;
}

// ---- Frame metrics --------------------------------------------------------------------

TRect WorkAreaRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? FromQRect(screen->availableGeometry()) : TRect{0, 0, 640, 480};
}

TFrameMetrics FrameMetrics(TFormBorderStyle style) {
  switch (style) {
    case bsNone:
      return {0, 0};
    case bsSingle:
      return {3, 19};
    case bsSizeable:
      return {4, 19};
    case bsDialog:
      return {3, 19};
    case bsToolWindow:
      return {3, 16};
    case bsSizeToolWin:
      return {4, 16};
  }
  return {4, 19};
}

// ---- TControlScrollBar ----------------------------------------------------------------

void TControlScrollBar::SetIncrement(int16_t value) {
  if (value < 1)
    throw EInvalidOperation(Format("%s is not a valid scroll increment", {IntToStr(value)}));
  Increment_ = value;
}

void TControlScrollBar::SetPosition(int32_t value) { Position_ = std::clamp(value, 0, Range_); }

void TControlScrollBar::SetRange(int32_t value) {
  if (value < 0)
    throw EInvalidOperation(Format("%s is not a valid scroll range", {IntToStr(value)}));
  Range_ = value;
  Position_ = std::min(Position_, Range_);
}

void TControlScrollBar::Assign(TPersistent* source) {
  if (auto* s = dynamic_cast<TControlScrollBar*>(source)) {
    Increment_ = s->Increment_;
    Margin_ = s->Margin_;
    Range_ = s->Range_;
    Position_ = s->Position_;
    Tracking_ = s->Tracking_;
    Visible_ = s->Visible_;
    return;
  }
  TPersistent::Assign(source);
}

PUBLISH(TControlScrollBar) {
  c.Property<TScrollBarInc>("Increment", &TControlScrollBar::Increment,
                            &TControlScrollBar::SetIncrement);
  c.Property("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin);
  c.Property("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition);
  c.Property("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange);
  c.Property("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking);
  c.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible);
}

// ---- The window -----------------------------------------------------------------------

// The top-level widget of a form: the menu bar over the client area. Closing it asks the
// form; a size that the user gives it becomes the form's size.
class TCustomFormPrivate::FormWindow : public QWidget {
  // The form that last heard OnActivate (found again by its handle: it may be gone).
  static inline TComponentRef<TCustomForm> ActiveForm;

 public:
  explicit FormWindow(TCustomForm* form) : Form_(form) {}
  void Detach() { Form_ = nullptr; }
  // The height of the menu bar above the client area; none without one.
  int MenuHeight() const { return TCustomFormPrivate::Of(Form_).MenuBar ? MenuBarHeight : 0; }
  void LayOut() {
    if (!Form_) return;
    const TCustomFormPrivate& d = TCustomFormPrivate::Of(Form_);
    const int menu = MenuHeight();
    if (d.MenuBar) d.MenuBar->setGeometry(0, 0, width(), menu);
    d.Client->setGeometry(0, menu, width(), std::max(0, height() - menu));
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (Form_ && !Form_->ComponentState().Contains(csDestroying)) Form_->CloseByUser();
  }
  void resizeEvent(QResizeEvent* e) override {
    LayOut();
    // We set the model's size before the window's, so another size is the user's.
    if (!Form_ || Form_->ChangingFlags_ || !isVisible()) return;
    const int menu = MenuHeight();
    const int w = e->size().width(), h = e->size().height() - menu;
    if (w == Form_->ClientWidth() && h == Form_->ClientHeight()) return;
    TCustomForm* form = Form_;
    Guard(form, [&] { form->UserResized(w, h); });
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    // Where the window system put the window (by the frame's corner, as move() takes it):
    // our own moves come back as the model's place already, another place is the user's.
    if (!Form_ || Form_->ChangingFlags_ || !isVisible()) return;
    TCustomForm* form = Form_;
    const QPoint at = pos();
    Guard(form, [&] { form->UserMoved(at.x(), at.y()); });
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (!Form_ || Form_->Quiet()) return;
    TCustomForm* form = Form_;
    if (e->type() == QEvent::ActivationChange) {
      // Qt tells the new window first; the old one hears of its deactivation before that.
      if (isActiveWindow()) {
        TCustomForm* old = ActiveForm.Get();
        if (old && old != form) {
          ActiveForm = nullptr;
          if (!old->Quiet()) Guard(old, [&] { old->Deactivate(); });
        }
        ActiveForm = form;
        Guard(form, [&] { form->Activate(); });
      } else if (ActiveForm.Get() == form) {
        ActiveForm = nullptr;
        Guard(form, [&] { form->Deactivate(); });
      }
    } else if (e->type() == QEvent::WindowStateChange && !form->ChangingFlags_) {
      const Qt::WindowStates s = windowState();
      form->WindowState_ = s & Qt::WindowMinimized   ? wsMinimized
                           : s & Qt::WindowMaximized ? wsMaximized
                                                     : wsNormal;
    }
  }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }

 private:
  TCustomForm* Form_;
};

// ---- TCustomForm: creation ------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner, std::make_unique<TCustomFormPrivate>()) {
  TCustomFormPrivate::Of(this).Form = this;
  Visible_ = false;
  ParentFont_ = false;
  ParentColor_ = false;
  ParentShowHint_ = false;
  Color_ = clBtnFace;
  Canvas_ = new TCanvas;
  HorzScrollBar_ = new TControlScrollBar(sbHorizontal);
  VertScrollBar_ = new TControlScrollBar(sbVertical);
  // Always there, so that descriptions can write Icon.Data; a change shows on the window.
  Icon_ = new TIcon;
  Icon_->OnChange = TNotifyEvent([this](TObject*) {
    if (QWidget* w = WidgetOf(this)) w->setWindowIcon(ToQIcon(Icon_));
  });
  auto* window = new TCustomFormPrivate::FormWindow(this);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* client = new TControlWidget(window);
  client->setAutoFillBackground(true);
  client->OnPaint = [this, client](QPaintEvent* e) {
    if (OnPaint) PaintControl(this, client, e);
  };
  TControlPrivate::Of(this).Client = client;
  Width_ = 320;
  Height_ = 240;
  TControlPrivate::SetWidget(this, window);
  TControlPrivate::HookWidget(this, client);
  ApplyWindowFlags();
  if (Application) Application->AddForm(this);
}

TCustomForm::~TCustomForm() {
  TCustomFormPrivate& d = TCustomFormPrivate::Of(this);
  if (d.ModalLoop) d.ModalLoop->quit();
  if (Application) Application->RemoveForm(this);
  if (auto* window = dynamic_cast<TCustomFormPrivate::FormWindow*>(d.Widget)) window->Detach();
  static_cast<TControlWidget*>(d.Client)->OnPaint = nullptr;
  SetMenuLink(nullptr);
  delete HorzScrollBar_;
  delete VertScrollBar_;
  delete Icon_;
  delete Canvas_;
  HorzScrollBar_ = VertScrollBar_ = nullptr;
  Icon_ = nullptr;
  Canvas_ = nullptr;
  d.Form = nullptr;  // a form no more while the windowed control's part goes
}

TCustomFormPrivate& TCustomFormPrivate::Of(const TCustomForm* form) {
  return static_cast<TCustomFormPrivate&>(TControlPrivate::Of(form));
}

TFormSite* TCustomFormPrivate::OwnSite() { return Form; }


void TCustomForm::BeforeDestruction() {
  if (!DestroyRun_) {
    DestroyRun_ = true;
    // Going already while its handler runs: what it owns (timers) stays quiet meanwhile.
    SetState(csDestroying, true);
    if (Created_ && OnDestroy) Guard(this, [&] { OnDestroy(this); });
  }
  TWinControl::BeforeDestruction();
}

void TCustomForm::LoadAndCreate() {
  if (Created_) return;
  for (TClass c = ClassType(); c && c != TForm::StaticClass() && c != TCustomForm::StaticClass();
       c = c->ClassParent()) {
    if (FindFormResource(c->ClassName())) {
      ReadComponentRes(this);
      break;
    }
  }
  Created_ = true;
  RealignAll();
  TControlPrivate::SizeApplied(this);
  DoCreate();
  if (Visible_) {
    Visible_ = false;
    SetVisible(true);
  }
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  ApplyWindowFlags();
}

// ---- Geometry -------------------------------------------------------------------------

int TCustomForm::ClientWidth() const {
  return std::max(0, Width_ - 2 * FrameMetrics(BorderStyle_).Frame);
}

int TCustomForm::ClientHeight() const {
  const TFrameMetrics m = FrameMetrics(BorderStyle_);
  return std::max(0, Height_ - 2 * m.Frame - m.Caption - (Menu_ ? MenuBarHeight : 0));
}

void TCustomForm::SetClientSize(int width, int height) {
  const TFrameMetrics m = FrameMetrics(BorderStyle_);
  // Added up wide: a client size at the int limit plus the frame would overflow.
  const auto outer = [](int client, int frame) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{client} + frame, INT32_MIN, INT32_MAX));
  };
  SetBounds(Left_, Top_, outer(width, 2 * m.Frame),
            outer(height, 2 * m.Frame + m.Caption + (Menu_ ? MenuBarHeight : 0)));
}

TPoint TCustomForm::ClientOrigin() const {
  if (const QWidget* w = WidgetOf(this); w && w->isVisible())
    return FromQPoint(ClientWidgetOf(this)->mapToGlobal(QPoint(0, 0)));
  const TFrameMetrics m = FrameMetrics(BorderStyle_);
  return {Left_ + m.Frame, Top_ + m.Frame + m.Caption + (Menu_ ? MenuBarHeight : 0)};
}

void TCustomForm::BoundsChanged() { ApplyClientGeometry(); }

void TCustomForm::ApplyClientGeometry() {
  auto* window = static_cast<TCustomFormPrivate::FormWindow*>(WidgetOf(this));
  if (!window) return;
  const int menu = window->MenuHeight();
  const QSize size(std::min(ClientWidth(), kMaxShownExtent),
                   std::min(ClientHeight() + menu, kMaxShownExtent));
  const bool fixed = BorderStyle_ == bsSingle || BorderStyle_ == bsDialog ||
                     BorderStyle_ == bsToolWindow || BorderStyle_ == bsNone;
  if (fixed) {
    window->setFixedSize(size);
  } else {
    ApplyMinTrackSize(size.width(), size.height());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
  }
  window->LayOut();
  const bool placeByHand = Position_ != poDefault && Position_ != poDefaultPosOnly;
  if ((placeByHand || ShownOnce_) && (Left_ != PlacedLeft_ || Top_ != PlacedTop_)) {
    PlacedLeft_ = Left_;
    PlacedTop_ = Top_;
    window->move(Left_, Top_);
  }
}

void TCustomForm::SetMinTrackSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == MinTrackWidth_ && height == MinTrackHeight_) return;
  MinTrackWidth_ = width;
  MinTrackHeight_ = height;
  if (const QWidget* window = WidgetOf(this)) ApplyMinTrackSize(window->width(), window->height());
}

void TCustomForm::ApplyMinTrackSize(int width, int height) {
  QWidget* window = WidgetOf(this);
  const bool sizeable = BorderStyle_ == bsSizeable || BorderStyle_ == bsSizeToolWin;
  if (!window || !sizeable) return;
  // Never above the size that the window is given, which code may make smaller.
  const TFrameMetrics m = FrameMetrics(BorderStyle_);
  const QSize least(std::max(0, MinTrackWidth_ - 2 * m.Frame),
                    std::max(0, MinTrackHeight_ - 2 * m.Frame - m.Caption));
  window->setMinimumSize(least.boundedTo(QSize(width, height)));
}

void TCustomForm::UserResized(int clientWidth, int clientHeight) {
  const TFrameMetrics m = FrameMetrics(BorderStyle_);
  SetBounds(Left_, Top_, clientWidth + 2 * m.Frame,
            clientHeight + 2 * m.Frame + m.Caption + (Menu_ ? MenuBarHeight : 0));
}

void TCustomForm::UserMoved(int left, int top) {
  if (left == Left_ && top == Top_) return;
  // The window is there already: the model follows without moving it again.
  PlacedLeft_ = left;
  PlacedTop_ = top;
  SetBounds(left, top, Width_, Height_);
}

void TCustomForm::PlaceWindow() {
  if (Position_ == poScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect g = screen->geometry();
      Left_ = g.x() + (g.width() - Width_) / 2;
      Top_ = g.y() + (g.height() - Height_) / 2;
    }
  }
  ApplyClientGeometry();
}

// ---- Showing --------------------------------------------------------------------------

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

// The window system is asked not to activate it, and a platform that does all the same
// (the offscreen one) gives the activation back.
void TCustomForm::ShowInactive() {
  QWidget* window = WidgetOf(this);
  if (!window) return Show();
  const QPointer<QWidget> active = QApplication::activeWindow();
  const TComponentRef<TCustomForm> alive(this);
  window->setAttribute(Qt::WA_ShowWithoutActivating, true);
  TScopeExit restore([&] {
    if (alive) window->setAttribute(Qt::WA_ShowWithoutActivating, false);
  });
  SetVisible(true);
  if (!alive || !Visible_) return;
  RaiseWidget(window);
  if (active && active != window && active->isVisible()) active->activateWindow();
}

void TCustomForm::VisibleChanged() {}

void TCustomForm::SetVisible(bool value) {
  if (value == Visible_) return;
  QWidget* window = WidgetOf(this);
  if (Quiet() || (!Created_ && ComponentState().Contains(csLoading))) {
    Visible_ = value;  // shown once the description is read and OnCreate has run
    if (!value && window) window->hide();
    return;
  }
  if (value) {
    if (!ShownOnce_) {
      ShownOnce_ = true;
      PlaceWindow();
      Resize();
    }
    Visible_ = true;
    const TComponentRef<TCustomForm> alive(this);
    try {
      DoShow();
    } catch (...) {
      if (alive) Visible_ = false;
      throw;
    }
    if (!alive || !Visible_) return;  // OnShow destroyed or hid it
    if (WindowState_ != wsNormal) {
      ChangingFlags_ = true;
      window->setWindowState(WindowState_ == wsMinimized ? Qt::WindowMinimized
                                                         : Qt::WindowMaximized);
      ChangingFlags_ = false;
    }
    window->show();
    RaiseWidget(window);
    if (!window->testAttribute(Qt::WA_ShowWithoutActivating)) window->activateWindow();
    FocusFirst();
  } else {
    Visible_ = false;
    window->hide();
    // A modal form that code hides would keep its loop waiting unseen: end it.
    if (Modal_ && ModalResult_ == mrNone) SetModalResult(mrCancel);
    DoHide();
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

bool TCustomForm::Active() const {
  const QWidget* w = WidgetOf(this);
  return w && w->isActiveWindow();
}

bool TCustomForm::CanFocus() const {
  // A window that another one's modal loop disabled takes no focus until the loop ends.
  const QWidget* w = WidgetOf(this);
  return Visible_ && Enabled_ && (!w || w->isEnabled());
}

void TCustomForm::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  WidgetOf(this)->activateWindow();
  if (ActiveControl_ && WidgetOf(ActiveControl_)) WidgetOf(ActiveControl_)->setFocus();
}

// ---- Closing --------------------------------------------------------------------------

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

namespace {

bool AnotherFormShows(const TCustomForm* closed) {
  for (int i = 0; i < Application->FormCount(); ++i) {
    const TCustomForm* f = Application->Forms(i);
    if (f != closed && f->Visible()) return true;
  }
  return false;
}

}  // namespace

void TCustomForm::Close() {
  if (Modal_) {
    // The modal loop asks OnCloseQuery and OnClose before it ends.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      Release();
      break;
    default:
      break;
  }
  // The user cannot close a main form that is hidden: when the last window that shows
  // closes, the program ends as closing the main form would, rather than run on unseen.
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  if ((action == caHide || action == caFree) && main && Application->Running_ &&
      !Application->Terminated() && !main->Visible() && !AnotherFormShows(this))
    main->Close();
}

void TCustomForm::CloseByUser() {
  Guard(this, [&] { Close(); });
}

void TCustomForm::Release() {
  if (Released_) return;
  Released_ = true;
  QTimer::singleShot(0, qApp, [self = TComponentRef<TCustomForm>(this)] { delete self.Get(); });
}

// ---- Menu -----------------------------------------------------------------------------

void TCustomForm::SetMenu(TMainMenu* value) {
  if (value == Menu_) return;
  const int clientHeight = ClientHeight();
  SetMenuLink(value);
  MenuChanged();
  // While a description is read the client size is what it says; later the outer size stays.
  if (Quiet())
    SetClientSize(ClientWidth(), clientHeight);
  else {
    ApplyClientGeometry();
    AlignControls();
  }
}

void TCustomForm::MenuChanged() {
  auto* window = static_cast<TCustomFormPrivate::FormWindow*>(WidgetOf(this));
  QMenuBar*& bar = TCustomFormPrivate::Of(this).MenuBar;
  if (Menu_ && !bar) {
    bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    bar->setFixedHeight(MenuBarHeight);
    bar->show();
  } else if (!Menu_ && bar) {
    delete std::exchange(bar, nullptr);
  }
  MenuItemsChanged();
  window->LayOut();
}

// The menu shown hears of the form, and the form of the menu's end.
void TCustomForm::SetMenuLink(TMainMenu* value) {
  if (Menu_) {
    Menu_->RemoveForm(this);
    RemoveFreeNotification(Menu_);
  }
  Menu_ = value;
  if (value) {
    FreeNotification(value);
    value->AddForm(this);
  }
}

void TCustomForm::MenuItemsChanged() {
  QMenuBar* bar = TCustomFormPrivate::Of(this).MenuBar;
  if (!bar) return;
  bar->clear();
  if (!Menu_) return;
  TMenuItem* root = Menu_->Items();
  for (int i = 0; i < root->Count(); ++i) bar->addAction(ActionOf(root->Items(i)));
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == Menu_) {
    Menu_ = nullptr;
    if (!ComponentState().Contains(csDestroying)) MenuChanged();
  }
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomForm) {}

PUBLISH(TForm) {
  c.Property("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl);
  c.Property("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons);
  c.Property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle);
  c.Property<TCaption>("Caption", &TForm::Caption, &TForm::SetCaption);
  c.Property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight);
  c.Property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth);
  c.Publish({"Color", "Ctl3D", "Enabled", "Font", "PopupMenu", "ShowHint"});
  c.Property("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle);
  c.Property("HorzScrollBar", &TForm::HorzScrollBar, &TForm::SetHorzScrollBar);
  c.Property("Icon", &TForm::Icon, &TForm::SetIcon);
  c.Property("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview);
  c.Property("Menu", &TForm::Menu, &TForm::SetMenu);
  c.Property("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch);
  c.Property("Position", &TForm::Position, &TForm::SetPosition);
  c.Property("Scaled", &TForm::Scaled, &TForm::SetScaled);
  c.Property("VertScrollBar", &TForm::VertScrollBar, &TForm::SetVertScrollBar);
  c.Property("Visible", &TForm::Visible, &TForm::SetVisible);
  c.Property("WindowState", &TForm::WindowState, &TForm::SetWindowState);
  c.Event<TNotifyEvent>("OnActivate", &TForm::OnActivate);
  c.Publish({"OnClick", "OnDblClick", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
             "OnMouseMove", "OnMouseUp", "OnResize"});
  c.Event<TCloseEvent>("OnClose", &TForm::OnClose);
  c.Event<TCloseQueryEvent>("OnCloseQuery", &TForm::OnCloseQuery);
  c.Event<TNotifyEvent>("OnCreate", &TForm::OnCreate);
  c.Event<TNotifyEvent>("OnDeactivate", &TForm::OnDeactivate);
  c.Event<TNotifyEvent>("OnDestroy", &TForm::OnDestroy);
  c.Event<THelpEvent>("OnHelp", &TForm::OnHelp);
  c.Event<TNotifyEvent>("OnHide", &TForm::OnHide);
  c.Event<TNotifyEvent>("OnPaint", &TForm::OnPaint);
  c.Event<TNotifyEvent>("OnShow", &TForm::OnShow);
}

// The widgets behind controls, and the router: one event filter that turns Qt's mouse,
// key and context-menu events into the controls' dispatchers, inside the exception
// boundary, and keeps events away from components that are being destroyed.
#include "platform/WidgetHostQt.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/Menus.h"
#include "platform/PointerTable.h"
#include "platform/QtBridgeQt.h"

// ---- Control widgets ------------------------------------------------------------------

TControlWidget::TControlWidget(QWidget* parent) : QWidget(parent) {}

void TControlWidget::paintEvent(QPaintEvent* e) {
  if (OnPaint) OnPaint(e);
}
void TControlWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }
void TControlWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void TControlWidget::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void TControlWidget::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

// ---- The router -----------------------------------------------------------------------

class TControlPrivate::Router : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override;

  TPointerTable<TControl*> Controls;  // by widget
  std::vector<QEvent*> Resent;       // events passed on to their widget right now
  std::vector<const QObject*> Busy;  // widgets handling an event that we passed on

  static Router& Get();
  // Lets the widget handle the event first (a grid moves its cursor before OnMouseDown).
  bool PassOn(QObject* obj, QEvent* e);
  bool Mouse(TControl* c, QWidget* w, QMouseEvent* e);
  bool Key(TControl* c, QWidget* w, QKeyEvent* e);
  // The form first when it previews keys, then the control; a handler may change or
  // discard the key and the character, or destroy either.
  static void DispatchKey(TWinControl* wc, bool press, TShiftState shift, uint16_t& key, char& ch);
  bool ContextMenu(TControl* c, QContextMenuEvent* e);
  // The pop-up menu of the nearest control up the parents that has one; shown when at.
  static bool PopupFor(TControl* c, const QPoint* at);
  static void Paint(TControl* c, QWidget* w, QPaintEvent* e);
};

TControlPrivate::Router& TControlPrivate::Router::Get() {
  // Never destroyed: Qt may still ask it about widgets while the program ends.
  static Router* router = new Router;
  return *router;
}

void RouteWidget(QWidget* widget, TControl* control) {
  auto& r = TControlPrivate::Router::Get();
  TControl*& routed = r.Controls[widget];
  if (routed != control) {
    if (routed) std::erase(TControlPrivate::Of(routed).Routed, widget);
    routed = control;
    TControlPrivate::Of(control).Routed.push_back(widget);
  }
  widget->installEventFilter(&r);
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->setMouseTracking(true);
}

void UnrouteControl(const TControl* control) {
  auto& r = TControlPrivate::Router::Get();
  std::vector<const QObject*>& routed = TControlPrivate::Of(control).Routed;
  for (const QObject* widget : routed) {
    TControl* const* routedTo = r.Controls.Find(widget);
    if (!routedTo || *routedTo != control) continue;
    const_cast<QObject*>(widget)->removeEventFilter(&r);
    r.Controls.Erase(widget);
  }
  routed = {};
}

void TControlPrivate::SetWidget(TControl* c, QWidget* widget) {
  if (widget == c->Private_->Widget) return;
  c->DestroyWidget();
  c->Private_->Widget = widget;
  if (!widget) return;
  RouteWidget(widget, c);
  if (c->Parent_ && !Of(c).OwnSite()) {
    widget->setParent(ClientWidgetOf(c->Parent_));
    if (c->Is<TWinControl>()) TWinControlPrivate::ApplyTabOrder(c->Parent_);
  }
  c->BoundsChanged();
  c->VisibleChanged();
  widget->setEnabled(c->Enabled_);
  // A control that a description is creating gets its parent next: its looks wait for it,
  // and are then most often the parent's own, which need not be set at all.
  const TComponent* owner = c->Owner();
  c->Private_->LooksPending =
      !c->Parent_ && !Of(c).OwnSite() && owner && owner->ComponentState().Contains(csReading);
  if (!c->Private_->LooksPending) {
    c->ColorChanged();
    c->FontChanged();
  }
  c->ApplyCursor();
  c->ApplyHint();
}

void TControlPrivate::HookWidget(TControl* c, QWidget* inner) {
  if (inner) RouteWidget(inner, c);
}

TControl* ControlAt(const QWidget* widget) {
  const auto& map = TControlPrivate::Router::Get().Controls;
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (TControl* const* c = map.Find(w)) return *c;
    if (w->isWindow()) break;
  }
  return nullptr;
}

TControl* ControlOf(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (TControl* c = ControlAt(w)) return c->ComponentState().Contains(csDestroying) ? nullptr : c;
  return nullptr;
}

bool EventResent(const QEvent* e) {
  const std::vector<QEvent*>& resent = TControlPrivate::Router::Get().Resent;
  return std::find(resent.begin(), resent.end(), e) != resent.end();
}

bool WidgetBusy(const QWidget* widget) {
  for (const QObject* obj : TControlPrivate::Router::Get().Busy) {
    if (obj == widget) return true;
    if (obj->isWidgetType() && widget->isAncestorOf(static_cast<const QWidget*>(obj))) return true;
  }
  return false;
}

void DisposeWidget(QWidget* widget) {
  if (!widget) return;
  if (WidgetBusy(widget)) {
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
  } else {
    delete widget;
  }
}

void RaiseWidget(QWidget* widget) {
  // The offscreen platform keeps no stacking of windows, and says so on every raise.
  if (widget->isWindow() && QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  widget->raise();
}

namespace {

// The events that the router turns into the controls' own.
bool RoutedEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TControlPrivate::Router::eventFilter(QObject* obj, QEvent* e) {
  // Any other event passes with no lookup: a form of thousands of controls gets many
  // while it is built and destroyed.
  if (!RoutedEvent(e->type())) return false;
  if (EventResent(e)) return false;
  TControl* const* routed = Controls.Find(obj);
  if (!routed) return false;
  TControl* c = *routed;
  if (c->ComponentState().Contains(csDestroying)) return false;
  auto* w = static_cast<QWidget*>(obj);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return Mouse(c, w, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return Key(c, w, static_cast<QKeyEvent*>(e));
    case QEvent::ContextMenu:
      return ContextMenu(c, static_cast<QContextMenuEvent*>(e));
    default:
      return false;
  }
}

bool TControlPrivate::Router::PassOn(QObject* obj, QEvent* e) {
  QPointer<QObject> guard(obj);
  Resent.push_back(e);
  Busy.push_back(obj);
  QCoreApplication::sendEvent(obj, e);
  Busy.pop_back();
  Resent.pop_back();
  return !guard.isNull();
}

bool TControlPrivate::Router::Mouse(TControl* c, QWidget* w, QMouseEvent* e) {
  const TComponentRef<TControl> alive(c);
  if (!PassOn(w, e) || !alive) return true;
  QWidget* origin = ClientWidgetOf(c);
  if (!origin) return true;
  const QPoint global = w->mapToGlobal(e->position().toPoint());
  const QPoint p = origin->mapFromGlobal(global);
  TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
  const TMouseButton button = MouseButtonFromQt(e->button());
  const bool std = !c->ControlStyle_.Contains(csNoStdEvents);
  Busy.push_back(w);
  Guard(c, [&] {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (button == mbLeft) c->Pressed_ = true;
        if (std) c->MouseDown(button, shift, p.x(), p.y());
        break;
      case QEvent::MouseButtonDblClick:
        if (!c->ControlStyle_.Contains(csDoubleClicks)) {
          if (button == mbLeft) c->Pressed_ = true;
          if (std) c->MouseDown(button, shift, p.x(), p.y());
          break;
        }
        if (button == mbLeft) c->Pressed_ = false;
        if (button == mbLeft) c->DblClick();
        if (std && alive) c->MouseDown(button, shift.Include(ssDouble), p.x(), p.y());
        break;
      case QEvent::MouseButtonRelease: {
        const bool click = button == mbLeft && c->Pressed_ &&
                           c->ControlStyle_.Contains(csClickEvents) &&
                           PtInRect(c->ClientRect(), {p.x(), p.y()});
        if (button == mbLeft) c->Pressed_ = false;
        if (click) c->Click();
        if (std && alive) c->MouseUp(button, shift, p.x(), p.y());
        // A right click ends with the pop-up menu, whatever the window system's habit.
        if (button == mbRight && alive && PtInRect(c->ClientRect(), {p.x(), p.y()}))
          PopupFor(c, &global);
        break;
      }
      default:
        if (std) c->MouseMove(shift, p.x(), p.y());
        break;
    }
  });
  Busy.pop_back();
  e->accept();
  return true;
}

bool TControlPrivate::Router::Key(TControl* c, QWidget* w, QKeyEvent* e) {
  // Keys that a widget ignores travel on to its parents; only the focused control hears them.
  if (ControlAt(QApplication::focusWidget()) != c) return false;
  auto* wc = dynamic_cast<TWinControl*>(c);
  if (!wc) return false;
  const TComponentRef<TControl> alive(c);
  const bool press = e->type() == QEvent::KeyPress;
  const uint16_t original = KeyFromQt(e->key());
  const QString text = e->text();
  char originalChar = 0;
  if (press && text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 256)
    originalChar = static_cast<char>(text[0].unicode());
  uint16_t key = original;
  char ch = originalChar;
  bool failed = false;
  Busy.push_back(w);
  try {
    DispatchKey(wc, press, ShiftFromQt(e->modifiers()), key, ch);
  } catch (...) {
    failed = true;
    HandleCurrentException(c);
  }
  Busy.pop_back();
  if (failed || !alive) return true;
  if (original && !key) return true;     // discarded by OnKeyDown/OnKeyUp
  if (originalChar && !ch) return true;  // discarded by OnKeyPress
  if (key == original && ch == originalChar) {
    PassOn(w, e);
    return true;
  }
  // A handler changed the key or the character: the widget gets the changed one.
  const int qtKey = key != original ? QtKeyFromKey(key) : e->key();
  const QString newText =
      ch != originalChar ? QString(QChar(static_cast<unsigned char>(ch))) : text;
  QKeyEvent changed(e->type(), qtKey, e->modifiers(), newText, e->isAutoRepeat(),
                    static_cast<quint16>(e->count()));
  PassOn(w, &changed);
  e->setAccepted(changed.isAccepted());
  return true;
}

void TControlPrivate::Router::DispatchKey(TWinControl* wc, bool press, TShiftState shift, uint16_t& key,
                                 char& ch) {
  const TComponentRef<TWinControl> alive(wc);
  TWinControl* formControl = wc;  // the form, with its key dispatchers
  while (formControl->Parent()) formControl = formControl->Parent();
  const TFormSite* form = FormSiteOf(formControl);
  const TComponentRef<TWinControl> formAlive(formControl);
  const bool preview = form && formControl != wc && form->KeyPreview();
  const uint16_t original = key;
  if (key) {
    if (preview) {
      if (press)
        TWinControlPrivate::KeyDown(formControl, key, shift);
      else
        TWinControlPrivate::KeyUp(formControl, key, shift);
    }
    if (key && alive) {
      if (press)
        TWinControlPrivate::KeyDown(wc, key, shift);
      else
        TWinControlPrivate::KeyUp(wc, key, shift);
    }
  }
  if (ch && (!original || key) && alive) {
    if (preview && formAlive) TWinControlPrivate::KeyPress(formControl, ch);
    if (ch && alive) TWinControlPrivate::KeyPress(wc, ch);
  }
}

bool TControlPrivate::Router::PopupFor(TControl* c, const QPoint* at) {
  for (TControl* t = c; t; t = t->Parent()) {
    TPopupMenu* menu = t->PopupMenu();
    if (!menu || !menu->AutoPopup()) continue;
    if (at)
      Guard(t, [&] {
        menu->SetPopupComponent(t);
        menu->Popup(at->x(), at->y());
      });
    return true;
  }
  return false;
}

bool TControlPrivate::Router::ContextMenu(TControl* c, QContextMenuEvent* e) {
  // Mouse clicks show our pop-up menus at the release; the menu key shows them here. A
  // control without one up its parents keeps the widget's own menu.
  const QPoint at = e->globalPos();
  if (!PopupFor(c, e->reason() == QContextMenuEvent::Mouse ? nullptr : &at)) return false;
  e->accept();
  return true;
}

void TControlPrivate::Router::Paint(TControl* c, QWidget* w, QPaintEvent*) {
  if (c->ComponentState().Contains(csDestroying)) return;
  TCanvas* canvas = c->PaintCanvas();
  if (!canvas) return;
  QPainter painter(w);
  TCanvasBinding binding(*canvas, painter);
  GuardDeferred(c, [&] {
    canvas->Font()->Assign(c->Font());
    canvas->Brush()->SetColor(c->Color());
    c->Paint();
  });
}

void PaintControl(TControl* control, QWidget* widget, QPaintEvent* e) {
  TControlPrivate::Router::Paint(control, widget, e);
}

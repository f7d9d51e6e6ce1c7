// Picking a control with the mouse and outlining one for a moment: one event filter on
// the Qt application object.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/QtBridgeQt.h"
#include "platform/QtObjectsQt.h"
#include "platform/WidgetHostQt.h"

namespace {

// The frame over a control and its label; a child of the control's window, so that it
// is drawn with that window and never takes the mouse.
class TControlFrame : public QWidget {
 public:
  explicit TControlFrame(QWidget* window, bool labelled) : QWidget(window), Labelled_(labelled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName("QuarnelControlFrame");
  }

  // Frames the control's widget; false when it is not showing in a window.
  bool Frame(TControl* control) { return control && Frame(WidgetOf(control), control); }

  // Frames target, labelled with the component that stands for it.
  bool Frame(QWidget* target, const TComponent* component) {
    if (!target || !target->isVisible() || target->window() != parentWidget()) return false;
    const QRect bounds(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    Label_ = QString::fromStdString(component->Name() + ": " + component->ClassName());
    const QFontMetrics fm(font());
    const QSize labelSize(fm.horizontalAdvance(Label_) + 8, fm.height() + 4);
    // The label sits above the frame, or inside it where the window has no room above.
    QRect label(bounds.topLeft() - QPoint(0, labelSize.height()), labelSize);
    if (label.top() < 0) label.moveTop(bounds.top());
    const QRect all = (Labelled_ ? bounds.united(label) : bounds) & parentWidget()->rect();
    Frame_ = bounds.translated(-all.topLeft());
    LabelRect_ = label.translated(-all.topLeft());
    setGeometry(all);
    raise();
    show();
    update();
    return true;
  }

  // Goes ms milliseconds from now (again from now when asked again).
  void Expire(int ms) {
    if (!Timer_) {
      Timer_ = new QTimer(this);
      Timer_->setSingleShot(true);
      connect(Timer_, &QTimer::timeout, this, &QObject::deleteLater);
    }
    Timer_->start(ms);
  }

  static QColor Color() { return QColor(0, 120, 215); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Color(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Frame_.adjusted(1, 1, -1, -1));
    if (!Labelled_) return;
    p.fillRect(LabelRect_, Color());
    p.setPen(Qt::white);
    p.drawText(LabelRect_, Qt::AlignCenter, Label_);
  }

 private:
  bool Labelled_;
  QTimer* Timer_ = nullptr;
  QRect Frame_;
  QRect LabelRect_;
  QString Label_;
};

class TPicker : public QObject {
 public:
  struct THandler {
    const TObject* Owner;
    std::function<void(TControl*)> Pick;
    std::function<void(TComponent*)> PickQt;  // for plain Qt widgets; none ignores them
  };
  std::vector<THandler> Handlers;
  bool Picking = false;
  QPointer<TControlFrame> Frame;
  TComponentRef<TControl> Target;     // the control framed now: it may go meanwhile
  TComponentRef<TQtObject> QtTarget;  // or the plain Qt widget's stand-in
  std::map<int32_t, QPointer<TControlFrame>> Outlines;  // by the outlined control's handle
  TKeyStops KeyStops;

  TPicker() : QObject(QCoreApplication::instance()) { qApp->installEventFilter(this); }

  void Start() {
    if (Picking || Handlers.empty()) return;
    Picking = true;
    QApplication::setOverrideCursor(Qt::CrossCursor);
    Hover(QApplication::widgetAt(QCursor::pos()));
  }

  void End() {
    if (!Picking) return;
    Picking = false;
    Target = nullptr;
    QtTarget = nullptr;
    delete Frame;
    QApplication::restoreOverrideCursor();
  }

  void Hover(QWidget* w) {
    TControl* control = ControlOf(w);
    if (!control) return HoverQt(w);  // the frame stays where it was when that is none too
    if (control == Target.Get() && Frame) return;
    QtTarget = nullptr;
    if (FrameIn(WidgetOf(control)->window())->Frame(control)) Target = control;
  }

  TControlFrame* FrameIn(QWidget* window) {
    if (!Frame || Frame->parentWidget() != window) {
      delete Frame;
      Frame = new TControlFrame(window, true);
    }
    return Frame;
  }

  // Qt's own inner widgets (a spin box's line edit, a scroll area's viewport) are named
  // qt_...: the user points at the widget they are part of.
  static QWidget* Outer(QWidget* w) {
    while (w && w->parentWidget() && !w->isWindow() &&
           w->objectName().startsWith(QLatin1String("qt_")))
      w = w->parentWidget();
    return w;
  }

  TQtObject* QtStandInAt(QWidget* w) const {
    if (!w || Handlers.empty() || !Handlers.back().PickQt) return nullptr;
    w = Outer(w);
    TQtObject* standIn = FindQtStandIn(w);
    return standIn ? standIn : QtStandIn(w);
  }

  void HoverQt(QWidget* w) {
    TQtObject* standIn = QtStandInAt(w);
    if (!standIn || (standIn == QtTarget.Get() && Frame)) return;
    QWidget* target = standIn->Widget();
    if (!target) return;
    Target = nullptr;
    if (FrameIn(target->window())->Frame(target, standIn)) QtTarget = standIn;
  }

  void Pick(QWidget* w) {
    TControl* control = ControlOf(w);
    TQtObject* standIn = control ? nullptr : QtStandInAt(w);
    End();
    if ((!control && !standIn) || Handlers.empty()) return;
    const THandler handler = Handlers.back();
    try {
      if (control)
        handler.Pick(control);
      else
        handler.PickQt(standIn);
    } catch (...) {
      HandleCurrentException(control ? static_cast<TComponent*>(control) : standIn);
    }
  }

  bool eventFilter(QObject* obj, QEvent* e) override {
    if (!obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obj);
    switch (e->type()) {
      case QEvent::KeyPress:
        return Key(w, static_cast<QKeyEvent*>(e));
      case QEvent::KeyRelease:
        return Picking;
      case QEvent::MouseMove:
        if (Picking) Hover(w);
        return Picking;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::ContextMenu:
        return Picking;
      case QEvent::MouseButtonRelease:
        if (!Picking) return false;
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) Pick(w);
        return true;
      default:
        return false;
    }
  }

  bool Key(QWidget* w, QKeyEvent* e) {
    if (!KeyStops.First(e, w)) return Picking;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_C && mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        !Handlers.empty()) {
      if (Picking)
        End();
      else
        Start();
      return true;
    }
    if (!Picking) return false;
    if (e->key() == Qt::Key_Escape) End();
    return true;
  }
};

QPointer<TPicker>& PickerNow() {
  static QPointer<TPicker> picker;
  return picker;
}

// The picker is made at its first use; the questions ask PickerNow, which makes none: a
// filter installed while the application's filters run would see the event at hand twice.
TPicker* ThePicker() {
  QPointer<TPicker>& picker = PickerNow();
  if (!picker && QCoreApplication::instance()) picker = new TPicker;
  return picker;
}

// Frames widget, which component stands for, for ms milliseconds.
void Outline(QWidget* widget, const TComponent* component, int ms) {
  TPicker* p = ThePicker();
  if (!p) return;
  std::erase_if(p->Outlines, [](const auto& entry) { return !entry.second; });
  QPointer<TControlFrame>& outline = p->Outlines[component->ComponentHandle()];
  if (!outline) outline = new TControlFrame(widget->window(), false);
  if (!outline->Frame(widget, component)) {
    delete outline;
    return;
  }
  outline->Expire(ms);
}

}  // namespace

void TApplication::AddPickHandler(const TObject* owner, std::function<void(TControl*)> handler) {
  RemovePickHandler(owner);
  if (TPicker* p = ThePicker()) p->Handlers.push_back({owner, std::move(handler), nullptr});
}

void AddQtPickHandler(const TObject* owner, std::function<void(TComponent*)> handler) {
  TPicker* p = ThePicker();
  if (!p) return;
  for (TPicker::THandler& h : p->Handlers)
    if (h.Owner == owner) h.PickQt = std::move(handler);
}

TQtObject* QtPickTarget() {
  const TPicker* p = PickerNow();
  return p && p->Picking ? p->QtTarget.Get() : nullptr;
}

void OutlineQtObject(TQtObject* standIn, int ms) {
  QWidget* widget = standIn ? standIn->Widget() : nullptr;
  if (widget && widget->isVisible()) Outline(widget, standIn, ms);
}

void TApplication::RemovePickHandler(const TObject* owner) {
  TPicker* p = ThePicker();
  if (!p) return;
  std::erase_if(p->Handlers, [owner](const TPicker::THandler& h) { return h.Owner == owner; });
  if (p->Handlers.empty()) p->End();
}

void TApplication::StartPicking() {
  if (TPicker* p = ThePicker()) p->Start();
}

void TApplication::EndPicking() {
  if (TPicker* p = ThePicker()) p->End();
}

bool TApplication::Picking() const {
  const TPicker* p = PickerNow();
  return p && p->Picking;
}

TControl* TApplication::PickTarget() const {
  const TPicker* p = PickerNow();
  return p && p->Picking ? p->Target.Get() : nullptr;
}

void TApplication::OutlineControl(TControl* control, int ms) {
  if (!control || !WidgetOf(control) || !control->Showing()) return;
  Outline(WidgetOf(control), control, ms);
}

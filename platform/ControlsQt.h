// The private side of controls and forms: the widgets behind them. For the platform's own
// sources, for tests that drive widgets, and for a host that builds a control on a Qt
// widget. Like Qt's own private headers, it makes no promise to stay as it is.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/Controls.h"

class QEventLoop;
class QMenuBar;

class TControlPrivate {
 public:
  static TControlPrivate& Of(const TControl* control) { return *control->Private_; }
  // The control's caption or text, for those who describe it (screen readers).
  static String TextOf(const TControl* control) { return control->Text(); }

  // Gives control its widget (owned; the previous one is deleted). SetWidget applies
  // bounds, visibility, colour, font, cursor and hint, and routes the widget's mouse, key,
  // focus and context-menu events to the control.
  static void SetWidget(TControl* control, QWidget* widget);
  // Routes the events of an inner widget (a scroll area's viewport) to control as well.
  static void HookWidget(TControl* control, QWidget* inner);

  // The Qt objects that carry the window system's events to controls and forms. As members
  // of the private class they reach what the controls keep private.
  class Router;        // mouse, keys, context menus, painting (WidgetHost.cpp)
  class FormWindow;    // a form's top-level widget (Forms.cpp)
  class FocusTracker;  // the focus moving between widgets (Application.cpp)

  QWidget* Widget = nullptr;  // none for a plain TControl
  QWidget* Client = nullptr;  // where the children's widgets sit, when not in Widget
  // The widgets whose events the router brings to this control, so that its end unroutes
  // them without a search.
  std::vector<const QObject*> Routed;
  // A form's window: its modal loop while one runs, and its menu bar while Menu is set.
  QEventLoop* ModalLoop = nullptr;
  QMenuBar* MenuBar = nullptr;
  // A form that is a message box: screen readers hear it as an alert.
  bool Alert = false;
};

// The largest extent that a widget is given, whatever its control's bounds say: no window
// system shows more (X11 sizes are 16-bit), and a style paints a control through an image
// of its whole size, which at the bounds' limit takes gigabytes.
constexpr int kMaxShownExtent = 32767;

// The widget behind control; none for a plain TControl.
inline QWidget* WidgetOf(const TControl* control) { return TControlPrivate::Of(control).Widget; }
// The widget that the widgets of control's children sit in (a form's client area).
inline QWidget* ClientWidgetOf(const TControl* control) {
  const TControlPrivate& d = TControlPrivate::Of(control);
  return d.Client ? d.Client : d.Widget;
}
// The control that widget stands for (its widget or a hooked inner widget), looking up
// through its parents; none if none does.
TControl* ControlAt(const QWidget* widget);

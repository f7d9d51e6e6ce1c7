// Private to the platform: the widgets behind controls and the router that carries Qt's
// events to them across the exception boundary.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/ControlsQt.h"

class QEvent;
class QPaintEvent;
class QMouseEvent;

// A plain widget that holds child controls, paints its background and, when asked,
// the control's own picture. It takes the mouse events it gets, so that they stop here.
class TControlWidget : public QWidget {
 public:
  explicit TControlWidget(QWidget* parent = nullptr);
  std::function<void(QPaintEvent*)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

// Routes the events of widget to control (and remembers which control it stands for).
void RouteWidget(QWidget* widget, TControl* control);
// Forgets every widget routed to control.
void UnrouteControl(const TControl* control);
// True while the router passes e on to its widget, or the changed key it made of e: the
// event crosses the application's filters once more then.
bool EventResent(const QEvent* e);
// True while widget, or a widget inside it, is handling an event that the router passed
// on: deleting it then must wait (deleteLater).
bool WidgetBusy(const QWidget* widget);
// Deletes a control's widget now, or once its current event is over.
void DisposeWidget(QWidget* widget);
// Raises a widget among its siblings, or a window above the others (where the platform can).
void RaiseWidget(QWidget* widget);
// Paints a control that paints itself (TGraphicControl, TCustomControl, a form's OnPaint).
void PaintControl(TControl* control, QWidget* widget, QPaintEvent* e);

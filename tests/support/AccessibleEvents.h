// What the platform tells screen readers, heard in process. Qt hands events to an update
// handler only while an accessibility bridge is active, never under the offscreen
// platform: the platform's own listener hears them instead.
#pragma once

#include <QAccessible>
#include <QAccessibleEvent>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/AccessibleQt.h"
#include "platform/ControlsQt.h"

class AccessibleEvents {
 public:
  struct Heard {
    QAccessible::Event Type;
    QPointer<QObject> Object;
    int Child;
    QString Value;  // of a value change
  };

  AccessibleEvents() {
    Current() = this;
    Accessible::SetListener(&Take);
  }
  ~AccessibleEvents() {
    Accessible::SetListener(nullptr);
    Current() = nullptr;
  }
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  std::vector<Heard> Events;

  // The events of one kind told of control's widget (child -1: of the widget itself).
  std::vector<Heard> Of(const TControl* control, QAccessible::Event type) const {
    std::vector<Heard> found;
    for (const Heard& h : Events)
      if (h.Type == type && h.Object == WidgetOf(control)) found.push_back(h);
    return found;
  }
  bool Told(const TControl* control, QAccessible::Event type, int child) const {
    for (const Heard& h : Of(control, type))
      if (h.Child == child) return true;
    return false;
  }

 private:
  static AccessibleEvents*& Current() {
    static AccessibleEvents* current = nullptr;
    return current;
  }
  static void Take(QAccessibleEvent* e) {
    if (!Current()) return;
    QString value;
    if (e->type() == QAccessible::ValueChanged)
      value = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
    Current()->Events.push_back({e->type(), e->object(), e->child(), value});
  }
};

// The accessible interface of a control's widget.
inline QAccessibleInterface* InterfaceOf(const TControl* control) {
  return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

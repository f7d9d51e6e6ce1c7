// The Qt program's inspector: one hidden TQuarnel of our own, made on first use, that
// inspects stand-ins of the program's QObjects.
#include "inspector/QtInspect.h"

#include <QApplication>
#include <QWidget>

#include "inspector/PEdit.h"
#include "platform/ControlsQt.h"
#include "platform/QtObjectsQt.h"

namespace {

TQuarnel* Host = nullptr;
bool StartedHere = false;

void FreeHost() {
  delete Host;
  Host = nullptr;
  FreeQtStandIns();
}

// Also where the program never ran its own units: they end with the Qt application.
void FinishHere() {
  if (!StartedHere) return;
  StartedHere = false;
  FinishUnits();
}

[[maybe_unused]] const bool registered = RegisterUnit("QtInspect", {"PEdit"}, nullptr, FreeHost);

TQuarnel* HostInspector() {
  if (!Application) {
    StartedHere = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, FinishHere);
    qAddPostRoutine(FinishHere);
    StartUnits();
  }
  if (!Host) Host = new TQuarnel(nullptr);
  return Host;
}

}  // namespace

namespace Quarnel {

void InspectQtObject(QObject* obj) {
  if (!obj || !QCoreApplication::instance()) return;
  TQuarnel* host = HostInspector();
  TComponent* component = nullptr;
  if (obj->isWidgetType())
    for (auto* w = static_cast<QWidget*>(obj); w && !component; w = w->parentWidget())
      component = ControlAt(w);
  if (!component) component = QtStandIn(obj);
  host->Inspect(component);
  host->ShowInspector();
}

void InstallInspector(QApplication&) { HostInspector(); }

}  // namespace Quarnel

/*
 * Passes a clicked control to the inspector component and opens the inspector window; the
 * published names tie the form description to the form's fields and its click handler.
 */
#include "MainForm.h"

#include "Thermostat.h"
#include "inspector/PEdit.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"

TfrmMain* frmMain = nullptr;

void TfrmMain::InspectClick(TObject* Sender) {
  Quarnel1->Inspect(dynamic_cast<TComponent*>(Sender));
  Quarnel1->ShowInspector();
}

PUBLISH(TfrmMain) {
  c.Field("LabelState", &TfrmMain::LabelState);
  c.Field("ButtonInspect", &TfrmMain::ButtonInspect);
  c.Field("Thermostat1", &TfrmMain::Thermostat1);
  c.Field("Quarnel1", &TfrmMain::Quarnel1);
  c.Method("InspectClick", &TfrmMain::InspectClick);
}

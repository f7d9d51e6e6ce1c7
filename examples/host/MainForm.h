// The host's main form: a thermostat, the label that shows its state, and the inspector
// component, which opens its window on the thermostat when the form has loaded.
#pragma once

#include "platform/Forms.h"

class TButton;
class TLabel;
class TQuarnel;
class TThermostat;

class TfrmMain : public TForm {
  DECLARE_CLASS(TfrmMain, TForm)
 public:
  using TForm::TForm;

  // Hands the clicked control to the inspector.
  void InspectClick(TObject* Sender);

  TLabel* LabelState = nullptr;
  TButton* ButtonInspect = nullptr;
  TThermostat* Thermostat1 = nullptr;
  TQuarnel* Quarnel1 = nullptr;
};

extern TfrmMain* frmMain;

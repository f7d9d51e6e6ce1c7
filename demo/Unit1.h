// The demo's main form: a few controls that hand themselves to the inspector when they are
// clicked, a one-item menu, and a class editor of the demo's own for scroll-bar settings.
#pragma once

#include "platform/Forms.h"
#include "platform/TypInfo.h"

class TAnimate;
class TButton;
class TComboBox;
class TLabel;
class TMainMenu;
class TMenuItem;
class TQuarnel;

class TForm1 : public TForm {
  DECLARE_CLASS(TForm1, TForm)
 public:
  using TForm::TForm;

  // Shared by the form, Label1, Button1, ComboBox1 and Spyme1: inspects whichever sent it.
  void Button1Click(TObject* Sender);
  // Inspects the main menu, not the button.
  void Button2Click(TObject* Sender);
  // Registers ControlScrollBarEditor for "TControlScrollBar".
  void FormCreate(TObject* Sender);

  // Filled from the form description.
  TLabel* Label1 = nullptr;
  TQuarnel* PC1 = nullptr;
  TButton* Button1 = nullptr;
  TAnimate* Animate1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TButton* Button2 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Spyme1 = nullptr;
};

extern TForm1* Form1;

// The demo's class editor: asks for confirmation naming the edited component, and
// changes nothing whatever the answer.
void ControlScrollBarEditor(TObject* instance, PPropInfo prop);

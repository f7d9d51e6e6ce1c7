// The about box: names the inspector component and its version, and scrolls a panel of
// credits on request. Every program that contains the inspector shows it once, modally,
// when the inspector's unit starts (ShowAboutBox).
#pragma once

#include "platform/Forms.h"

class TBevel;
class TButton;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TTimer;

class TFrmAbout : public TForm {
  DECLARE_CLASS(TFrmAbout, TForm)
 public:
  using TForm::TForm;

  // Puts the credit lines at their home tops, below the panel's bottom edge.
  void FormCreate(TObject* Sender);
  // "&Ok": stops both timers; the button's modal result then closes the box.
  void Button1Click(TObject* Sender);
  // "Special thanks...": shows the credits panel and starts a run.
  void Button2Click(TObject* Sender);
  // One step of a run: every line one pixel up; pauses at the marks, ends at the end mark.
  void Timer1Timer(TObject* Sender);
  // The end of a pause.
  void Timer2Timer(TObject* Sender);

  // Filled from the form description.
  TImage* Image1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TMemo* Memo1 = nullptr;
  TPanel* Panel2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* L2 = nullptr;
  TLabel* L3 = nullptr;
  TLabel* L1 = nullptr;
  TLabel* L4 = nullptr;
  TLabel* Label6 = nullptr;
  TTimer* Timer1 = nullptr;
  TTimer* Timer2 = nullptr;

 private:
  void HomeTops();
  // A timer event for a box that was closed or is going does nothing.
  bool Live() const;
};

// The box while it exists (during ShowAboutBox), else none.
extern TFrmAbout* FrmAbout;

// Creates the box through Application->CreateForm (so that it is the main form while no
// other exists), shows it modally and destroys it; the result is ignored. Afterwards the
// first form the program creates becomes its main form.
void ShowAboutBox();

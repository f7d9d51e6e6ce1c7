// The String Editor: a dialog with a memo that edits a string list line by line, and OK
// and Cancel buttons. It has no code of its own; EditStrings drives it.
#pragma once

#include "platform/Forms.h"

class TBitBtn;
class TMemo;
class TPanel;

class TStringEditor : public TForm {
  DECLARE_CLASS(TStringEditor, TForm)
 public:
  using TForm::TForm;

  // Controls, filled by the form description.
  TPanel* Panel1 = nullptr;
  TMemo* Editor = nullptr;
  TPanel* Panel2 = nullptr;
  TBitBtn* BitBtn1 = nullptr;  // OK
  TBitBtn* BitBtn2 = nullptr;  // Cancel (answers Esc)
};

// The String Editor form while EditStrings runs; none otherwise.
extern TStringEditor* StringEditor;

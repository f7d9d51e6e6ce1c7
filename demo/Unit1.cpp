// The demo's main form and its class editor.
#include "demo/Unit1.h"

#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/ListControls.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"

TForm1* Form1 = nullptr;

void ControlScrollBarEditor(TObject* instance, PPropInfo) {
  // Only forms and scroll boxes publish scroll bars, and they are components; anything
  // else is shown without a name rather than misread.
  const auto* component = dynamic_cast<TComponent*>(instance);
  const String name = component ? component->Name() : String();
  MessageDlg("Editing ControlScrollBar of component " + name, mtConfirmation, {mbOK, mbCancel}, 0);
}

// The host may have freed the inspector component (its field is then none): clicks inspect
// nothing then.
void TForm1::Button1Click(TObject* Sender) {
  if (PC1) PC1->Inspect(dynamic_cast<TComponent*>(Sender));
}

void TForm1::Button2Click(TObject*) {
  if (PC1) PC1->Inspect(MainMenu1);
}

void TForm1::FormCreate(TObject*) {
  RegisterClassEditor("TControlScrollBar", ControlScrollBarEditor);
}

PUBLISH(TForm1) {
  c.Field("Label1", &TForm1::Label1);
  c.Field("PC1", &TForm1::PC1);
  c.Field("Button1", &TForm1::Button1);
  c.Field("Animate1", &TForm1::Animate1);
  c.Field("ComboBox1", &TForm1::ComboBox1);
  c.Field("Button2", &TForm1::Button2);
  c.Field("MainMenu1", &TForm1::MainMenu1);
  c.Field("Spyme1", &TForm1::Spyme1);
  c.Method("Button1Click", &TForm1::Button1Click);
  c.Method("Button2Click", &TForm1::Button2Click);
  c.Method("FormCreate", &TForm1::FormCreate);
}

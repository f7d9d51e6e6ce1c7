// Unit StEdit: the String Editor form's published fields and the unit's global form.

#include "editors/StEdit.h"

#include "platform/Buttons.h"
#include "platform/ExtCtrls.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"

PUBLISH(TStringEditor) {
  c.Field("Panel1", &TStringEditor::Panel1);
  c.Field("Editor", &TStringEditor::Editor);
  c.Field("Panel2", &TStringEditor::Panel2);
  c.Field("BitBtn1", &TStringEditor::BitBtn1);
  c.Field("BitBtn2", &TStringEditor::BitBtn2);
}

TStringEditor* StringEditor = nullptr;

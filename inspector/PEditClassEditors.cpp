// The class editors that the inspector brings for string lists, fonts and pictures.
// Each runs its dialog inside the write-back of the row's "..." button.

#include <memory>

#include "editors/StEdit.h"
#include "inspector/PEdit.h"
#include "platform/Accessible.h"
#include "platform/CommonDialogs.h"
#include "platform/ExtDlgs.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"

namespace {

// The object that prop holds, as a T; a property holding none, or another class, cannot
// be edited here and says so.
template <class T>
T* HeldObject(TObject* instance, PPropInfo prop, const char* expected) {
  TObject* held = GetObjectProp(instance, prop);
  if (!held) throw EConvertError(Format("Cannot edit %s: it holds no %s", {prop->Name, expected}));
  auto* object = dynamic_cast<T*>(held);
  if (!object)
    throw EConvertError(Format("Cannot edit %s: it holds a %s, not a %s",
                               {prop->Name, held->ClassName(), expected}));
  return object;
}

}  // namespace

void EditStrings(TObject* instance, PPropInfo prop) {
  TStrings* list = HeldObject<TStrings>(instance, prop, "TStrings");
  Application->CreateForm(StringEditor);
  // Freed whatever the result, and the unit's reference with it.
  const std::unique_ptr<TStringEditor> form(StringEditor);
  struct ClearRef {
    ~ClearRef() { StringEditor = nullptr; }
  } clearRef;
  form->Editor->Lines()->Assign(list);
  // The memo has no label: screen readers name it after the list it edits, as the grid's
  // own editors are named after their rows.
  SetAccessibleName(form->Editor, prop->Name);
  if (form->ShowModal() == mrOk) list->Assign(form->Editor->Lines());
}

void EditFont(TObject* instance, PPropInfo prop) {
  TFont* font = HeldObject<TFont>(instance, prop, "TFont");
  const auto dialog = std::make_unique<TFontDialog>(nullptr);
  dialog->SetFont(font);
  dialog->SetOptions(dialog->Options() + TFontDialogOptions{fdForceFontExist});
  // The property's setter copies the dialog's font, which goes with the dialog.
  if (dialog->Execute()) SetObjectProp(instance, prop, dialog->Font());
}

void EditPicture(TObject* instance, PPropInfo prop) {
  const String type = UpperCase(prop->PropType->Name);
  const bool graphic = type == "TICON" || type == "TBITMAP";
  // Checked before the dialog opens: a wrong object is refused without asking for a file.
  TGraphic* image =
      graphic ? HeldObject<TGraphic>(instance, prop, prop->PropType->Name.c_str()) : nullptr;
  TPicture* picture = graphic ? nullptr : HeldObject<TPicture>(instance, prop, "TPicture");
  const auto dialog = std::make_unique<TOpenPictureDialog>(nullptr);
  dialog->SetOptions(dialog->Options() + TOpenOptions{ofFileMustExist});
  if (type == "TICON")
    dialog->SetFilter("Icon files (*.ico)|*.ICO");
  else if (type == "TBITMAP")
    dialog->SetFilter("Bitmap files (*.bmp)|*.BMP");
  if (!dialog->Execute()) return;
  // Both keep what they held when the file does not load.
  if (image)
    image->LoadFromFile(dialog->FileName());
  else
    picture->LoadFromFile(dialog->FileName());
}

// The class editors that the inspector brings for string lists, fonts and pictures.
// Each runs its dialog inside the write-back of the row's "..." button.

#include <memory>

#include "editors/StEdit.h"
#include "inspector/PEdit.h"
#include "inspector/PEditPictures.h"
#include "platform/Accessible.h"
#include "platform/CommonDialogs.h"
#include "platform/ExtDlgs.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "platform/UnitDialog.h"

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

// Whether the instance (when it is a component) was destroyed: a dialog runs the message
// loop, in which the program may end it, and what it held went with it.
class TInstanceGuard {
 public:
  explicit TInstanceGuard(TObject* instance)
      : Component_(dynamic_cast<TComponent*>(instance)), Ref_(Component_) {}
  bool Gone() const { return Component_ && !Ref_; }

 private:
  TComponent* Component_;
  TComponentRef<TComponent> Ref_;
};

}  // namespace

void EditStrings(TObject* instance, PPropInfo prop) {
  TStrings* list = HeldObject<TStrings>(instance, prop, "TStrings");
  // Freed whatever the result, and the unit's reference with it.
  const TUnitDialog<TStringEditor> form(StringEditor);
  form->Editor->Lines()->Assign(list);
  // The memo has no label: screen readers name it after the list it edits, as the grid's
  // own editors are named after their rows.
  SetAccessibleName(form->Editor, prop->Name);
  const TInstanceGuard guard(instance);
  if (form->ShowModal() == mrOk && !guard.Gone()) list->Assign(form->Editor->Lines());
}

void EditFont(TObject* instance, PPropInfo prop) {
  TFont* font = HeldObject<TFont>(instance, prop, "TFont");
  const auto dialog = std::make_unique<TFontDialog>(nullptr);
  dialog->SetFont(font);
  dialog->SetOptions(dialog->Options() + TFontDialogOptions{fdForceFontExist});
  const TInstanceGuard guard(instance);
  // The property's setter copies the dialog's font, which goes with the dialog.
  if (dialog->Execute() && !guard.Gone()) SetObjectProp(instance, prop, dialog->Font());
}

void EditPicture(TObject* instance, PPropInfo prop) {
  const TPictureKind* kind = PictureKindFor(prop->PropType->Name);
  const bool graphic = kind && kind->Part;
  // Checked before the dialog opens: a wrong object is refused without asking for a file.
  TGraphic* image =
      graphic ? HeldObject<TGraphic>(instance, prop, prop->PropType->Name.c_str()) : nullptr;
  TPicture* picture = graphic ? nullptr : HeldObject<TPicture>(instance, prop, "TPicture");
  const auto dialog = std::make_unique<TOpenPictureDialog>(nullptr);
  dialog->SetOptions(dialog->Options() + TOpenOptions{ofFileMustExist});
  if (kind && *kind->Filter) dialog->SetFilter(kind->Filter);
  const TInstanceGuard guard(instance);
  if (!dialog->Execute() || guard.Gone()) return;
  // Both keep what they held when the file does not load.
  if (image)
    image->LoadFromFile(dialog->FileName());
  else
    picture->LoadFromFile(dialog->FileName());
}

// Unit PEdit: what the unit does when the program starts and ends. The inspector window
// and component are in the other PEdit*.cpp files and Quarnel.cpp, the built-in class
// editors in PEditClassEditors.cpp.

#include "inspector/PEdit.h"

#include "about/FrAb.h"
#include "editors/emenu.h"
#include "inspector/PEditPictures.h"
#include "model/PropUni.h"

namespace {

// Before any inspector window exists. Registered first, these stay in force for their
// type names: a lookup finds the earliest registration of a name.
void RegisterBuiltInEditors() {
  RegisterClassEditor("TStrings", EditStrings);
  RegisterClassEditor("TFont", EditFont);
  for (const TPictureKind& kind : PictureKinds) RegisterClassEditor(kind.TypeName, EditPicture);
  RegisterClassEditor("TMenuItem", EditMenu);
}

void StartPEdit() {
  RegisterBuiltInEditors();

  // Last: the box blocks until it is dismissed, and no main form exists yet.
  ShowAboutBox();
}

void FinishPEdit() {}

const bool registered = RegisterUnit("PEdit", {"PropUni", "Forms"}, StartPEdit, FinishPEdit);

}  // namespace

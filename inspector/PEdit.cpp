// Unit PEdit: the inspector window and component (PEditWindow.cpp, PEditList.cpp,
// PEditEditors.cpp, PEditLayout.cpp, Quarnel.cpp), its class editors
// (PEditClassEditors.cpp), and what the unit does when the program starts and ends.

#include "inspector/PEdit.h"

#include "about/FrAb.h"
#include "editors/emenu.h"
#include "model/PropUni.h"

namespace {

// Before any inspector window exists. Registered first, these stay in force for their
// type names: a lookup finds the earliest registration of a name.
void RegisterBuiltInEditors() {
  RegisterClassEditor("TStrings", EditStrings);
  RegisterClassEditor("TFont", EditFont);
  RegisterClassEditor("TBitMap", EditPicture);
  RegisterClassEditor("TIcon", EditPicture);
  RegisterClassEditor("TPicture", EditPicture);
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

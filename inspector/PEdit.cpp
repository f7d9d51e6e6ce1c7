// Unit PEdit: the inspector window and component (PEditWindow.cpp, PEditList.cpp,
// PEditEditors.cpp, PEditLayout.cpp, Quarnel.cpp) and what the unit does when the
// program starts and ends.

#include "inspector/PEdit.h"

#include "about/FrAb.h"
#include "model/PropUni.h"

namespace {

void StartPEdit() {
  // The built-in class editors ("TStrings", "TFont", "TBitMap", "TIcon", "TPicture",
  // "TMenuItem") are registered here, before the about box.

  // Last: the box blocks until it is dismissed, and no main form exists yet.
  ShowAboutBox();
}

void FinishPEdit() {}

const bool registered = RegisterUnit("PEdit", {"PropUni", "Forms"}, StartPEdit, FinishPEdit);

}  // namespace

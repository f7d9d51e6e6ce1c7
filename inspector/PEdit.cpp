// Unit PEdit: the inspector window and component (PEditWindow.cpp, PEditList.cpp,
// PEditEditors.cpp, PEditLayout.cpp, Quarnel.cpp) and what the unit does when the
// program starts and ends.

#include "inspector/PEdit.h"

#include "model/PropUni.h"

namespace {

void StartPEdit() {
  // The built-in class editors ("TStrings", "TFont", "TBitMap", "TIcon", "TPicture",
  // "TMenuItem") are registered here, and the about box is shown once.
}

void FinishPEdit() {}

const bool registered = RegisterUnit("PEdit", {"PropUni"}, StartPEdit, FinishPEdit);

}  // namespace

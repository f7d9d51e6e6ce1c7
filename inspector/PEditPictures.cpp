// The table of picture classes that the inspector previews and loads.
#include "inspector/PEditPictures.h"

#include <algorithm>

#include "platform/Graphics.h"

// The entry found for a type name, whatever its letter case, decides whether a held object is
// assigned to one graphic of the picture or to the whole.
const std::array<TPictureKind, 3> PictureKinds = {{
    {"TBitMap", [](TPicture* p) -> TGraphic* { return p->Bitmap(); }, "Bitmap files (*.bmp)|*.BMP"},
    {"TIcon", [](TPicture* p) -> TGraphic* { return p->Icon(); }, "Icon files (*.ico)|*.ICO"},
    {"TPicture", nullptr, ""},
}};

const TPictureKind* PictureKindFor(const String& typeName) {
  const auto kind =
      std::find_if(PictureKinds.begin(), PictureKinds.end(),
                   [&](const TPictureKind& k) { return SameText(k.TypeName, typeName); });
  // The pointer leads into the constant table: callers never free it.
  return kind == PictureKinds.end() ? nullptr : &*kind;
}

void ShowPicture(const TPictureKind& kind, TPicture* picture, TObject* held) {
  // The cast is unchecked: held must be a TPersistent or null, and null stays null.
  auto* object = static_cast<TPersistent*>(held);
  // With nothing held, Part is not called: the whole picture is assigned null, whatever the kind.
  if (!kind.Part)
    picture->Assign(object);
  else if (object)
    kind.Part(picture)->Assign(object);
  else
    picture->Assign(nullptr);
}

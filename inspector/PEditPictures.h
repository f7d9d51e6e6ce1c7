// The picture classes of the inspector: their rows show in the image preview, and their
// class editor loads them from a file. This table is the one place that names them.
#pragma once

#include <array>

#include "platform/SysUtils.h"

class TGraphic;
class TObject;
class TPicture;

struct TPictureKind {
  const char* TypeName;  // as its class editor is registered
  // Where a picture shows a held graphic of the class; none for TPicture, shown whole.
  TGraphic* (*Part)(TPicture* picture);
  // The open-picture dialog's filter; empty keeps the dialog's own.
  const char* Filter;
};

// In the order that their class editors are registered.
extern const std::array<TPictureKind, 3> PictureKinds;

// The kind of typeName, letter case ignored; none for a type that is no picture class.
const TPictureKind* PictureKindFor(const String& typeName);

// Shows held, an object of kind's class (none: nothing), in picture.
void ShowPicture(const TPictureKind& kind, TPicture* picture, TObject* held);

// The open-picture dialog: the open dialog with its picture preview on, and a filter of
// the picture formats registered at the time it is made.
#include "platform/ExtDlgs.h"

#include "platform/Published.h"

TOpenPictureDialog::TOpenPictureDialog(TComponent* owner) : TOpenDialog(owner) {
  SetFilter(GraphicFilter(TGraphic::StaticClass()));
  PicturePreview_ = true;
}

PUBLISH(TOpenPictureDialog) {}

// Dialogs beyond the common ones: choosing a picture file, with a preview of it.
#pragma once

#include "platform/CommonDialogs.h"

// An open dialog with a pane that shows the selected file as a picture. Its Filter starts
// as every registered picture format (GraphicFilter of TGraphic).
class TOpenPictureDialog : public TOpenDialog {
  DECLARE_CLASS(TOpenPictureDialog, TOpenDialog)
 public:
  explicit TOpenPictureDialog(TComponent* owner);
};

// The system clipboard, as text.
#pragma once

#include "platform/SysUtils.h"

class TClipboard {
 public:
  // The clipboard's text; empty when it holds none.
  String AsText() const;
  void SetAsText(const String& text);
};

// The application's clipboard; needs the application object.
TClipboard* Clipboard();

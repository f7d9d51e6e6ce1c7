// The kinds of in-place editor that the inspector window opens over a row of its
// Properties grid. Opening, committing and dropping a change all go through one table,
// so that what an editor offers and what is written back cannot disagree.
#pragma once

#include "inspector/PEditSession.h"

struct TFrmProperties::TEditorSession::TKind {
  // Whether the kind edits row; typeName is the row's type name in upper case.
  bool (*Serves)(const TEProperty& row, const String& typeName);
  // The control that edits the row: the window's own.
  TWinControl* (*Control)(const TFrmProperties& window);
  // Fills editor (the Control) with the row's choices and value; may change the rect that
  // it will cover.
  void (*Fill)(TFrmProperties& window, TWinControl* editor, TEProperty& row, TRect& rect);
  // The text to write for what editor holds; false when there is nothing to write.
  bool (*Read)(const TFrmProperties& window, TWinControl* editor, const TEProperty& row,
               String& value);
  // Shows the row's value in editor again.
  void (*Show)(TFrmProperties& window, TWinControl* editor, const TEProperty& row);
  // Writes when pressed, whether or not anything changed, and never by being left.
  bool Button = false;
  // The value travels as an index into the row's value names; the cell shows the name.
  bool Named = false;
};

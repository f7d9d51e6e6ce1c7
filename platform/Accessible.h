// What screen readers and other assistive technologies learn of controls beyond what the
// controls show: a name where the control shows none (or shows its value), the headers of
// a grid, and the cell that an in-place editor edits.
//
// Without these the platform already describes its controls: a grid as a table of cells,
// the current one focused and selected; a header's sections as column headers; pages as
// page tabs, the shown one selected; a status bar's panels as text; a label by its caption,
// and as the label of its FocusControl; an animation by its hint; a form as a frame, a
// modal dialog while it is shown modally, a message box as an alert that says its message;
// a read-only edit box as text that cannot be edited. Names that are captions follow the
// caption.
#pragma once

#include <cstdint>

#include "platform/Controls.h"

class TCustomGrid;
class THeaderControl;

// The name that a screen reader gives control in place of what it shows; an empty name
// gives back the control's own. A combo box, whose name is its value, is labelled with it.
void SetAccessibleName(TControl* control, const String& name);
// What a screen reader says of control after its name (what a button does).
void SetAccessibleDescription(TControl* control, const String& description);

// The sections of header name the columns of grid (fixed rows do too); none ends it.
void SetAccessibleColumnHeaders(TCustomGrid* grid, THeaderControl* header);
// The cells of column col name the rows of grid (fixed columns do too); -1 ends it.
void SetAccessibleRowHeaders(TCustomGrid* grid, int32_t col);

// editor, placed over cell (col, row) of grid, edits that cell: it is named and labelled by
// the cell that names the row (the cell itself when no column does), and the cell tells
// that editor controls it. A null grid ends it and gives editor its own name back.
void SetAccessibleEditedCell(TWinControl* editor, TCustomGrid* grid, int32_t col, int32_t row);

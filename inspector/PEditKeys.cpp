// The window from the keyboard and the wheel: Enter or F2 opens the current row's editor
// and Alt+Down its pick list, Enter in an editor commits and Escape drops the change; the
// wheel over a closed pick list scrolls the grid; cells too narrow for their text show it
// whole as a tool tip.

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "inspector/PEditSession.h"
#include "model/PropUni.h"
#include "platform/Graphics.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"

namespace {

// Pixels that a cell keeps free around its text.
constexpr int kCellMargin = 4;

}  // namespace

void TFrmProperties::GridKeyDown(TObject*, uint16_t& key, TShiftState shift) {
  const bool alt = shift.Contains(ssAlt);
  if ((key == VK_RETURN || key == VK_F2) && !alt && !shift.Contains(ssCtrl)) {
    key = 0;
    OpenEditorByKey(false);
  } else if (key == VK_DOWN && alt) {
    key = 0;
    OpenEditorByKey(true);
  }
}

void TFrmProperties::OpenEditorByKey(bool dropDown) {
  if (!GridRowProperty(PropGrid->Row())) return;
  Session_->Open(PropGrid->Row());
  TWinControl* editor = Session_->Editor();
  if (!editor || !editor->Visible()) return;
  editor->SetFocus();
  if (dropDown && editor->Is<TCustomComboBox>())
    static_cast<TCustomComboBox*>(editor)->SetDroppedDown(true);
}

void TFrmProperties::EditorKeyDown(TObject* sender, uint16_t& key, TShiftState shift) {
  if (sender != Session_->Editor() || !Session_->Property() || shift.Contains(ssAlt)) return;
  if (key == VK_RETURN) {
    key = 0;
    // The change is written now and the editor stays on its row.
    Session_->Commit();
  } else if (key == VK_ESCAPE) {
    key = 0;
    // A change is dropped first; Escape on an unchanged editor goes back to the grid.
    if (Session_->Changed())
      Session_->Cancel();
    else
      PropGrid->SetFocus();
  }
}

void TFrmProperties::PickListWheel(TObject* sender, TShiftState shift, int32_t wheelDelta,
                                   TPoint mousePos, bool& handled) {
  // A closed pick list is no place to turn values by accident: the grid scrolls instead.
  auto* combo = static_cast<TCustomComboBox*>(sender);
  if (combo->DroppedDown()) return;
  handled = true;
  PropGrid->DoMouseWheel(shift, wheelDelta, mousePos);
}

void TFrmProperties::GridMouseMove(TObject* sender, TShiftState, int x, int y) {
  if (sender == GridMeth) ShowCellHint(GridMeth, x, y);
}

void TFrmProperties::ShowCellHint(TStringGrid* grid, int x, int y) {
  int32_t col = -1, row = -1;
  grid->MouseToCell(x, y, col, row);
  String hint;
  if (col >= 0 && row >= 0 && row < grid->RowCount()) {
    const String text = grid->Cells(col, row);
    TCanvas* canvas = grid->Canvas();
    canvas->Font()->Assign(grid->Font());
    if (canvas->TextWidth(text) + kCellMargin > grid->ColWidths(col)) hint = text;
  }
  grid->SetHint(hint);
}

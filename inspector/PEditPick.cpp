// The inspector's side of pointing at things: the component chosen in the list is
// outlined on screen for a moment, and Ctrl+F opens a filter field that narrows the
// grids to the rows whose names contain its text. (Picking itself hands controls to
// TQuarnel through the application object.)

#include "inspector/PEdit.h"
#include "inspector/PEditSession.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/QtObjectsQt.h"
#include "platform/Grids.h"
#include "platform/StdCtrls.h"

void TFrmProperties::CreateFilterField() {
  // Owned by the window, but out of the description: closed, the window is laid out as
  // the description says.
  FilterEdit = new TEdit(this);
  FilterEdit->SetName("FilterEdit");
  FilterEdit->SetVisible(false);
  FilterEdit->SetAlign(alTop);
  FilterEdit->SetParent(Panel2);
  FilterEdit->OnChange = TNotifyEvent(this, &TFrmProperties::FilterEditChange);
  SetKeyPreviewHandler([this](uint16_t key, TShiftState shift) { return WindowKey(key, shift); });
}

bool TFrmProperties::WindowKey(uint16_t key, TShiftState shift) {
  if (HistoryKey(key, shift)) return true;
  if (key == 'F' && shift == TShiftState{ssCtrl}) {
    OpenFilter();
    return true;
  }
  if (key == VK_ESCAPE && shift == TShiftState{} && FilterEdit->Visible() &&
      ActiveControl() == FilterEdit) {
    CloseFilter();
    return true;
  }
  return false;
}

void TFrmProperties::OpenFilter() {
  // The keys go to the field now: an open editor is left, and keeps its change.
  Session_->CommitAndClose();
  if (!FilterEdit->Visible()) {
    // Above the page control, whatever order the two were aligned in before.
    FilterEdit->SetTop(-1);
    FilterEdit->Show();
    UpdateMinTrackSize();
  }
  FilterEdit->SetFocus();
  FilterEdit->SelectAll();
}

void TFrmProperties::CloseFilter() {
  const bool focused = ActiveControl() == FilterEdit;
  FilterEdit->SetText("");
  ApplyRowFilter("");
  FilterEdit->Hide();
  UpdateMinTrackSize();
  if (!focused) return;
  TStringGrid* grid = PageControl1->ActivePage() == TabSheet2 ? GridMeth : PropGrid;
  if (grid->Visible()) grid->SetFocus();
}

void TFrmProperties::FilterEditChange(TObject*) { ApplyRowFilter(FilterEdit->Text()); }

bool TFrmProperties::PassesRowFilter(const String& name) const {
  return RowFilter_.empty() || Pos(RowFilter_, UpperCase(name)) > 0;
}

void TFrmProperties::ApplyRowFilter(const String& text) {
  const String filter = UpperCase(text);
  if (filter == RowFilter_) return;
  RowFilter_ = filter;
  if (!Snapshot_) return;
  // The rows move: an editor still open closes as when its row scrolls out of view.
  Session_->CommitAndClose();
  GridRows_.clear();
  FillGrids();
}

void TFrmProperties::OutlineChosen(TObject* chosen) {
  if (auto* control = dynamic_cast<TControl*>(chosen)) Application->OutlineControl(control);
  if (auto* standIn = dynamic_cast<TQtObject*>(chosen)) OutlineQtObject(standIn);
}

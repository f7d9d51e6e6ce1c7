// The editor session: opening an in-place editor over a row of the Properties grid,
// closing it with or without its change, and the commit through the snapshot's
// write-back. The kinds of editor are in PEditKinds.cpp.
//
// Sections: opening and closing | committing and cancelling | following the cell

#include "inspector/PEditSession.h"

#include "inspector/PEditKinds.h"
#include "model/PropUni.h"
#include "platform/Accessible.h"
#include "platform/ComCtrls.h"
#include "platform/Grids.h"
#include "platform/StdCtrls.h"

// ---- Opening and closing -------------------------------------------------------------

TRect TFrmProperties::TEditorSession::EditorRect(int32_t row) const {
  // The editor sits on the page, the grid below a header one row high: grid coordinates
  // move down by a row. It covers the grid lines above and left of the cell too.
  const TStringGrid* grid = Window_.PropGrid;
  const TRect cell = grid->CellRect(1, row);
  const int h = grid->DefaultRowHeight();
  return Rect(cell.Left - 1, cell.Top + h - 1, cell.Right, cell.Top + 2 * h);
}

void TFrmProperties::TEditorSession::Open(int32_t row) {
  TFrmProperties& w = Window_;
  Drop();
  Editor_ = nullptr;
  Open_ = TOpenRow{.Property = w.GridRowProperty(row), .Row = row};
  if (!Open_.Property) return;
  TEProperty& property = *Open_.Property;
  const String typeName = UpperCase(property.PropInfo->PropType->Name);
  w.RefreshPreview(property, typeName);
  w.EditCombo->SetSorted(true);
  Open_.Kind = KindFor(property, typeName);
  if (!Open_.Kind) return;
  // The editor is known before it fills: the name tables are read into it (EGetStrs).
  TWinControl* editor = Editor_ = Open_.Kind->Control(w);
  // A screen reader hears the editor named by its row and as the editor of its cell.
  SetAccessibleEditedCell(editor, w.PropGrid, 1, row);
  if (Open_.Kind->Button) SetAccessibleEditedCell(w.EditorExe, w.PropGrid, 1, row);
  TRect rect = EditorRect(row);
  Open_.Kind->Fill(w, editor, property, rect);
  editor->SetBoundsRect(rect);
  editor->Show();
  editor->BringToFront();
  // Filling may have counted as a change; only what the user does from here on counts.
  Open_.Changed = false;
  CellTop_ = w.PropGrid->CellRect(1, row).Top;
}

TFrmProperties::TEditorSession::TOpenRow TFrmProperties::TEditorSession::End() {
  const TOpenRow ended = Open_;
  Open_ = TOpenRow{};
  CellTop_ = 0;
  return ended;
}

void TFrmProperties::TEditorSession::Drop() {
  // Forgotten before hiding: a focused editor hears of its exit, which must find nothing
  // open to write.
  End();
  TEdit* field = Window_.EditorExe;
  if (Editor_) {
    Editor_->Hide();
    SetAccessibleEditedCell(Editor_, nullptr, 0, 0);
  }
  if (field->Visible()) field->Hide();
  SetAccessibleEditedCell(field, nullptr, 0, 0);
}

void TFrmProperties::TEditorSession::CommitAndClose() {
  // A change that the user made is kept, as when the focus leaves the editor; the "..."
  // button is only ever pressed, never committed by leaving it.
  if (Open_.Property && Open_.Kind && !Open_.Kind->Button && Editor_->Visible()) Leave(Editor_);
  Drop();
}

void TFrmProperties::TEditorSession::Leave(TControl* control) {
  TFrmProperties& w = Window_;
  if (!control || control != Editor_) {
    if (control) control->Hide();
    if (w.EditorExe->Visible()) w.EditorExe->Hide();
    return;
  }
  // The "..." button hides as its dialog opens: its row keeps the focus, which comes back
  // there when the dialog closes, rather than going on to the next control (the component
  // list, where the next arrow key would choose another component).
  if (Open_.Kind && Open_.Kind->Button && Editor_->Focused() && w.PropGrid->CanFocus()) {
    w.PropGrid->SetFocus();
    if (control != Editor_) return;  // the move ended the session
  }
  // The editor closes now: what it was open for is taken before anything can re-enter.
  const TOpenRow ended = Open_;
  TWinControl* editor = Editor_;
  Drop();
  if (!ended.Property || !ended.Kind || !w.Snapshot_) return;
  if (!ended.Kind->Button && !ended.Changed) return;
  String value;
  if (!ended.Kind->Read(w, editor, *ended.Property, value)) return;
  Write(ended, value, true);
}

// ---- Committing and cancelling -------------------------------------------------------

bool TFrmProperties::TEditorSession::Pending() const {
  return Open_.Property && Open_.Changed && Editor_ && Editor_->Visible();
}

void TFrmProperties::TEditorSession::Commit() {
  TFrmProperties& w = Window_;
  TEProperty* row = Open_.Property;
  if (!row || !Open_.Kind || !w.Snapshot_ || !Open_.Changed) return;
  String value;
  if (!Open_.Kind->Read(w, Editor_, *row, value)) return;
  const uint64_t generation = w.Generation_;
  if (!Write(Open_, value, true)) return;
  if (generation == w.Generation_ && Open_.Property == row) Cancel();
}

void TFrmProperties::TEditorSession::Cancel() {
  if (!Open_.Property || !Open_.Kind) return;
  Open_.Kind->Show(Window_, Editor_, *Open_.Property);
  Open_.Changed = false;
}

void TFrmProperties::TEditorSession::Press() {
  if (!Open_.Property || !Open_.Kind || !Window_.Snapshot_) return;
  Write(Open_, "", false);
}

void TFrmProperties::TEditorSession::MarkChanged(const TObject* sender) {
  if (sender && sender == Editor_) Open_.Changed = true;
}

bool TFrmProperties::TEditorSession::Rewrite(TEProperty* property, int32_t row,
                                             const String& text) {
  const TKind* kind = KindFor(*property, UpperCase(property->PropInfo->PropType->Name));
  if (!kind) return false;
  Write(TOpenRow{.Kind = kind, .Property = property, .Row = row}, text, true);
  return true;
}

// Takes what is written by value: a class editor's dialog may end the session meanwhile,
// or the window with it.
bool TFrmProperties::TEditorSession::Write(const TOpenRow& open, const String& value,
                                           bool writeCell) {
  TFrmProperties& w = Window_;
  const TOpenRow target = open;
  TEProperty* row = target.Property;
  const int32_t gridRow = target.Row;
  // A class editor may run a dialog in here, and with it the message loop: the snapshot
  // is held, and nothing is stored if the rows or the window went meanwhile.
  const std::shared_ptr<TComponentProperties> snap = w.Snapshot_;
  const TComponentRef<TFrmProperties> alive(&w);
  const uint64_t generation = w.Generation_;
  String result;
  const TRecording recording = w.StartRecording(row->PropInfo);
  snap->SetPropValue(w.CurrentObject_, w.PropGrid->Cells(0, gridRow), value, row->PropInfo, result);
  if (!alive) return false;
  w.FinishRecording(recording);
  if (generation != w.Generation_) return true;
  row->ValueText = result;
  if (row->PropInfo->PropType->Kind == tkClass) w.TrackReference(row);
  if (!writeCell) return true;
  int32_t v = 0;
  w.PropGrid->SetCells(
      1, gridRow, target.Kind->Named && TryStrToInt(result, v) ? w.PickedName(row, v) : result);
  if (w.StatusRow_ == gridRow) w.ShowRowStatus(gridRow);
  if (w.CurrentObject_ && w.CurrentObject_->Is<TComponent>())
    w.RenameEntry(static_cast<TComponent*>(w.CurrentObject_));
  return true;
}

// ---- Following the cell --------------------------------------------------------------

void TFrmProperties::TEditorSession::FollowCell() {
  TFrmProperties& w = Window_;
  if (Open_.Row < 0) return;
  const bool shown = (Editor_ && Editor_->Visible()) || w.EditorExe->Visible();
  if (!shown) return;
  const TRect cell = w.PropGrid->CellRect(1, Open_.Row);
  if (cell.IsEmpty()) {
    // Its row left the view: the editor closes as if the user had left it.
    CommitAndClose();
    return;
  }
  const int dy = cell.Top - CellTop_;
  CellTop_ = cell.Top;
  for (TControl* c : {static_cast<TControl*>(Editor_), static_cast<TControl*>(w.EditorExe)})
    if (c && c->Visible()) c->SetBoundsRect(OffsetRect(c->BoundsRect(), 0, dy));
}

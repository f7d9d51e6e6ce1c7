// The in-place editors over the Properties grid: the mouse protocol that places them,
// the editor session (opened, closed), the key filter, the change mark and the commit
// through the snapshot's write-back. The kinds of editor are in PEditKinds.cpp.
//
// Sections: selection and status text | placing and closing | reference lists | typing
// and changing | committing | scrolling and hiding

#include <algorithm>

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "inspector/PEditKinds.h"
#include "inspector/PEditPictures.h"
#include "model/PropUni.h"
#include "platform/Accessible.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Graphics.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"

namespace {

TTypeKind KindOf(const TEProperty* row) { return row->PropInfo->PropType->Kind; }

}  // namespace

// ---- Selection and status text -------------------------------------------------------

void TFrmProperties::PropGridSelectCell(TObject*, int32_t col, int32_t row, bool& canSelect) {
  canSelect = col != 0;
  ShowRowStatus(row);
}

void TFrmProperties::ShowRowStatus(int32_t row) {
  const bool shown = PropGrid->Visible() && row >= 0 && row < PropGrid->RowCount();
  StatusRow_ = shown ? row : -1;
  StatusBar1->Panels()->Items(0)->SetText(
      shown ? "Property: " + PropGrid->Cells(0, row) + ", Value:" + PropGrid->Cells(1, row) : "");
}

// ---- Placing and closing -------------------------------------------------------------

void TFrmProperties::PropGridMouseDown(TObject*, TMouseButton button, TShiftState, int x, int) {
  if (button == mbLeft && x >= PropGrid->ColWidths(0)) ValuePressed_ = true;
}

void TFrmProperties::PropGridMouseMove(TObject*, TShiftState, int x, int y) {
  ShowCellHint(PropGrid, x, y);
  if (ValuePressed_ && PropGrid->Row() != Session_.Row) PlaceEditor();
}

void TFrmProperties::PropGridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ValuePressed_ = false;
  if (Session_.Editor && Session_.Editor->Visible()) Session_.Editor->SetFocus();
}

TRect TFrmProperties::EditorRect(int32_t row) const {
  // The editor sits on the page, the grid below a header one row high: grid coordinates
  // move down by a row. It covers the grid lines above and left of the cell too.
  const TRect cell = PropGrid->CellRect(1, row);
  const int h = PropGrid->DefaultRowHeight();
  return Rect(cell.Left - 1, cell.Top + h - 1, cell.Right, cell.Top + 2 * h);
}

void TFrmProperties::PlaceEditor() {
  const int32_t row = PropGrid->Row();
  CloseEditor();
  Session_ = TEditorSession{.Property = GridRowProperty(row), .Row = row};
  if (!Session_.Property) return;
  TEProperty& property = *Session_.Property;
  const String typeName = UpperCase(property.PropInfo->PropType->Name);
  RefreshPreview(property, typeName);
  EditCombo->SetSorted(true);
  Session_.Kind = KindFor(property, typeName);
  if (!Session_.Kind) return;
  // The editor is known before it fills: the name tables are read into it (EGetStrs).
  TWinControl* editor = Session_.Editor = Session_.Kind->Control(*this);
  // A screen reader hears the editor named by its row and as the editor of its cell.
  SetAccessibleEditedCell(editor, PropGrid, 1, row);
  if (Session_.Kind->Button) SetAccessibleEditedCell(EditorExe, PropGrid, 1, row);
  TRect rect = EditorRect(row);
  Session_.Kind->Fill(*this, editor, property, rect);
  editor->SetBoundsRect(rect);
  editor->Show();
  editor->BringToFront();
  // Filling may have counted as a change; only what the user does from here on counts.
  Session_.Changed = false;
  Session_.CellTop = PropGrid->CellRect(1, row).Top;
}

TFrmProperties::TEditorSession TFrmProperties::TEditorSession::End() {
  TEditorSession ended = *this;
  *this = TEditorSession{};
  Editor = ended.Editor;
  return ended;
}

TFrmProperties::TEditorSession TFrmProperties::CloseEditor() {
  // Forgotten before hiding: a focused editor hears of its exit, which must find nothing
  // open to write.
  const TEditorSession ended = Session_.End();
  if (ended.Editor) {
    ended.Editor->Hide();
    SetAccessibleEditedCell(ended.Editor, nullptr, 0, 0);
  }
  if (EditorExe->Visible()) EditorExe->Hide();
  SetAccessibleEditedCell(EditorExe, nullptr, 0, 0);
  return ended;
}

// The set list grows down from its cell; where the page ends first it opens upward from
// the cell's bottom instead, and where neither way has room it takes the page's height
// and scrolls.
TRect TFrmProperties::FitOnPage(TRect rect) const {
  const int page = TabSheet1->ClientHeight();
  if (rect.Bottom <= page) return rect;
  const int height = rect.Height();
  const int cellBottom = rect.Top + PropGrid->DefaultRowHeight() + 1;
  if (cellBottom - height >= 0) return Rect(rect.Left, cellBottom - height, rect.Right, cellBottom);
  return Rect(rect.Left, 0, rect.Right, std::min(height, page));
}

void TFrmProperties::RefreshPreview(const TEProperty& row, const String& typeName) {
  PPreview->Show();
  TObject* object = nullptr;
  if (KindOf(&row) == tkClass && CurrentObject_)
    object = GetObjectProp(CurrentObject_, row.PropInfo);
  if (const TPictureKind* kind = PictureKindFor(typeName))
    ShowPicture(*kind, PPreview->Picture(), object);
  else
    PPreview->Hide();
}

// ---- Reference lists ------------------------------------------------------------------

// The components that the property may refer to, by name: those of the inspected
// object's form that are of the property's class.
void TFrmProperties::FillReferences(const TEProperty* row) {
  TStrings* items = EditCombo->Items();
  items->Clear();
  PickHandles_.clear();
  TComponent* root = CurrentObject_ && CurrentObject_->Is<TComponent>()
                         ? ListedRoot(static_cast<TComponent*>(CurrentObject_))
                         : nullptr;
  TClass cls = GetTypeData(row->PropInfo->PropType)->ClassType;
  // The names are sorted side by side: reaching into each component at every comparison
  // leaves the cache at large forms.
  struct TFound {
    String Name;
    TComponent* Component;
  };
  std::vector<TFound> found;
  if (root) found.reserve(static_cast<size_t>(root->ComponentCount()));
  for (int i = 0; root && i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    if (c->InheritsFrom(cls) && c->Name() != "StHandle") found.push_back({c->Name(), c});
  }
  // Added in their sorted order, they need no moving when the list sorts itself.
  std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
    return CompareListText(a.Name, b.Name) < 0;
  });
  EditCombo->SetSorted(false);
  items->BeginUpdate();
  PickHandles_.reserve(found.size() + 1);
  // The empty entry first stands for no object: picking it clears the reference.
  items->AddObject("", nullptr);
  PickHandles_.emplace(nullptr, 0);
  for (const TFound& f : found) {
    items->AddObject(f.Name, f.Component);
    PickHandles_.emplace(f.Component, f.Component->ComponentHandle());
  }
  items->EndUpdate();
  EditCombo->SetSorted(true);
  EditCombo->SetItemIndex(items->IndexOfObject(row->ObjectValue));
}

void TFrmProperties::EGetStrs(const String& text) {
  if (Session_.Editor && Session_.Editor->Is<TCustomComboBox>())
    static_cast<TCustomComboBox*>(Session_.Editor)->Items()->Add(text);
}

// ---- Typing and changing -------------------------------------------------------------

void TFrmProperties::EditTextKeyPress(TObject*, char& key) {
  const TEProperty* row = Session_.Property;
  if (!row) return;
  // Control characters (Backspace, the clipboard keys) are editing, not text.
  if (static_cast<unsigned char>(key) < 32) return;
  const bool digit = key >= '0' && key <= '9';
  switch (KindOf(row)) {
    case tkInteger:
      if (key == '-' ? row->MinValue >= 0 : !digit) key = 0;
      break;
    case tkFloat:
      if (key == '.' && EditText->Text().empty())
        key = 0;
      else if (key != '-' && key != '.' && !digit)
        key = 0;
      break;
    case tkChar:
      if (digit && Pos("#", EditText->Text()) == 0) key = 0;
      break;
    default:
      // Strings are stored as typed: any character goes.
      break;
  }
}

void TFrmProperties::EditorChange(TObject* sender) {
  if (sender && sender == Session_.Editor) Session_.Changed = true;
}

// ---- Committing ----------------------------------------------------------------------

void TFrmProperties::EditorExit(TObject* sender) {
  auto* control = sender && sender->Is<TControl>() ? static_cast<TControl*>(sender) : nullptr;
  if (!control || control != Session_.Editor) {
    if (control) control->Hide();
    if (EditorExe->Visible()) EditorExe->Hide();
    return;
  }
  // The "..." button hides as its dialog opens: its row keeps the focus, which comes back
  // there when the dialog closes, rather than going on to the next control (the component
  // list, where the next arrow key would choose another component).
  if (Session_.Kind && Session_.Kind->Button && Session_.Editor->Focused() &&
      PropGrid->CanFocus()) {
    PropGrid->SetFocus();
    if (control != Session_.Editor) return;  // the move ended the session
  }
  // The editor closes now: what it was open for is taken before anything can re-enter.
  const TEditorSession ended = CloseEditor();
  if (!ended.Property || !ended.Kind || !Snapshot_) return;
  if (!ended.Kind->Button && !ended.Changed) return;
  String value;
  if (!ended.Kind->Read(*this, ended.Editor, *ended.Property, value)) return;
  Commit(ended, value, true);
}

// Takes the session by value: a class editor's dialog may end it meanwhile.
void TFrmProperties::Commit(TEditorSession session, const String& value, bool writeCell) {
  TEProperty* row = session.Property;
  const int32_t gridRow = session.Row;
  // A class editor may run a dialog in here, and with it the message loop: the snapshot
  // is held, and nothing is stored if the rows or the window went meanwhile.
  const std::shared_ptr<TComponentProperties> snap = Snapshot_;
  const TComponentRef<TFrmProperties> alive(this);
  const uint64_t generation = Generation_;
  const bool named = session.Kind->Named;
  String result;
  const TRecording recording = StartRecording(row->PropInfo);
  snap->SetPropValue(CurrentObject_, PropGrid->Cells(0, gridRow), value, row->PropInfo, result);
  if (!alive) return;
  FinishRecording(recording);
  if (generation != Generation_) return;
  row->ValueText = result;
  if (KindOf(row) == tkClass) TrackReference(row);
  if (!writeCell) return;
  int32_t v = 0;
  PropGrid->SetCells(1, gridRow, named && TryStrToInt(result, v) ? PickedName(row, v) : result);
  if (StatusRow_ == gridRow) ShowRowStatus(gridRow);
  if (CurrentObject_ && CurrentObject_->Is<TComponent>())
    RenameEntry(static_cast<TComponent*>(CurrentObject_));
}

// The name that the pick list offered for value: the record's NameProc, which a host may
// give a text of its own.
String TFrmProperties::PickedName(const TEProperty* row, int32_t value) const {
  TFilteredProp* names = row->ValueNames;
  if (value < names->LowIndex || value > names->HighIndex) return IntToStr(value);
  String name;
  names->NameProc(value, names, name);
  return name;
}

// A written reference is the row's object from now on: the pick list selects it, and the
// window hears of its end.
void TFrmProperties::TrackReference(TEProperty* row) {
  if (!CurrentObject_) return;
  TObject* object = GetObjectProp(CurrentObject_, row->PropInfo);
  row->ObjectValue = object;
  if (object && object->Is<TComponent>()) {
    auto* ref = static_cast<TComponent*>(object);
    if (Referenced_.insert(ref).second) ref->FreeNotification(this);
  }
}

void TFrmProperties::EditorExeDblClick(TObject*) {
  if (!Session_.Property || !Session_.Kind || !Snapshot_) return;
  Commit(Session_, "", false);
}

void TFrmProperties::EditorExeExit(TObject*) {
  // The focus going to the field's own button keeps both: the user is pressing it.
  if (ActiveControl() == EditButton && EditButton->Visible()) return;
  CloseEditor();
}

// ---- Scrolling and hiding ------------------------------------------------------------

void TFrmProperties::GridScrolled(TObject* sender) {
  // Whole rows are selected here: the grid never shows Value without its Name, even
  // where the Value column runs on under the vertical scroll bar.
  if (sender == GridMeth || sender == PropGrid) {
    auto* grid = static_cast<TStringGrid*>(sender);
    if (grid->LeftCol() != 0) grid->SetLeftCol(0);
  }
  if (sender != PropGrid || Session_.Row < 0) return;
  TWinControl* editor = Session_.Editor;
  const bool shown = (editor && editor->Visible()) || EditorExe->Visible();
  if (!shown) return;
  const TRect cell = PropGrid->CellRect(1, Session_.Row);
  if (cell.IsEmpty()) {
    // Its row left the view: the editor closes as if the user had left it.
    CloseEditors();
    return;
  }
  const int dy = cell.Top - Session_.CellTop;
  Session_.CellTop = cell.Top;
  for (TControl* c : {static_cast<TControl*>(editor), static_cast<TControl*>(EditorExe)})
    if (c && c->Visible()) c->SetBoundsRect(OffsetRect(c->BoundsRect(), 0, dy));
}

void TFrmProperties::CloseEditors() {
  // A change that the user made is kept, as when the focus leaves the editor; the "..."
  // button is only ever pressed, never committed by leaving it.
  if (Session_.Property && Session_.Kind && !Session_.Kind->Button && Session_.Editor->Visible())
    EditorExit(Session_.Editor);
  CloseEditor();
}

// The in-place editors over the Properties grid: the mouse protocol that places them,
// the choice and filling of the editor for a row, the key filter, the change mark and
// the commit through the snapshot's write-back.
//
// Sections: selection and status text | placing | choosing and filling | typing and
// changing | committing | scrolling and hiding

#include <algorithm>

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Graphics.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"

namespace {

constexpr int kButtonWidth = 16;

TTypeKind KindOf(const TEProperty* row) { return row->PropInfo->PropType->Kind; }

}  // namespace

// ---- Selection and status text -------------------------------------------------------

void TFrmProperties::PropGridSelectCell(TObject*, int32_t col, int32_t row, bool& canSelect) {
  canSelect = col != 0;
  StatusBar1->Panels()->Items(0)->SetText("Property: " + PropGrid->Cells(0, row) +
                                          ", Value:" + PropGrid->Cells(1, row));
}

// ---- Placing -------------------------------------------------------------------------

void TFrmProperties::PropGridMouseDown(TObject*, TMouseButton button, TShiftState, int x, int) {
  if (button == mbLeft && x >= PropGrid->ColWidths(0)) ValuePressed_ = true;
}

void TFrmProperties::PropGridMouseMove(TObject*, TShiftState, int x, int y) {
  ShowCellHint(PropGrid, x, y);
  if (ValuePressed_ && PropGrid->Row() != EditorRow_) PlaceEditor();
}

void TFrmProperties::PropGridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ValuePressed_ = false;
  if (ActiveEditor_ && ActiveEditor_->Visible()) ActiveEditor_->SetFocus();
}

TRect TFrmProperties::EditorRect(int32_t row) const {
  // The editor sits on the page, the grid below a header one row high: grid coordinates
  // move down by a row. It covers the grid lines above and left of the cell too.
  const TRect cell = PropGrid->CellRect(1, row);
  const int h = PropGrid->DefaultRowHeight();
  return Rect(cell.Left - 1, cell.Top + h - 1, cell.Right, cell.Top + 2 * h);
}

void TFrmProperties::PlaceEditor() {
  if (EditorExe->Visible()) EditorExe->Hide();
  const int32_t row = PropGrid->Row();
  TRect rect = EditorRect(row);
  EditorRow_ = row;
  OpenRow_ = row;
  EditorProperty_ = GridRowProperty(row);
  if (ActiveEditor_) {
    ActiveEditor_->Hide();
    ActiveEditor_ = nullptr;
  }
  if (!EditorProperty_) return;
  const String typeName = UpperCase(EditorProperty_->PropInfo->PropType->Name);
  RefreshPreview(typeName);
  EditCombo->SetSorted(true);
  FillEditor(typeName, rect);
  if (!ActiveEditor_) return;
  if (ActiveEditor_ == EditList) rect = FitOnPage(rect);
  ActiveEditor_->SetBoundsRect(rect);
  ActiveEditor_->Show();
  ActiveEditor_->BringToFront();
  // Filling may have counted as a change; only what the user does from here on counts.
  ActiveEditor_->SetTag(0);
  EditorCellTop_ = PropGrid->CellRect(1, row).Top;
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

void TFrmProperties::RefreshPreview(const String& typeName) {
  PPreview->Show();
  const TEProperty* row = EditorProperty_;
  TObject* object = nullptr;
  if (KindOf(row) == tkClass && CurrentObject_)
    object = GetObjectProp(CurrentObject_, row->PropInfo);
  TPicture* picture = PPreview->Picture();
  if (typeName == "TICON") {
    if (object)
      picture->Icon()->Assign(static_cast<TPersistent*>(object));
    else
      picture->Assign(nullptr);
  } else if (typeName == "TBITMAP") {
    if (object)
      picture->Bitmap()->Assign(static_cast<TPersistent*>(object));
    else
      picture->Assign(nullptr);
  } else if (typeName == "TPICTURE") {
    picture->Assign(static_cast<TPersistent*>(object));
  } else {
    PPreview->Hide();
  }
}

// ---- Choosing and filling ------------------------------------------------------------

void TFrmProperties::FillEditor(const String& typeName, TRect& rect) {
  TEProperty* row = EditorProperty_;
  const TTypeKind kind = KindOf(row);
  PTypeInfo type = row->PropInfo->PropType;

  if (row->ClassEditor) {
    // The read-only field with the "..." button at its right end.
    EditorExe->SetText(PropGrid->Cells(1, EditorRow_));
    EditorExe->SetBoundsRect(rect);
    EditorExe->Show();
    EditorExe->BringToFront();
    ActiveEditor_ = EditButton;
    rect = Rect(rect.Right - kButtonWidth, rect.Top + 1, rect.Right, rect.Bottom - 1);
    return;
  }
  if (typeName == "TCOLOR") {
    ActiveEditor_ = CColor;
    CColor->Items()->Clear();
    GetColorValues([this](const String& s) { EGetStrs(s); });
    CColor->SetItemIndex(CColor->Items()->IndexOf(row->ValueText));
    return;
  }
  if (typeName == "TCURSOR") {
    ActiveEditor_ = EditCombo;
    EditCombo->Items()->Clear();
    GetCursorValues([this](const String& s) { EGetStrs(s); });
    EditCombo->SetItemIndex(EditCombo->Items()->IndexOf(row->ValueText));
    return;
  }
  if (row->ValueNames) {
    ActiveEditor_ = EditCombo;
    TFilteredProp* names = row->ValueNames;
    EditCombo->Items()->Clear();
    EditCombo->SetSorted(false);
    for (int32_t v = names->LowIndex; v <= names->HighIndex; ++v) {
      String name;
      names->NameProc(v, names, name);
      EditCombo->Items()->Add(name);
    }
    const int64_t index = int64_t{StrToInt(row->ValueText)} - names->LowIndex;
    EditCombo->SetItemIndex(
        index >= 0 && index < EditCombo->Items()->Count() ? static_cast<int>(index) : -1);
    return;
  }
  switch (kind) {
    case tkInteger:
    case tkChar:
    case tkFloat:
    case tkString:
    case tkWChar:
    case tkLString:
    case tkWString:
      ActiveEditor_ = EditText;
      EditText->SetMaxLength(row->MaxLength);
      EditText->SetText(row->ValueText);
      return;
    default:
      break;
  }
  if (typeName == "BOOLEAN" || typeName == "WORDBOOL") {
    ActiveEditor_ = EditCombo;
    EditCombo->Items()->Clear();
    EditCombo->Items()->Add("True");
    EditCombo->Items()->Add("False");
    EditCombo->SetItemIndex(EditCombo->Items()->IndexOf(row->ValueText));
    return;
  }
  if (kind == tkSet) {
    ActiveEditor_ = EditList;
    TStrings* items = EditList->Items();
    items->Clear();
    PTypeInfo element = GetTypeData(type)->CompType;
    for (int32_t v = row->MinValue; v <= row->MaxValue; ++v) items->Add(GetEnumName(element, v));
    const auto bits = static_cast<uint32_t>(GetOrdProp(CurrentObject_, row->PropInfo));
    for (int32_t v = std::max(row->MinValue, 0); v <= std::min(row->MaxValue, 31); ++v)
      if ((bits >> v) & 1u) EditList->SetSelected(v - row->MinValue, true);
    // Tall enough for every entry: n entries and the list's border.
    rect.Bottom += EditList->ItemHeight() * row->MaxValue;
    return;
  }
  if (kind == tkEnumeration) {
    ActiveEditor_ = EditCombo;
    EditCombo->Items()->Clear();
    for (int32_t v = row->MinValue; v <= row->MaxValue; ++v)
      EditCombo->Items()->Add(GetEnumName(type, v));
    EditCombo->SetItemIndex(EditCombo->Items()->IndexOf(row->ValueText));
    return;
  }
  if (kind == tkClass) {
    ActiveEditor_ = EditCombo;
    FillReferences(row);
    return;
  }
  // Events, variants and the rest get no editor.
}

// The components that the property may refer to, by name: those of the inspected
// object's form that are of the property's class.
void TFrmProperties::FillReferences(const TEProperty* row) {
  TStrings* items = EditCombo->Items();
  items->Clear();
  PickHandles_.clear();
  TComponent* root = nullptr;
  if (CurrentObject_ && CurrentObject_->Is<TComponent>()) {
    auto* current = static_cast<TComponent*>(CurrentObject_);
    root = current->Is<TForm>() ? current : current->Owner();
  }
  TClass cls = GetTypeData(row->PropInfo->PropType)->ClassType;
  std::vector<TComponent*> found;
  for (int i = 0; root && i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    if (c->InheritsFrom(cls) && c->Name() != "StHandle") found.push_back(c);
  }
  // Added in their sorted order, they need no moving when the list sorts itself.
  std::stable_sort(found.begin(), found.end(), [](const TComponent* a, const TComponent* b) {
    return CompareListText(a->Name(), b->Name()) < 0;
  });
  EditCombo->SetSorted(false);
  items->BeginUpdate();
  // The empty entry first stands for no object: picking it clears the reference.
  items->AddObject("", nullptr);
  PickHandles_.emplace(nullptr, 0);
  for (TComponent* c : found) {
    items->AddObject(c->Name(), c);
    PickHandles_.emplace(c, c->ComponentHandle());
  }
  items->EndUpdate();
  EditCombo->SetSorted(true);
  EditCombo->SetItemIndex(items->IndexOfObject(row->ObjectValue));
}

void TFrmProperties::EGetStrs(const String& text) {
  if (ActiveEditor_ && ActiveEditor_->Is<TCustomComboBox>())
    static_cast<TCustomComboBox*>(ActiveEditor_)->Items()->Add(text);
}

// ---- Typing and changing -------------------------------------------------------------

void TFrmProperties::EditTextKeyPress(TObject*, char& key) {
  const TEProperty* row = EditorProperty_;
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
  if (sender && sender->Is<TComponent>()) static_cast<TComponent*>(sender)->SetTag(1);
}

// ---- Committing ----------------------------------------------------------------------

void TFrmProperties::EditorExit(TObject* sender) {
  auto* control = sender && sender->Is<TControl>() ? static_cast<TControl*>(sender) : nullptr;
  // The editor closes now: what it was open for is taken before anything can re-enter.
  const bool active = control && control == ActiveEditor_;
  TEProperty* row = active ? EditorProperty_ : nullptr;
  const int32_t gridRow = OpenRow_;
  if (active) {
    EditorProperty_ = nullptr;
    OpenRow_ = -1;
    EditorRow_ = -1;
  }
  if (control) control->Hide();
  if (EditorExe->Visible()) EditorExe->Hide();
  if (!row || !Snapshot_) return;
  if (control != EditButton && control->Tag() == 0) return;
  String value;
  if (!EditorValueText(row, value)) return;
  Commit(row, gridRow, value, true);
}

bool TFrmProperties::EditorValueText(const TEProperty* row, String& value) const {
  if (ActiveEditor_ == EditCombo || ActiveEditor_ == CColor) {
    auto* combo = static_cast<TCustomComboBox*>(ActiveEditor_);
    const int index = combo->ItemIndex();
    if (index < 0) return false;  // nothing picked: nothing to write
    if (row->ValueNames) {
      value = IntToStr(int64_t{row->ValueNames->LowIndex} + index);
    } else if (KindOf(row) == tkClass) {
      // The component travels as its handle, which write-back resolves only while it lives.
      const auto it = PickHandles_.find(combo->Items()->GetObject(index));
      if (it == PickHandles_.end()) return false;
      value = IntToStr(it->second);
    } else {
      value = combo->Items()->Get(index);
    }
    return true;
  }
  if (ActiveEditor_ == EditText) {
    value = EditText->Text();
    return true;
  }
  if (ActiveEditor_ == EditButton) {
    value.clear();
    return true;
  }
  if (ActiveEditor_ == EditList) {
    String text = "[";
    TStrings* items = EditList->Items();
    for (int i = 0; i < items->Count(); ++i)
      if (EditList->Selected(i)) text += items->Get(i) + ",";
    if (text.size() > 1) text.pop_back();
    value = text + "]";
    return true;
  }
  return false;
}

void TFrmProperties::Commit(TEProperty* row, int32_t gridRow, const String& value, bool writeCell) {
  // A class editor may run a dialog in here, and with it the message loop: the snapshot
  // is held, and nothing is stored if the rows or the window went meanwhile.
  const std::shared_ptr<TComponentProperties> snap = Snapshot_;
  const std::shared_ptr<bool> alive = Alive_;
  const uint64_t generation = Generation_;
  const bool named = ActiveEditor_ == EditCombo && row->ValueNames;
  String result;
  snap->SetPropValue(CurrentObject_, PropGrid->Cells(0, gridRow), value, row->PropInfo, result);
  if (!*alive || generation != Generation_) return;
  row->ValueText = result;
  if (KindOf(row) == tkClass) TrackReference(row);
  if (!writeCell) return;
  int32_t v = 0;
  PropGrid->SetCells(1, gridRow, named && TryStrToInt(result, v) ? PickedName(row, v) : result);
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
  if (!EditorProperty_ || !Snapshot_) return;
  Commit(EditorProperty_, OpenRow_, "", false);
}

void TFrmProperties::EditorExeExit(TObject*) {
  // The focus going to the field's own button keeps both: the user is pressing it.
  if (ActiveControl() == EditButton && EditButton->Visible()) return;
  EditorExe->Hide();
  if (ActiveEditor_) ActiveEditor_->Hide();
  EditorProperty_ = nullptr;
  OpenRow_ = -1;
  EditorRow_ = -1;
}

// ---- Scrolling and hiding ------------------------------------------------------------

void TFrmProperties::GridScrolled(TObject* sender) {
  // Whole rows are selected here: the grid never shows Value without its Name, even
  // where the Value column runs on under the vertical scroll bar.
  if (sender == GridMeth || sender == PropGrid) {
    auto* grid = static_cast<TStringGrid*>(sender);
    if (grid->LeftCol() != 0) grid->SetLeftCol(0);
  }
  if (sender != PropGrid || OpenRow_ < 0) return;
  const bool shown = (ActiveEditor_ && ActiveEditor_->Visible()) || EditorExe->Visible();
  if (!shown) return;
  const TRect cell = PropGrid->CellRect(1, OpenRow_);
  if (cell.IsEmpty()) {
    // Its row left the view: the editor closes as if the user had left it.
    CloseEditors();
    return;
  }
  const int dy = cell.Top - EditorCellTop_;
  EditorCellTop_ = cell.Top;
  for (TControl* c : {static_cast<TControl*>(ActiveEditor_), static_cast<TControl*>(EditorExe)})
    if (c && c->Visible()) c->SetBoundsRect(OffsetRect(c->BoundsRect(), 0, dy));
}

void TFrmProperties::CloseEditors() {
  // A change that the user made is kept, as when the focus leaves the editor; the "..."
  // button is only ever pressed, never committed by leaving it.
  if (ActiveEditor_ && ActiveEditor_ != EditButton && ActiveEditor_->Visible() && EditorProperty_)
    EditorExit(ActiveEditor_);
  if (ActiveEditor_ && ActiveEditor_->Visible()) ActiveEditor_->Hide();
  if (EditorExe->Visible()) EditorExe->Hide();
  EditorProperty_ = nullptr;
  OpenRow_ = -1;
  EditorRow_ = -1;
}

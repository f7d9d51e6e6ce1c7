// The in-place editors over the Properties grid, as the window hands them to its editor
// session (PEditSession.cpp): the mouse protocol that places them, the status text, the
// preview, the reference lists, the key filter and what a commit updates besides the row.
//
// Sections: selection and status text | placing | reference lists | typing and changing |
// committing | scrolling

#include <algorithm>

#include "controls/colorcombo.h"
#include "inspector/PEdit.h"
#include "inspector/PEditPictures.h"
#include "inspector/PEditSession.h"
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

// ---- Placing -------------------------------------------------------------------------

void TFrmProperties::PropGridMouseDown(TObject*, TMouseButton button, TShiftState, int x, int) {
  if (button == mbLeft && x >= PropGrid->ColWidths(0)) ValuePressed_ = true;
}

void TFrmProperties::PropGridMouseMove(TObject*, TShiftState, int x, int y) {
  ShowCellHint(PropGrid, x, y);
  if (ValuePressed_ && PropGrid->Row() != Session_->Row()) Session_->Open(PropGrid->Row());
}

void TFrmProperties::PropGridMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  ValuePressed_ = false;
  TWinControl* editor = Session_->Editor();
  if (editor && editor->Visible()) editor->SetFocus();
}

TWinControl* TFrmProperties::ActiveEditor() const { return Session_->Editor(); }
int32_t TFrmProperties::EditorRow() const { return Session_->Row(); }
TEProperty* TFrmProperties::EditorProperty() const { return Session_->Property(); }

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

// ---- Reference lists -----------------------------------------------------------------

// The components that the property may refer to, by name: those of the inspected
// object's form that are of the property's class.
void TFrmProperties::FillReferences(const TEProperty* row) {
  TStrings* items = EditCombo->Items();
  // Cleared inside the update: the same entries again (the list opened once more) leave
  // the widget's items as they are.
  items->BeginUpdate();
  items->Clear();
  TComponent* root = CurrentObject_ && CurrentObject_->Is<TComponent>()
                         ? ListedRoot(static_cast<TComponent*>(CurrentObject_))
                         : nullptr;
  TClass cls = GetTypeData(row->PropInfo->PropType)->ClassType;
  // The names are taken out side by side: reaching into each component at every
  // comparison leaves the cache at large forms.
  struct TFound {
    String Name;
    TComponent* Component;
    int32_t Handle;
  };
  std::vector<TFound> found;
  if (root) found.reserve(static_cast<size_t>(root->ComponentCount()));
  for (int i = 0; root && i < root->ComponentCount(); ++i) {
    TComponent* c = root->Components(i);
    if (c->InheritsFrom(cls) && c->Name() != "StHandle")
      found.push_back({c->Name(), c, c->ComponentHandle()});
  }
  SortByListText(
      found, [](const TFound& f) -> const String& { return f.Name; },
      [](const TFound&, const TFound&) { return false; });
  // Added in their sorted order, each goes to the end of the sorted list. The empty entry
  // first stands for no object: picking it clears the reference.
  EditCombo->SetSorted(true);
  items->AddObject("", nullptr);
  for (const TFound& f : found) items->AddObject(f.Name, f.Component);
  items->EndUpdate();
  // Entry k was found[k - 1]: its handle is taken from there, for the components of a
  // large form lie far apart and in another order.
  PickHandles_.resize(static_cast<size_t>(items->Count()));
  for (size_t k = 0; k < PickHandles_.size(); ++k) {
    const TObject* entry = items->GetObject(static_cast<int>(k));
    const TFound* f = k > 0 && k <= found.size() ? &found[k - 1] : nullptr;
    if (f && f->Component == entry)
      PickHandles_[k] = f->Handle;
    else
      PickHandles_[k] = entry ? static_cast<const TComponent*>(entry)->ComponentHandle() : 0;
  }
  EditCombo->SetItemIndex(items->IndexOfObject(row->ObjectValue));
}

void TFrmProperties::EGetStrs(const String& text) {
  TWinControl* editor = Session_->Editor();
  if (editor && editor->Is<TCustomComboBox>())
    static_cast<TCustomComboBox*>(editor)->Items()->Add(text);
}

// ---- Typing and changing -------------------------------------------------------------

void TFrmProperties::EditTextKeyPress(TObject*, char& key) {
  const TEProperty* row = Session_->Property();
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

void TFrmProperties::EditorChange(TObject* sender) { Session_->MarkChanged(sender); }

// ---- Committing ----------------------------------------------------------------------

void TFrmProperties::EditorExit(TObject* sender) {
  Session_->Leave(sender && sender->Is<TControl>() ? static_cast<TControl*>(sender) : nullptr);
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

void TFrmProperties::EditorExeDblClick(TObject*) { Session_->Press(); }

void TFrmProperties::EditorExeExit(TObject*) {
  // The focus going to the field's own button keeps both: the user is pressing it.
  if (ActiveControl() == EditButton && EditButton->Visible()) return;
  Session_->Drop();
}

// ---- Scrolling -----------------------------------------------------------------------

void TFrmProperties::GridScrolled(TObject* sender) {
  // Whole rows are selected here: the grid never shows Value without its Name, even
  // where the Value column runs on under the vertical scroll bar.
  if (sender == GridMeth || sender == PropGrid) {
    auto* grid = static_cast<TStringGrid*>(sender);
    if (grid->LeftCol() != 0) grid->SetLeftCol(0);
  }
  if (sender == PropGrid) Session_->FollowCell();
}

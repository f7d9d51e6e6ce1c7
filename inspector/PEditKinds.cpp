// The table of in-place editor kinds: which rows each serves, how it fills its control,
// how it reads the value back and how it shows the row's value again.

#include "inspector/PEditKinds.h"

#include <algorithm>
#include <iterator>

#include "controls/colorcombo.h"
#include "model/PropUni.h"
#include "platform/Graphics.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/StdCtrls.h"

namespace {

// Pixels at the right end of the value cell that go to the "..." button; the class editor's Fill
// narrows the rect to this width.
constexpr int kButtonWidth = 16;

TTypeKind KindOf(const TEProperty& row) { return row.PropInfo->PropType->Kind; }

// The cast is unchecked, as is the one in List below. It relies on the table pairing these
// functions with a Control of the matching type, so a new entry must not hand a combo box function
// a list or an edit field.
TCustomComboBox* Combo(TWinControl* editor) { return static_cast<TCustomComboBox*>(editor); }
TListBox* List(TWinControl* editor) { return static_cast<TListBox*>(editor); }

// ---- Pick lists of names: the entry is the value text --------------------------------

void ShowText(TFrmProperties&, TWinControl* editor, const TEProperty& row) {
  // A value text that is not among the entries gives index -1, which leaves nothing picked.
  // ReadText then reports nothing to write, so the property keeps a value that the list does not
  // offer.
  Combo(editor)->SetItemIndex(Combo(editor)->Items()->IndexOf(row.ValueText));
}

// The picked entry's text is itself the value, so the order of the entries does not matter here,
// unlike in ReadNamed. With nothing picked, value stays as the caller passed it.
bool ReadText(const TFrmProperties&, TWinControl* editor, const TEProperty&, String& value) {
  const int index = Combo(editor)->ItemIndex();
  if (index < 0) return false;  // nothing picked: nothing to write
  value = Combo(editor)->Items()->Get(index);
  return true;
}

// The colour and cursor name tables are read through the window, into the open editor.
void FillColors(TFrmProperties& w, TWinControl* editor, TEProperty& row, TRect&) {
  Combo(editor)->Items()->Clear();
  GetColorValues([&w](const String& s) { w.EGetStrs(s); });
  // Picking comes after filling, because ShowText can only find a name that is already in the
  // list. FillCursors, FillBoolean and FillEnumeration keep the same order.
  ShowText(w, editor, row);
}

void FillCursors(TFrmProperties& w, TWinControl* editor, TEProperty& row, TRect&) {
  // One combo box serves cursors, value names, Booleans, enumerations and references in turn, so
  // the entries of the row edited before must go first.
  Combo(editor)->Items()->Clear();
  GetCursorValues([&w](const String& s) { w.EGetStrs(s); });
  ShowText(w, editor, row);
}

// The two names are fixed, not taken from MinValue to MaxValue, and are spelled as
// TEditHistory::Capture spells a Boolean.
void FillBoolean(TFrmProperties& w, TWinControl* editor, TEProperty& row, TRect&) {
  TStrings* items = Combo(editor)->Items();
  items->Clear();
  items->Add("True");
  items->Add("False");
  ShowText(w, editor, row);
}

void FillEnumeration(TFrmProperties& w, TWinControl* editor, TEProperty& row, TRect&) {
  TStrings* items = Combo(editor)->Items();
  items->Clear();
  // Both ends are included: MinValue 0 and MaxValue 2 give three names.
  for (int32_t v = row.MinValue; v <= row.MaxValue; ++v)
    items->Add(GetEnumName(row.PropInfo->PropType, v));
  ShowText(w, editor, row);
}

// ---- Value names: the entry is the value less the record's LowIndex -------------------

void SelectNamed(TCustomComboBox* combo, const TEProperty& row, int64_t value) {
  // With LowIndex -1, the value 2 is entry 3. The subtraction runs in 64 bits, since the distance
  // between two 32-bit values may not fit in 32.
  const int64_t index = value - row.ValueNames->LowIndex;
  // A value outside the named range picks nothing, and ReadNamed then writes nothing.
  combo->SetItemIndex(index >= 0 && index < combo->Items()->Count() ? static_cast<int>(index) : -1);
}

void FillNamed(TFrmProperties&, TWinControl* editor, TEProperty& row, TRect&) {
  TCustomComboBox* combo = Combo(editor);
  TFilteredProp* names = row.ValueNames;
  combo->Items()->Clear();
  // An entry's position stands for its value, so the names must stay in the order they are added;
  // sorting them would make ReadNamed return the value of another name.
  combo->SetSorted(false);
  for (int32_t v = names->LowIndex; v <= names->HighIndex; ++v) {
    String name;
    names->NameProc(v, names, name);
    // The entry is added even if NameProc left the name empty: skipping one would shift the
    // positions of all the values after it.
    combo->Items()->Add(name);
  }
  SelectNamed(combo, row, StrToInt(row.ValueText));
}

bool ReadNamed(const TFrmProperties&, TWinControl* editor, const TEProperty& row, String& value) {
  const int index = Combo(editor)->ItemIndex();
  if (index < 0) return false;
  // The reverse of SelectNamed: with LowIndex -1, entry 3 is written as "2". The text is the
  // number, not the name shown.
  value = IntToStr(int64_t{row.ValueNames->LowIndex} + index);
  return true;
}

void ShowNamed(TFrmProperties&, TWinControl* editor, const TEProperty& row) {
  int32_t v = 0;
  // Text that is not a whole number clears the pick instead of raising an exception.
  if (TryStrToInt(row.ValueText, v))
    SelectNamed(Combo(editor), row, v);
  else
    Combo(editor)->SetItemIndex(-1);
}

// ---- Typed text -----------------------------------------------------------------------

bool IsTextKind(TTypeKind kind) {
  // Colours, cursors and properties with value names may have one of these kinds too; they do not
  // get the plain field because their table entries come earlier.
  switch (kind) {
    case tkInteger:
    case tkChar:
    case tkFloat:
    case tkString:
    case tkWChar:
    case tkLString:
    case tkWString:
      return true;
    default:
      return false;
  }
}

void FillTyped(TFrmProperties&, TWinControl* editor, TEProperty& row, TRect&) {
  // The edit field is shared by the typed rows, so the limit is set for each row; otherwise the
  // one from the row before would stay.
  static_cast<TEdit*>(editor)->SetMaxLength(row.MaxLength);
  static_cast<TEdit*>(editor)->SetText(row.ValueText);
}

// Empty text counts as a value to write, and nothing is checked here: whether the text suits the
// property's type is left to the write-back.
bool ReadTyped(const TFrmProperties&, TWinControl* editor, const TEProperty&, String& value) {
  value = static_cast<TEdit*>(editor)->Text();
  return true;
}

void ShowTyped(TFrmProperties&, TWinControl* editor, const TEProperty& row) {
  static_cast<TEdit*>(editor)->SetText(row.ValueText);
  static_cast<TEdit*>(editor)->SelectAll();
}

// ---- Sets: a list of the element type's members, the held ones selected ---------------

void SelectMembers(TListBox* list, const TEProperty& row, TPersistent* object) {
  // Without an object there are no bits to read, and the selection stays as it is.
  if (!object) return;
  const auto bits = static_cast<uint32_t>(GetOrdProp(object, row.PropInfo));
  for (int i = 0; i < list->Items()->Count(); ++i) {
    // Entry i stands for element MinValue + i, the order in which the set's Fill adds the names.
    // With MinValue 0, bits of 5 select entries 0 and 2. The range check keeps the shift within
    // the 32 bits, as a wider one is undefined.
    const int32_t v = row.MinValue + i;
    list->SetSelected(i, v >= 0 && v <= 31 && ((bits >> v) & 1u));
  }
}

// "[a,b]": the selected members, in the list's order.
bool ReadMembers(const TFrmProperties&, TWinControl* editor, const TEProperty&, String& value) {
  String text = "[";
  const TStrings* items = List(editor)->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (List(editor)->Selected(i)) text += items->Get(i) + ",";
  // Drops the comma after the last name: "[a,c," becomes "[a,c]". With nothing selected the text
  // is only "[", which must stay to give the empty set "[]".
  if (text.size() > 1) text.pop_back();
  value = text + "]";
  return true;
}

}  // namespace

// Earlier entries win: a class editor, the colour and cursor lists and value names come
// before the rules by kind. Events, variants and the rest get no editor.
const TFrmProperties::TEditorSession::TKind TFrmProperties::TEditorSession::Kinds[] = {
    // A class editor: the read-only field with the "..." button at its right end.
    {.Serves = [](const TEProperty& row, const String&) { return row.ClassEditor != nullptr; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditButton; },
     .Fill =
         [](TFrmProperties& w, TWinControl*, TEProperty&, TRect& rect) {
           w.EditorExe->SetText(w.PropGrid->Cells(1, w.Session_->Row()));
           // The field takes the whole cell, so this must come before rect is cut down to the
           // button.
           w.EditorExe->SetBoundsRect(rect);
           w.EditorExe->Show();
           w.EditorExe->BringToFront();
           // What the caller gets back is the button's place: a cell from 100 to 200 across leaves
           // 184 to 200, one pixel in from the top and bottom.
           rect = Rect(rect.Right - kButtonWidth, rect.Top + 1, rect.Right, rect.Bottom - 1);
         },
     .Read =
         [](const TFrmProperties&, TWinControl*, const TEProperty&, String& value) {
           // The button holds no text, yet the result is true, because false would mean that there
           // is nothing to write and a press would be lost.
           value.clear();
           return true;
         },
     .Show = [](TFrmProperties&, TWinControl*, const TEProperty&) {},
     .Button = true},
    {.Serves = [](const TEProperty&, const String& type) { return type == "TCOLOR"; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.CColor; },
     .Fill = FillColors,
     .Read = ReadText,
     .Show = ShowText},
    {.Serves = [](const TEProperty&, const String& type) { return type == "TCURSOR"; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditCombo; },
     .Fill = FillCursors,
     .Read = ReadText,
     .Show = ShowText},
    // Names that a host registered for the property's values.
    {.Serves = [](const TEProperty& row, const String&) { return row.ValueNames != nullptr; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditCombo; },
     .Fill = FillNamed,
     .Read = ReadNamed,
     .Show = ShowNamed,
     .Named = true},
    {.Serves = [](const TEProperty& row, const String&) { return IsTextKind(KindOf(row)); },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditText; },
     .Fill = FillTyped,
     .Read = ReadTyped,
     .Show = ShowTyped},
    {.Serves = [](const TEProperty&,
                  const String& type) { return type == "BOOLEAN" || type == "WORDBOOL"; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditCombo; },
     .Fill = FillBoolean,
     .Read = ReadText,
     .Show = ShowText},
    {.Serves = [](const TEProperty& row, const String&) { return KindOf(row) == tkSet; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditList; },
     .Fill =
         [](TFrmProperties& w, TWinControl* editor, TEProperty& row, TRect& rect) {
           TStrings* items = List(editor)->Items();
           items->Clear();
           // The names belong to the set's element type, not to the set type itself.
           const PTypeInfo element = GetTypeData(row.PropInfo->PropType)->CompType;
           for (int32_t v = row.MinValue; v <= row.MaxValue; ++v)
             items->Add(GetEnumName(element, v));
           // The members are selected from the object's current bits once the entries exist, since
           // SelectMembers goes by their count.
           SelectMembers(List(editor), row, w.CurrentObject_);
           // Tall enough for every entry: n entries and the list's border.
           rect.Bottom += List(editor)->ItemHeight() * row.MaxValue;
           rect = w.FitOnPage(rect);
         },
     .Read = ReadMembers,
     .Show = [](TFrmProperties& w, TWinControl* editor,
                const TEProperty& row) { SelectMembers(List(editor), row, w.CurrentObject_); }},
    {.Serves = [](const TEProperty& row, const String&) { return KindOf(row) == tkEnumeration; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditCombo; },
     .Fill = FillEnumeration,
     .Read = ReadText,
     .Show = ShowText},
    // A reference: the components of the form that the property can hold.
    {.Serves = [](const TEProperty& row, const String&) { return KindOf(row) == tkClass; },
     .Control = [](const TFrmProperties& w) -> TWinControl* { return w.EditCombo; },
     .Fill = [](TFrmProperties& w, TWinControl*, TEProperty& row,
                TRect&) { w.FillReferences(&row); },
     .Read =
         [](const TFrmProperties& w, TWinControl* editor, const TEProperty&, String& value) {
           const int index = Combo(editor)->ItemIndex();
           if (index < 0) return false;
           // The component travels as its handle, which write-back resolves only while it
           // lives.
           if (static_cast<size_t>(index) >= w.PickHandles_.size()) return false;
           // PickHandles_ runs parallel to the entries, so both must keep the same order.
           // TEditHistory::Capture keeps a reference in the same form, as the handle's number.
           value = IntToStr(w.PickHandles_[static_cast<size_t>(index)]);
           return true;
         },
     .Show =
         [](TFrmProperties&, TWinControl* editor, const TEProperty& row) {
           // The entry is found by the component it carries, not by its text.
           Combo(editor)->SetItemIndex(Combo(editor)->Items()->IndexOfObject(row.ObjectValue));
         }},
};

// Returns the first entry that serves the row, or null when the row gets no editor. typeName must
// be in upper case, as the entries compare it exactly. A TColor property of integer kind meets the
// "TCOLOR" entry before the typed text one, and a Boolean is taken before the general enumeration
// entry. The result points into the static table, so the caller does not own it.
const TFrmProperties::TEditorSession::TKind* TFrmProperties::TEditorSession::KindFor(
    const TEProperty& row, const String& typeName) {
  const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                 [&](const TKind& k) { return k.Serves(row, typeName); });
  return kind == std::end(Kinds) ? nullptr : &*kind;
}

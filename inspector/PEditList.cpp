// The component list and the two grids: which components are listed, which rows are
// shown and what each row's Value cell says.

#include <algorithm>
#include <iterator>

#include "inspector/PEdit.h"
#include "inspector/PEditSession.h"
#include "model/PropUni.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/QtObjectsQt.h"
#include "platform/StdCtrls.h"

namespace {

// An entry of the component list, "Name: Class". Names are identifiers, whose letters,
// digits and underscores all sort after the colon: ordering by name, then class, is the
// order of the texts, and no text is made until the entry is added.
struct TEntry {
  String Name;
  const String* Class;
  TComponent* Component;
};

// The entries of root and its components that the filter (if any) lets through.
std::vector<TEntry> ListedEntries(TComponent* root, TFilterComponentProc filter) {
  std::vector<TEntry> entries;
  auto offer = [&](TComponent* c) {
    bool hide = false;
    if (filter) filter(c, hide);
    if (!hide) entries.push_back({c->Name(), &c->ClassName(), c});
  };
  if (root) {
    entries.reserve(static_cast<size_t>(root->ComponentCount()) + 1);
    offer(root);
    for (int i = 0; i < root->ComponentCount(); ++i) offer(root->Components(i));
  }
  return entries;
}

// Makes listed (sorted by address) the components of shown, in the list's order, and
// links window to those newly listed; lastShown keeps shown. The same components listed
// again (shown as lastShown) have their links already.
void LinkListed(TComponent* window, std::vector<TComponent*>&& shown,
                std::vector<TComponent*>& listed, std::vector<TComponent*>& lastShown) {
  if (shown == lastShown) return;
  std::vector<TComponent*> now = shown;
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  // Only the newly listed need a link: the others have one from before.
  std::vector<TComponent*> added;
  std::set_difference(now.begin(), now.end(), listed.begin(), listed.end(),
                      std::back_inserter(added));
  for (TComponent* c : added) c->FreeNotification(window);
  listed = std::move(now);
  lastShown = std::move(shown);
}

// A grid shows `rows` rows, and only while it has any.
void ShowRows(TStringGrid* grid, int32_t rows) {
  grid->SetRowCount(rows);
  grid->SetVisible(rows != 0);
  if (rows == 0) {
    // The one row the grid keeps must not show the previous object's texts.
    grid->SetCells(0, 0, "");
    grid->SetCells(1, 0, "");
  }
}

}  // namespace

TComponent* TFrmProperties::ListedRoot(TComponent* component) {
  if (!component) return nullptr;
  return component->Is<TForm>() || IsQtRoot(component) ? component : component->Owner();
}

void TFrmProperties::SetComponent(TComponent* component) {
  TComponent* root = ListedRoot(component);
  if (root != Root_) {
    Root_ = root;
    // Hearing of the root's end lets the whole list go at once.
    if (root) root->FreeNotification(this);
  }

  std::vector<TEntry> entries = ListedEntries(root, OnFilterComponent);
  // Added in order, each entry goes to the end of the sorted list.
  SortByListText(
      entries, [](const TEntry& e) -> const String& { return e.Name; },
      [](const TEntry& a, const TEntry& b) { return CompareListText(*a.Class, *b.Class) < 0; });

  // Inside one update, the same entries again leave the widget's items as they are.
  TStrings* items = ListComp->Items();
  items->BeginUpdate();
  items->Clear();
  ListComp->SetSorted(true);
  int selected = -1;
  String text;
  std::vector<TComponent*> shown;
  shown.reserve(entries.size());
  for (const TEntry& e : entries) {
    text.assign(e.Name).append(": ").append(*e.Class);
    const int index = items->AddObject(text, e.Component);
    if (selected < 0 && e.Component == component) selected = index;
    shown.push_back(e.Component);
  }
  items->EndUpdate();
  LinkListed(this, std::move(shown), Listed_, Shown_);
  if (selected >= 0 && items->GetObject(selected) != component)
    selected = items->IndexOfObject(component);
  ListComp->SetItemIndex(selected);
  ListCompChange(this);
  if (TWinControl* editor = Session_->Editor(); editor && editor->Visible()) editor->Hide();
}

void TFrmProperties::ListCompChange(TObject* sender) {
  DropSnapshot();
  const int index = ListComp->ItemIndex();
  TObject* object = index >= 0 ? ListComp->Items()->GetObject(index) : nullptr;
  if (!object || !object->Is<TPersistent>()) {
    ShowRows(PropGrid, 0);
    ShowRows(GridMeth, 0);
    ShowRowStatus(-1);
    return;
  }
  Snapshot_ = std::make_shared<TComponentProperties>(object);
  CurrentObject_ = static_cast<TPersistent*>(object);
  // Another component starts at its first row, scrolled to the top.
  for (TStringGrid* grid : {PropGrid, GridMeth}) {
    grid->SetRow(0);
    grid->SetTopRow(0);
  }
  FillGrids();
  if (sender == ListComp) OutlineChosen(object);
}

void TFrmProperties::DropSnapshot() {
  // Whatever an open editor holds belongs to the rows that go now: it is never written.
  Session_->Drop();
  ++Generation_;
  Snapshot_.reset();
  CurrentObject_ = nullptr;
  GridRows_.clear();
  Referenced_.clear();
}

void TFrmProperties::FillGrids() {
  TComponentProperties& snap = *Snapshot_;
  int32_t count = 0;
  for (int32_t i = 0; i < snap.PropCount; ++i) {
    auto* row = static_cast<TEProperty*>(snap.PropList->GetObject(i));
    String name = snap.PropList->Get(i);
    String value = row->ValueText;
    bool hide = false;
    if (OnFilterProperty) OnFilterProperty(name, value, CurrentObject_, row->PropInfo, hide);
    if (hide || !PassesRowFilter(name)) continue;
    PropGrid->SetCells(0, count, name);
    PropGrid->SetCells(1, count, DisplayedValue(row, value));
    GridRows_.push_back(row);
    ++count;
    if (row->ObjectValue && row->ObjectValue->Is<TComponent>()) {
      auto* ref = static_cast<TComponent*>(row->ObjectValue);
      if (Referenced_.insert(ref).second) ref->FreeNotification(this);
    }
  }
  ShowRows(PropGrid, count);
  // The Value column is the current one, which the arrow keys need: the grid asks before
  // a row becomes current, and Name cells are never allowed.
  if (PropGrid->Col() != 1) PropGrid->SetCol(1);

  int32_t events = 0;
  for (int32_t j = 0; j < snap.EventCount; ++j) {
    const auto* row = static_cast<const TEProperty*>(snap.EventList->GetObject(j));
    if (!PassesRowFilter(snap.EventList->Get(j))) continue;
    GridMeth->SetCells(0, events, snap.EventList->Get(j));
    GridMeth->SetCells(1, events, row->ValueText);
    ++events;
  }
  ShowRows(GridMeth, events);
  // More or fewer rows may show or hide the scroll bar.
  FitPage(H1, PropGrid);
  FitPage(H2, GridMeth);
  // The rows changed under the status text: it tells of the current one.
  ShowRowStatus(PropGrid->Row());
}

String TFrmProperties::DisplayedValue(const TEProperty* row, const String& value) const {
  if (row->ValueNames) {
    int32_t v = 0;
    // A hook may have put anything here; what is no number is shown as it stands.
    return TryStrToInt(value, v) ? ValueName(row, v) : value;
  }
  const PPropInfo info = row->PropInfo;
  if (info && info->PropType->Kind == tkClass && row->ObjectValue &&
      row->ObjectValue->Is<TComponent>() && Pos("Menu", info->Name) > 0)
    return static_cast<const TComponent*>(row->ObjectValue)->Name();
  return value;
}

String TFrmProperties::ValueName(const TEProperty* row, int32_t value) const {
  TFilteredProp* names = row->ValueNames;
  // Only LowIndex..HighIndex have names; anything else is shown as the number it is.
  if (value < names->LowIndex || value > names->HighIndex) return IntToStr(value);
  if (names->Names) return names->Names[value];
  String name;
  names->NameProc(value, names, name);
  return name;
}

// A write may have renamed the component: its entry follows, in its sorted place.
void TFrmProperties::RenameEntry(TComponent* component) {
  TStrings* items = ListComp->Items();
  const int index = items->IndexOfObject(component);
  if (index < 0) return;
  const String text = component->Name() + ": " + component->ClassName();
  if (items->Get(index) == text) return;
  const bool selected = ListComp->ItemIndex() == index;
  items->Delete(index);
  const int at = items->AddObject(text, component);
  if (selected) ListComp->SetItemIndex(at);
}

TEProperty* TFrmProperties::GridRowProperty(int32_t row) const {
  if (row < 0 || static_cast<size_t>(row) >= GridRows_.size()) return nullptr;
  return GridRows_[static_cast<size_t>(row)];
}

// A host component is going: nothing here may keep pointing at it.
void TFrmProperties::Forget(TComponent* component) {
  // Another component may come at the same address, with no link yet.
  Shown_.clear();
  if (component == Root_) {
    // Its components go with it; let them all go now rather than one by one.
    Root_ = nullptr;
    if (!Listed_.empty()) {
      Listed_.clear();
      ListComp->Items()->Clear();
      ListCompChange(this);
    }
  }
  const auto listed = std::lower_bound(Listed_.begin(), Listed_.end(), component);
  if (listed != Listed_.end() && *listed == component) {
    Listed_.erase(listed);
    TStrings* items = ListComp->Items();
    const int index = items->IndexOfObject(component);
    const bool shown = index >= 0 && index == ListComp->ItemIndex();
    if (index >= 0) items->Delete(index);
    if (shown || component == CurrentObject_) {
      ListComp->SetItemIndex(-1);
      ListCompChange(this);
    }
  }
  if (Referenced_.erase(component)) {
    for (size_t r = 0; r < GridRows_.size(); ++r) {
      TEProperty* row = GridRows_[r];
      if (row->ObjectValue != component) continue;
      row->ObjectValue = nullptr;
      PropGrid->SetCells(1, static_cast<int32_t>(r), row->ValueText);
    }
    if (Snapshot_ && Snapshot_->PropList)
      for (int32_t i = 0; i < Snapshot_->PropCount; ++i) {
        auto* row = static_cast<TEProperty*>(Snapshot_->PropList->GetObject(i));
        if (row->ObjectValue == component) row->ObjectValue = nullptr;
      }
  }
}

// The component list and the two grids: what is listed and selected, which rows show
// and what their Value cells say, the two hooks, and components that the host destroys.

#include <QTest>
#include <memory>
#include <set>

#include "platform/ControlsQt.h"
#include "tests/inspector/InspectorFixture.h"

namespace {

// The tests show a component of a host form in the inspector window, then compare the list, the
// two grids and the editors with the form and with the window's snapshot. The expected list is
// rebuilt from the live form at each call, so a component that was deleted before the call is
// already absent, while one left out by a hook has to be erased by hand. The hooks are plain
// functions that read file-level variables, which a test sets before the Show that is to apply
// them. A deletion is followed by Settle before the window is checked.
std::vector<String> ExpectedEntries(THostForm* host) {
  std::vector<String> texts{host->Name() + ": " + host->ClassName()};
  for (int i = 0; i < host->ComponentCount(); ++i)
    texts.push_back(host->Components(i)->Name() + ": " + host->Components(i)->ClassName());
  return SortedNames(texts);
}

// A null snapshot or PropList gives an empty vector instead of a null dereference.
std::vector<String> PropNames(const TComponentProperties* snap) {
  return snap && snap->PropList ? ItemTexts(snap->PropList) : std::vector<String>{};
}

// An ItemIndex of -1 means no selection and gives the empty string, which no "Name: Class" text
// can equal.
String SelectedText(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? String() : combo->Items()->Get(i);
}

}  // namespace

TEST_F(InspectorTest, InspectingAControlListsItsFormSortedAndShowsItsRows) {
  Show(Host->Button1);
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
  ASSERT_NE(Window->Snapshot(), nullptr);
  EXPECT_EQ(Window->CurrentObject(), Host->Button1);
  EXPECT_TRUE(Window->PropGrid->Visible());
  EXPECT_EQ(GridNames(Window->PropGrid), PropNames(Window->Snapshot()));
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Caption")), "Button1");
  // Without at least one event, the comparison of the names below would also pass on two empty
  // lists.
  ASSERT_GT(Window->Snapshot()->EventCount, 0);
  EXPECT_EQ(GridNames(Window->GridMeth), ItemTexts(Window->Snapshot()->EventList));
  // The strings of EventList carry their TEProperty as the attached object. The cast is unchecked
  // and relies on "OnClick" being in the list. The same index then serves as the row in GridMeth,
  // which holds the events in the list's order.
  const auto* click = static_cast<TEProperty*>(
      Window->Snapshot()->EventList->GetObject(Window->Snapshot()->EventList->IndexOf("OnClick")));
  EXPECT_EQ(Window->GridMeth->Cells(1, Window->Snapshot()->EventList->IndexOf("OnClick")),
            click->ValueText);
}

TEST_F(InspectorTest, InspectingTheFormSelectsTheForm) {
  Show(Host);
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
  EXPECT_EQ(SelectedText(Window->ListComp), "HostForm: THostForm");
  EXPECT_EQ(Window->CurrentObject(), Host);
}

TEST_F(InspectorTest, ValueNamesShowForTheirValuesAndNumbersOutsideTheirRange) {
  Show(Host->Button1);
  const int32_t row = RowOf("ModalResult");
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "mrNone");
  // The name is display text only: the cell says "mrNone" while the property keeps its number, 0,
  // as ValueText.
  EXPECT_EQ(Window->GridRowProperty(row)->ValueText, "0");

  // 42 and the -1 below have no name, one above the named values and one under them, so the cell
  // falls back to the digits. Each change is followed by another Show, and the row is looked up
  // anew.
  Host->Button1->SetModalResult(static_cast<TModalResult>(42));
  Show(Host->Button1);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("ModalResult")), "42");
  Host->Button1->SetModalResult(static_cast<TModalResult>(-1));
  Show(Host->Button1);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("ModalResult")), "-1");
}

TEST_F(InspectorTest, MenuReferencesShowTheComponentsName) {
  Show(Host);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Menu")), "MainMenu1");
  // An object that is no component shows its class in parentheses. An unset component reference
  // looks the same, with the class taken from the property's declared type.
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Font")), "(TFont)");
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("PopupMenu")), "(TPopupMenu)");  // none set
  Show(Host->Button1);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("PopupMenu")), "PopupMenu1");
}

namespace {

// Keeps its contents from one test to the next, so a test that installs HideRows assigns the whole
// set first.
std::set<String> HiddenRows;
// Sets hide both ways: a name outside the set makes it false, whatever it was on entry.
void HideRows(String& name, String&, TPersistent*, PPropInfo, bool& hide) {
  hide = HiddenRows.count(name) > 0;
}
void HideAllRows(String&, String&, TPersistent*, PPropInfo, bool& hide) { hide = true; }
// Matches on the property info, not on name, since name is a reference to the display text that is
// rewritten here. Caption with the value Button1 becomes "Label" and "<Button1>".
void RewriteCaption(String& name, String& value, TPersistent*, PPropInfo info, bool&) {
  if (info->Name == "Caption") {
    name = "Label";
    value = "<" + value + ">";
  }
}

}  // namespace

TEST_F(InspectorTest, PropertyHookLeavesRowsOutAndGridRowsKeepTheirSnapshotRows) {
  Show(Host->Sample1);
  const std::vector<String> all = PropNames(Window->Snapshot());
  // The indexes 1 and 2 are used below, and rows must remain after the hidden one for a shift to
  // be noticed.
  ASSERT_GE(all.size(), 5u);
  // Leaving out the second row moves all later ones up: all[2] goes from row 2 to grid row 1.
  HiddenRows = {all[1]};
  Window->OnFilterProperty = HideRows;
  Show(Host->Sample1);
  std::vector<String> expected = all;
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(GridNames(Window->PropGrid), expected);
  // At r = 1 this must be all[2]. Indexing the snapshot directly by grid row would give the hidden
  // all[1].
  for (int32_t r = 0; r < Window->PropGrid->RowCount(); ++r)
    EXPECT_EQ(Window->GridRowProperty(r)->PropInfo->Name, expected[static_cast<size_t>(r)]);
  // RowCount is one past the last row, and a row out of range yields null.
  EXPECT_EQ(Window->GridRowProperty(Window->PropGrid->RowCount()), nullptr);

  // An editor opens for the row that the grid row shows, not for PropList's row at that index.
  OpenEditor(all[2]);
  EXPECT_EQ(Window->EditorProperty()->PropInfo->Name, all[2]);

  Window->OnFilterProperty = HideAllRows;
  Show(Host->Sample1);
  EXPECT_FALSE(Window->PropGrid->Visible());
  EXPECT_EQ(Window->GridRowProperty(0), nullptr);
  EXPECT_TRUE(Window->GridMeth->Visible());  // events are not filtered
}

TEST_F(InspectorTest, PropertyHookRewritesOnlyTheGridText) {
  Window->OnFilterProperty = RewriteCaption;
  Show(Host->Button1);
  // The row is found by its rewritten name, because RowOf goes by what the grid shows.
  const int32_t row = RowOf("Label");
  ASSERT_GE(row, 0);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "<Button1>");
  EXPECT_EQ(Window->GridRowProperty(row)->ValueText, "Button1");
  ClickValue(row);
  ASSERT_EQ(Window->ActiveEditor(), Window->EditText);
  // Editing starts from the snapshot's value, not from the cell's "<Button1>", so the hook's
  // decoration does not get into the editor.
  EXPECT_EQ(Window->EditText->Text(), "Button1");
}

namespace {

// Only compared as a pointer, never dereferenced here. While it is null, no listed component
// matches and nothing is hidden.
TComponent* HiddenComponent = nullptr;
void HideComponent(TComponent* component, bool& hide) { hide = component == HiddenComponent; }

}  // namespace

TEST_F(InspectorTest, ComponentHookHidingTheRootListsTheRest) {
  HiddenComponent = Host;
  Window->OnFilterComponent = HideComponent;
  Show(Host->Button1);
  std::vector<String> expected = ExpectedEntries(Host);
  // Erasing by value keeps the order of the others, so the result is still sorted.
  std::erase(expected, "HostForm: THostForm");
  EXPECT_EQ(ListTexts(Window->ListComp), expected);
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
  EXPECT_EQ(Window->CurrentObject(), Host->Button1);
}

TEST_F(InspectorTest, ComponentHookHidingTheInspectedComponentSelectsNothing) {
  // Another component is shown first, so that there are a snapshot and visible grids to lose. In a
  // fresh window the checks for null and hidden could hold from the start.
  Show(Host->Button2);
  HiddenComponent = Host->Button1;
  Window->OnFilterComponent = HideComponent;
  Show(Host->Button1);
  std::vector<String> expected = ExpectedEntries(Host);
  std::erase(expected, "Button1: TButton");
  EXPECT_EQ(ListTexts(Window->ListComp), expected);
  EXPECT_EQ(Window->ListComp->ItemIndex(), -1);
  EXPECT_EQ(Window->Snapshot(), nullptr);
  EXPECT_EQ(Window->CurrentObject(), nullptr);
  EXPECT_FALSE(Window->PropGrid->Visible());
  EXPECT_FALSE(Window->GridMeth->Visible());
  EXPECT_EQ(Window->GridRowProperty(0), nullptr);
  ClickValue(0);  // nothing to click on: no editor, no crash
  EXPECT_EQ(Window->ActiveEditor(), nullptr);
}

TEST_F(InspectorTest, NothingOrAnUnownedComponentGivesAnEmptyWindow) {
  Show(Host->Button1);
  // Has no owner, so there is no form whose components could be listed.
  TSample loose(nullptr);
  for (TComponent* c : {static_cast<TComponent*>(nullptr), static_cast<TComponent*>(&loose)}) {
    Show(c);
    EXPECT_EQ(Window->ListComp->Items()->Count(), 0);
    EXPECT_EQ(Window->Snapshot(), nullptr);
    EXPECT_FALSE(Window->PropGrid->Visible());
    EXPECT_FALSE(Window->GridMeth->Visible());
  }
}

TEST_F(InspectorTest, PickingAnotherEntryReplacesTheRows) {
  Show(Host->Button1);
  // Opened so that the pick has an editor to put away. The last check of this test looks for that.
  OpenEditor("Caption");
  const int target = Window->ListComp->Items()->IndexOf("Edit1: TEdit");
  Pick(Window->ListComp, target);
  EXPECT_EQ(Window->CurrentObject(), Host->Edit1);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Text")), "Edit1");
  EXPECT_FALSE(Window->EditText->Visible());
}

TEST_F(InspectorTest, DestroyingTheShownComponentClearsBothGrids) {
  Show(Host->Button2);
  OpenEditor("Caption");
  delete Host->Button2;
  Settle();
  EXPECT_EQ(Window->ListComp->Items()->IndexOf("Button2: TButton"), -1);
  // The selection is dropped; it does not move on to a neighbouring entry.
  EXPECT_EQ(Window->ListComp->ItemIndex(), -1);
  EXPECT_EQ(Window->Snapshot(), nullptr);
  EXPECT_EQ(Window->CurrentObject(), nullptr);
  EXPECT_FALSE(Window->PropGrid->Visible());
  EXPECT_FALSE(Window->GridMeth->Visible());
  EXPECT_EQ(Window->GridRowProperty(0), nullptr);
  EXPECT_FALSE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditorProperty(), nullptr);
}

TEST_F(InspectorTest, DestroyingAnotherListedComponentDropsOnlyItsEntry) {
  Show(Host->Button1);
  delete Host->Edit1;
  Settle();
  // Built after the deletion, so Edit1 is already missing from it.
  std::vector<String> expected = ExpectedEntries(Host);
  EXPECT_EQ(ListTexts(Window->ListComp), expected);
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
  EXPECT_EQ(Window->CurrentObject(), Host->Button1);
}

TEST_F(InspectorTest, DestroyingAReferencedComponentForgetsTheReference) {
  Show(Host->Button1);
  // Taken before the deletion and used after it: the row stays where it is and only its value
  // changes. There is no second Show, so the window has to update the cell by itself.
  const int32_t row = RowOf("PopupMenu");
  delete Host->PopupMenu1;
  Settle();
  EXPECT_EQ(Window->GridRowProperty(row)->ObjectValue, nullptr);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "(TPopupMenu)");
  // The pick list is built from live components only.
  ClickValue(row);
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()), (std::vector<String>{"", "PopupMenu2"}));
  EXPECT_EQ(Window->EditCombo->ItemIndex(), 0);  // the entry that stands for none
}

TEST_F(InspectorTest, DestroyingTheListedFormEmptiesTheWindow) {
  Show(Host->Button1);
  delete Host;
  // Cleared so that nothing reaches the deleted form through it.
  Host = nullptr;
  Settle();
  EXPECT_EQ(Window->ListComp->Items()->Count(), 0);
  EXPECT_EQ(Window->Snapshot(), nullptr);
  EXPECT_FALSE(Window->PropGrid->Visible());
}

TEST_F(InspectorTest, NamesThatShareBeginningsOrCaseSortAsTheirEntryTexts) {
  // Prefixes, case variants, underscores, digits, unnamed components of two classes, and a
  // component named as its form: the list's order is that of the whole entry texts.
  for (const char* name : {"ab", "A_", "a1", "AB1", "_z", "aB_", "Z", "hostform"})
    (new TEdit(Host))->SetName(name);
  // Order by name and order by entry text can differ. In character codes ':' (58) follows '1'
  // (49), so "a1: TEdit" comes before "a: TButton", although the name "a" alone comes before "a1".
  for (const char* name : {"a", "Ab2", "z_"}) (new TButton(Host))->SetName(name);
  // An unnamed component is listed as ": TEdit", so between unnamed ones the class decides the
  // order.
  new TEdit(Host);
  new TButton(Host);
  new TLabel(Host);
  Show(Host->Button1);
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
  Show(Host);
  EXPECT_EQ(SelectedText(Window->ListComp), "HostForm: THostForm");
}

TEST_F(InspectorTest, ComponentsListedAgainDropTheirEntryWhenDestroyed) {
  Show(Host->Button1);
  // Listed again from the same form: one component joined, one is left out by the hook.
  auto* late = new TButton(Host);
  late->SetName("Late1");
  HiddenComponent = Host->Edit1;
  Window->OnFilterComponent = HideComponent;
  Show(Host->Button2);
  // The deletion below proves something only if Late1 really is in the list, hence ASSERT.
  ASSERT_NE(Window->ListComp->Items()->IndexOf("Late1: TButton"), -1);
  ASSERT_EQ(Window->ListComp->Items()->IndexOf("Edit1: TEdit"), -1);
  delete late;
  Settle();
  std::vector<String> expected = ExpectedEntries(Host);
  // Edit1 is still alive and owned by the form, so ExpectedEntries includes it although the hook
  // hides it.
  std::erase(expected, "Edit1: TEdit");
  EXPECT_EQ(ListTexts(Window->ListComp), expected);
  EXPECT_EQ(SelectedText(Window->ListComp), "Button2: TButton");

  // Back in the list, the one left out goes too when it is destroyed.
  Window->OnFilterComponent = nullptr;
  Show(Host->Button2);
  ASSERT_NE(Window->ListComp->Items()->IndexOf("Edit1: TEdit"), -1);
  delete Host->Edit1;
  Host->Edit1 = nullptr;
  Settle();
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));

  // Another form in between: its components are no longer listed once the first is back.
  std::unique_ptr<TForm> other(new TForm(nullptr));
  other->SetName("OtherForm");
  auto* stranger = new TButton(other.get());
  stranger->SetName("Stranger1");
  Show(stranger);
  ASSERT_EQ(SelectedText(Window->ListComp), "Stranger1: TButton");
  Show(Host->Button1);
  // One deletion must leave the list alone and the other must remove an entry. Both happen before
  // a single Settle, so the list has to tell them apart.
  delete stranger;
  delete Host->Button2;
  Host->Button2 = nullptr;
  Settle();
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
  EXPECT_EQ(Window->CurrentObject(), Host->Button1);
}

// A component made where one went, named as it was and listed in its place (in a build
// without sanitizers often at the very same address), is heard of too: the list drops it
// when it goes.
TEST_F(InspectorTest, AComponentMadeInPlaceOfOneThatWentDropsItsEntryWhenDestroyed) {
  Show(Host->Button1);
  // Each round deletes Button2, lists and deletes a replacement, then puts a second replacement in
  // the field for the next round to delete.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    delete Host->Button2;
    Host->Button2 = nullptr;
    Settle();
    auto* again = new TButton(Host);
    again->SetName("Button2");
    // Button1 is already shown. Showing it again lists the form anew, which brings in the
    // replacement.
    Show(Host->Button1);
    ASSERT_NE(Window->ListComp->Items()->IndexOf("Button2: TButton"), -1);
    delete again;
    Settle();
    EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
    auto* next = new TButton(Host);
    next->SetName("Button2");
    // Gives the next round a live object to delete. After the third round a Button2 remains, and
    // the final comparison expects it.
    Host->Button2 = next;
    Show(Host->Button1);
  }
  EXPECT_EQ(ListTexts(Window->ListComp), ExpectedEntries(Host));
  EXPECT_EQ(SelectedText(Window->ListComp), "Button1: TButton");
}

// ---- Choosing another component ---------------------------------------------------------

namespace {

String StatusText(TFrmProperties* window) { return window->StatusBar1->Panels()->Items(0)->Text(); }

// Must match the window's text to the letter, with no space after "Value:", as in "Property:
// Caption, Value:Button1".
String RowStatus(TStringGrid* grid, int32_t row) {
  return "Property: " + grid->Cells(0, row) + ", Value:" + grid->Cells(1, row);
}

}  // namespace

TEST_F(InspectorTest, AnotherComponentStartsAtItsFirstRowScrolledToTheTopOnBothPages) {
  struct Case {
    const char* How;
    bool ByList;  // the user picks it in the list with the keyboard; else a host inspects it
    TComponent* Next;
  };
  // Every case starts from Button1, so Next must be some other component.
  for (const Case c : {Case{"list", true, Host->Edit1}, Case{"inspect", false, Host->Button2},
                       Case{"list, the form", true, Host}}) {
    // Short enough that both grids of a button scroll.
    Window->SetHeight(220);
    Show(Host->Button1);
    // Down at the last rows of both grids, by the keyboard.
    for (TStringGrid* grid : {Window->PropGrid, Window->GridMeth}) {
      // A grid has to be on the page in front before it can take the focus and the keys.
      ShowPage(grid == Window->GridMeth ? Window->TabSheet2 : Window->TabSheet1);
      grid->SetFocus();
      Settle();
      QTest::keyClick(WidgetOf(grid), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(WidgetOf(grid), Qt::Key_PageDown);
      Settle();
      // Makes sure that both grids really scrolled and moved. Otherwise the checks for row 0 below
      // would pass without anything having been reset.
      ASSERT_GT(grid->TopRow(), 0) << c.How;
      ASSERT_GT(grid->Row(), 0) << c.How;
    }
    // Read after the events grid was used last, so the text has to change to the first row of
    // PropGrid, not of GridMeth.
    const String before = StatusText(Window);
    if (c.ByList) {
      // Finds the entry by its attached component instead of its text.
      Pick(Window->ListComp, Window->ListComp->Items()->IndexOfObject(c.Next));
    } else {
      Show(c.Next);
    }
    ASSERT_EQ(Window->CurrentObject(), c.Next) << c.How;
    for (TStringGrid* grid : {Window->PropGrid, Window->GridMeth}) {
      EXPECT_EQ(grid->Row(), 0) << c.How;
      EXPECT_EQ(grid->TopRow(), 0) << c.How;
      // CellRect is empty for a cell scrolled out of view, so this confirms that the first Value
      // cell can be seen.
      EXPECT_FALSE(grid->CellRect(1, 0).IsEmpty()) << c.How;
    }
    // The status tells of the row now current, not of the previous component's.
    EXPECT_EQ(StatusText(Window), RowStatus(Window->PropGrid, 0)) << c.How;
    EXPECT_NE(StatusText(Window), before) << c.How;
  }
}

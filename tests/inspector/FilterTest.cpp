// The filter field that Ctrl+F opens above the grids: it narrows and restores the rows,
// an open editor follows its row or closes with it, and closed the window is laid out
// as before.

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "model/PropUniRegistry.h"
#include "platform/ControlsQt.h"
#include "tests/inspector/InspectorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// These tests drive the inspector's filter field with real key events and compare the grids, the
// open editor, the layout and the status bar with what they held before. The fixture class opens
// the field, retypes its text and closes it, settling after each step so that the checks see the
// finished state. Expected rows are computed from the names read before filtering, so no test
// lists a whole grid. A test has to show a component and open the field before it types a filter.
int EditorRuns = 0;
void CountingEditor(TObject*, PPropInfo) { ++EditorRuns; }

// Matches regardless of case and keeps the order of the names. An empty text is found at position
// 0 of every name, so it keeps them all.
std::vector<String> Containing(const std::vector<String>& names, const String& text) {
  std::vector<String> kept;
  for (const String& n : names)
    if (UpperCase(n).find(UpperCase(text)) != String::npos) kept.push_back(n);
  return kept;
}

class FilterTest : public InspectorTest {
 protected:
  void OpenFilter() {
    PressKey(Window->PropGrid, 'F', TShiftState{ssCtrl});
    Settle();
    ASSERT_TRUE(Window->FilterEdit->Visible());
    ASSERT_TRUE(Window->FilterEdit->Focused());
  }
  void Filter(const char* text) {
    QWidget* field = WidgetOf(Window->FilterEdit);
    // Select all and Backspace remove the previous filter first; without them "CO" after "co"
    // would filter by "coCO". With an empty text nothing is typed after that, which leaves the
    // field cleared.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    Settle();
  }
  void Escape() {
    PressKey(Window->FilterEdit, VK_ESCAPE);
    Settle();
  }
};

TEST_F(FilterTest, TypedTextNarrowsBothGridsAndEscapeRestoresThem) {
  Show(Host->Button1);
  const std::vector<String> rows = GridNames(Window->PropGrid);
  const std::vector<String> events = GridNames(Window->GridMeth);
  const TRect pages = Window->PageControl1->BoundsRect();
  const TRect grid = Window->PropGrid->BoundsRect();
  // Gives the grid the focus before the field takes it, so that the last focus check can tell that
  // Escape hands it back.
  Window->PropGrid->SetFocus();
  OpenFilter();
  // The field takes the top of the pane; the pages move down under it.
  EXPECT_EQ(Window->FilterEdit->Top(), 0);
  EXPECT_EQ(Window->PageControl1->Top(), Window->FilterEdit->Height());

  // The list ends with "o" rather than the empty text, so a filter is still in place when Escape
  // has to restore the rows.
  for (const char* text : {"co", "CO", "oNcLi", "Caption", "zzz", "", "o"}) {
    Filter(text);
    EXPECT_EQ(GridNames(Window->PropGrid), Containing(rows, text)) << text;
    EXPECT_EQ(GridNames(Window->GridMeth), Containing(events, text)) << text;
  }
  Escape();
  EXPECT_FALSE(Window->FilterEdit->Visible());
  EXPECT_EQ(GridNames(Window->PropGrid), rows);
  EXPECT_EQ(GridNames(Window->GridMeth), events);
  EXPECT_EQ(Window->PageControl1->BoundsRect(), pages);
  EXPECT_EQ(Window->PropGrid->BoundsRect(), grid);
  EXPECT_TRUE(Window->PropGrid->Focused());
  // Opened again, it starts empty.
  OpenFilter();
  EXPECT_EQ(Window->FilterEdit->Text(), "");
  EXPECT_EQ(GridNames(Window->PropGrid), rows);
}

TEST_F(FilterTest, TheFilterStaysWhileAnotherComponentIsShown) {
  Show(Host->Button1);
  OpenFilter();
  Filter("name");
  Show(Host->Edit1);
  const std::vector<String> shown = GridNames(Window->PropGrid);
  // With no rows left the loop below would pass without checking anything.
  ASSERT_FALSE(shown.empty());
  for (const String& n : shown) EXPECT_NE(UpperCase(n).find("NAME"), String::npos) << n;
}

TEST_F(FilterTest, AnEditorOnAHiddenRowKeepsItsChangeAndCloses) {
  Show(Host->Sample1);
  OpenEditor("Title");
  Type("X");
  const String typed = Window->EditText->Text();
  // The typed text is still only in the editor here, so finding it in the object later proves that
  // filtering the row away committed it.
  ASSERT_NE(typed, Host->Sample1->Title);
  OpenFilter();
  Filter("Count");
  EXPECT_FALSE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditorRow(), -1);
  EXPECT_EQ(Host->Sample1->Title, typed);
  EXPECT_TRUE(Errors.empty());
  // Restored, the row shows the new value; no editor comes back.
  Escape();
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Title")), typed);
  EXPECT_FALSE(Window->EditText->Visible());
}

TEST_F(FilterTest, TheDialogButtonIsDroppedUnpressed) {
  TRegistriesAside aside;
  RegisterClassEditor("TPicture", CountingEditor);
  // The counter is shared by the whole process, so it starts from zero here.
  EditorRuns = 0;
  Show(Host->Sample1);
  OpenEditor("Picture");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditButton);
  OpenFilter();
  // Checked before any text is typed: opening the field is enough to drop the button.
  EXPECT_FALSE(Window->EditButton->Visible());
  EXPECT_FALSE(Window->EditorExe->Visible());
  Filter("Pic");
  EXPECT_EQ(GridNames(Window->PropGrid), (std::vector<String>{"Picture"}));
  EXPECT_FALSE(Window->EditButton->Visible());
  EXPECT_EQ(EditorRuns, 0);
  // The row opens again as before.
  OpenEditor("Picture");
  EXPECT_EQ(Window->ActiveEditor(), Window->EditButton);
}

}  // namespace

TEST_F(FilterTest, TheStatusTellsOfTheRowCurrentAfterFiltering) {
  Show(Host->Button1);
  ClickValue(RowOf("Caption"));
  Leave();
  TStringGrid* grid = Window->PropGrid;
  auto status = [&] { return Window->StatusBar1->Panels()->Items(0)->Text(); };
  OpenFilter();
  for (const char* text : {"ta", "zzz", "Caption", ""}) {
    Filter(text);
    // A filter can leave the grid hidden, and then there is no current row to report and the
    // status must be empty.
    if (!grid->Visible()) {
      EXPECT_EQ(status(), "") << text;
      continue;
    }
    // The row is read after filtering, so the expected text follows whichever row has become
    // current.
    EXPECT_EQ(status(),
              "Property: " + grid->Cells(0, grid->Row()) + ", Value:" + grid->Cells(1, grid->Row()))
        << text;
  }
}

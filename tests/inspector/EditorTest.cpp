// The in-place editors: placing them with the mouse, what each row's editor offers,
// the key filter, committing on leaving, and what happens around scrolling and list
// changes.

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "model/PropUniRegistry.h"
#include "platform/ControlsQt.h"
#include "tests/inspector/InspectorFixture.h"

namespace {

// The tests click a Value cell in the inspector's grid, work in the editor that opens over it, and
// leave it or press Enter. They then compare the edited object, the text in the cell and the value
// that the window keeps for the row, because the cell may show a name where the kept value is a
// number. Writes pass through the snapshot's OnQueryWrite hook, where CountWrite and RecordWrite
// observe them. Hooks and registered editors are plain functions, so what they record lies in
// variables at file level, which a test resets before relying on a count.
int Writes = 0;
// Returning false lets the write go ahead: the caption test counts one write and also finds the
// new caption in the button.
bool CountWrite(TObject*, const String&, const String&, PPropInfo) {
  ++Writes;
  return false;
}

String WrittenText;
// Keeps the value in the text form in which it is handed over for writing, which can differ from
// what the row shows.
bool RecordWrite(TObject*, const String&, const String& value, PPropInfo) {
  WrittenText = value;
  return false;
}

// Keeps the table's own order, which is also the order that the colour list is expected to have.
std::vector<String> TableColours() {
  std::vector<String> names;
  GetColorValues([&](const String& s) { names.push_back(s); });
  return names;
}

// In table order; the caller sorts the names, because the pick list shows them sorted.
std::vector<String> TableCursors() {
  std::vector<String> names;
  GetCursorValues([&](const String& s) { names.push_back(s); });
  return names;
}

}  // namespace

class EditorTest : public InspectorTest {
 protected:
  // The rectangle that an editor over the Value cell of row takes on the page.
  TRect CellEditorRect(int32_t row) const {
    // The cell is measured within the grid and the editor within the page, so the result is
    // shifted: one pixel to the left and 18 down, with a height of 20. A cell at left 100, top 40
    // and right 200 gives an editor from (99, 58) to (200, 78).
    const TRect cell = Window->PropGrid->CellRect(1, row);
    return Rect(cell.Left - 1, cell.Top + 18, cell.Right, cell.Top + 38);
  }
  // The hook is set on the snapshot that the window holds at this moment, so the tests call this
  // after Show.
  void CountWrites() {
    Writes = 0;
    Window->Snapshot()->OnQueryWrite = CountWrite;
  }
};

TEST_F(EditorTest, ClickOnANameMovesNothingButTellsTheRow) {
  Show(Host->Button1);
  const int32_t before = Window->PropGrid->Row();
  const int32_t row = RowOf("Caption");
  // If the row were already the current one, the check that the click moves nothing would prove
  // nothing.
  ASSERT_NE(row, before);
  ClickName(row);
  EXPECT_EQ(Window->PropGrid->Row(), before);
  EXPECT_EQ(Window->StatusBar1->Panels()->Items(0)->Text(), "Property: Caption, Value:Button1");
  EXPECT_EQ(Window->ActiveEditor(), nullptr);
}

TEST_F(EditorTest, CaptionIsEditedOverItsCellAndCommittedOnLeaving) {
  Show(Host->Button1);
  CountWrites();
  const int32_t row = RowOf("Caption");
  OpenEditor("Caption");
  EXPECT_EQ(Window->ActiveEditor(), Window->EditText);
  EXPECT_EQ(Window->EditText->BoundsRect(), CellEditorRect(row));
  // The editor's parent is the page and not the grid, which is why its bounds are compared in page
  // coordinates.
  EXPECT_EQ(Window->EditText->Parent(), Window->TabSheet1);
  EXPECT_TRUE(Window->EditText->Focused());
  EXPECT_EQ(Window->EditText->Text(), "Button1");
  EXPECT_EQ(Window->StatusBar1->Panels()->Items(0)->Text(), "Property: Caption, Value:Button1");

  Window->EditText->SelectAll();
  Type("OK");
  Leave();
  EXPECT_EQ(Writes, 1);
  EXPECT_EQ(Host->Button1->Caption(), "OK");
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "OK");
  EXPECT_EQ(Window->GridRowProperty(row)->ValueText, "OK");
  EXPECT_FALSE(Window->EditText->Visible());
}

TEST_F(EditorTest, AnUnchangedEditorWritesNothing) {
  Show(Host->Button1);
  CountWrites();
  // One text box and three pick lists: opening an editor and leaving it must not count as a change
  // for either kind.
  for (const char* name : {"Caption", "Enabled", "Cursor", "ModalResult"}) {
    OpenEditor(name);
    Leave();
  }
  EXPECT_EQ(Writes, 0);
}

TEST_F(EditorTest, ASecondClickOnTheSameRowOpensItsEditorAgain) {
  Show(Host->Button1);
  OpenEditor("Caption");
  Leave();
  ASSERT_FALSE(Window->EditText->Visible());
  // The grid's row has not changed since the first click, so opening must not depend on a change
  // of row.
  OpenEditor("Caption");
  EXPECT_TRUE(Window->EditText->Focused());
}

// Typed goes in key by key, and Kept is what the text box holds once the filter has dropped the
// keys it refuses.
struct TypingCase {
  const char* Row;
  const char* Typed;
  const char* Kept;
};

class TypingTest : public EditorTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TheKeyFilterKeepsWhatTheRowsKindAllows) {
  Show(Host->Sample1);
  OpenEditor(GetParam().Row);
  // The filter looks at what is already in the box, so it has to start empty. With ".1.5e" the
  // first point is refused because nothing stands before it, "1", the second point and "5" pass,
  // and "e" is refused, which leaves "1.5".
  Window->EditText->SetText("");
  Type(GetParam().Typed);
  EXPECT_EQ(Window->EditText->Text(), GetParam().Kept);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypingTest,
    ::testing::Values(TypingCase{"Count", "-12a3", "-123"},  // Integer: "-" allowed
                      TypingCase{"Size", "-1x2", "12"},      // Word: no "-"
                      TypingCase{"Ratio", ".1.5e", "1.5"},   // no "." first, no letters
                      TypingCase{"Ratio", "-0.5", "-0.5"},
                      TypingCase{"Letter", "A65", "A"},  // digits only after "#"
                      TypingCase{"Letter", "#65", "#65"},
                      TypingCase{"Title", "Button2 x", "Button2 x"},  // strings: anything
                      TypingCase{"Name", "Sample9", "Sample9"}));

// Backspace is neither a digit nor a sign, so a filter that let only those through would block
// erasing.
TEST_F(EditorTest, BackspaceErasesInNumberRows) {
  Show(Host->Sample1);
  for (const char* row : {"Count", "Ratio"}) {
    OpenEditor(row);
    Window->EditText->SetText("");
    Type("123");
    Backspace();
    EXPECT_EQ(Window->EditText->Text(), "12") << row;
    Leave();
  }
}

TEST_F(EditorTest, AnIntegerIsStoredAndShownAsTheObjectReportsIt) {
  Show(Host->Sample1);
  const int32_t row = RowOf("Count");
  OpenEditor("Count");
  Window->EditText->SetText("");
  Type("007");
  Leave();
  EXPECT_EQ(Host->Sample1->Count, 7);
  // The cell must show the value read back from the object, "7", and not the typed "007".
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "7");
}

TEST_F(EditorTest, ABadIntegerShowsTheErrorBoxAndChangesNothing) {
  // With the handler cleared, an exception leads to a modal box instead of the fixture's Errors.
  Application->OnException.Clear();  // the real box this time
  String shown;
  // The script is set before the edit, because the box runs modally and someone has to close it
  // from inside. Its message is copied before the result ends it.
  Application->ScriptModal([&](TCustomForm* box) {
    shown = static_cast<TErrorBox*>(box)->Message();
    box->SetModalResult(mrOk);
  });
  Show(Host->Sample1);
  const int32_t row = RowOf("Count");
  OpenEditor("Count");
  Window->EditText->SetText("");
  // A single "-" passes the key filter, as a negative number begins with it. It fails only when
  // the editor is left and the text is converted.
  Type("-");
  Leave();
  Settle();
  EXPECT_EQ(shown, "'-' is not a valid integer value");
  EXPECT_EQ(Host->Sample1->Count, 5);
  EXPECT_EQ(Window->GridRowProperty(row)->ValueText, "5");
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "5");
  // The window goes on working; the editor takes the focus with its text selected.
  OpenEditor("Count");
  // The whole text is selected on opening, so the "9" typed next replaces the "5" and the result
  // is 9, not 59.
  EXPECT_EQ(Window->EditText->SelText(), "5");
  Type("9");
  Leave();
  EXPECT_EQ(Host->Sample1->Count, 9);
}

TEST_F(EditorTest, TheColourListOffersEachNameOnceEveryTime) {
  Show(Host->Sample1);
  // The second pass shows that the list is not filled on top of the old entries, which would
  // double the 42 names.
  for (int pass = 0; pass < 2; ++pass) {
    OpenEditor("Color");
    ASSERT_EQ(Window->ActiveEditor(), Window->CColor);
    EXPECT_EQ(ItemTexts(Window->CColor->Items()), TableColours());
    EXPECT_EQ(Window->CColor->Items()->Count(), 42);
    EXPECT_EQ(Window->CColor->Items()->Get(Window->CColor->ItemIndex()), "clRed");
    OpenEditor("Count");  // somewhere else in between
  }
  OpenEditor("Color");
  // Looked up by name, so the test does not depend on where the colour stands in the list.
  Pick(Window->CColor, Window->CColor->Items()->IndexOf("clBlue"));
  Leave();
  EXPECT_EQ(Host->Sample1->Color, clBlue);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Color")), "clBlue");
}

TEST_F(EditorTest, CursorsAreOfferedSortedByName) {
  Show(Host->Sample1);
  OpenEditor("Cursor");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  EXPECT_EQ(Window->EditCombo->Items()->Count(), 20);
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()), SortedNames(TableCursors()));
  // The sorted position says nothing about the cursor's number, so the selected entry is checked
  // by its name.
  EXPECT_EQ(Window->EditCombo->Items()->Get(Window->EditCombo->ItemIndex()), "crDefault");
}

TEST_F(EditorTest, BooleansAreOfferedFalseThenTrue) {
  Show(Host->Sample1);
  OpenEditor("Flag");
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()), (std::vector<String>{"False", "True"}));
  // With False before True, the index in the list equals the value: 0 is False and 1 is True.
  EXPECT_EQ(Window->EditCombo->ItemIndex(), 0);
  Pick(Window->EditCombo, 1);
  Leave();
  EXPECT_TRUE(Host->Sample1->Flag);
  EXPECT_EQ(Window->PropGrid->Cells(1, RowOf("Flag")), "True");
}

TEST_F(EditorTest, EnumerationNamesAreOfferedSorted) {
  Show(Host->Sample1);
  OpenEditor("Align");
  const std::vector<String> names{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
  // The names above stand in their declared order, which sorting changes: "alBottom" comes before
  // "alNone". An index in the list must therefore be turned back into a value by name, as the pick
  // of alClient below checks.
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()), SortedNames(names));
  EXPECT_EQ(Window->EditCombo->Items()->Get(Window->EditCombo->ItemIndex()), "alNone");
  Pick(Window->EditCombo, Window->EditCombo->Items()->IndexOf("alClient"));
  Leave();
  EXPECT_EQ(Host->Sample1->Align, alClient);
}

TEST_F(EditorTest, ASetIsEditedInAListOfItsMembers) {
  Show(Host);
  const int32_t row = RowOf("BorderIcons");
  OpenEditor("BorderIcons");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditList);
  EXPECT_EQ(ItemTexts(Window->EditList->Items()),
            (std::vector<String>{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}));
  EXPECT_TRUE(Window->EditList->Selected(0));
  EXPECT_TRUE(Window->EditList->Selected(1));
  EXPECT_TRUE(Window->EditList->Selected(2));
  EXPECT_FALSE(Window->EditList->Selected(3));
  // Every entry shows: four entries of 16 pixels and the border.
  TRect expected = CellEditorRect(row);
  // The ordinary editor is 20 pixels high and has room for one entry with its border. Three more
  // entries of 16 pixels make 20 + 48 = 68.
  expected.Bottom += 16 * 3;
  EXPECT_EQ(Window->EditList->BoundsRect(), expected);

  // With true as the second argument the click toggles this entry and leaves the others as they
  // are.
  ClickListEntry(2, true);  // biMaximize out
  Leave();
  EXPECT_EQ(Host->BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "[biSystemMenu,biMinimize]");

  OpenEditor("BorderIcons");
  // The two members still in the set are taken out one after the other, which leaves the empty
  // set, shown as "[]".
  ClickListEntry(0, true);
  ClickListEntry(1, true);
  Leave();
  EXPECT_TRUE(Host->BorderIcons().Empty());
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "[]");
}

// Qt hides a top-level window when its flags change, so the form has to be shown again, and that
// can move the activation to it. The test works by keyboard throughout, since the danger is that
// the next keys land in the wrong window.
TEST_F(EditorTest, CommittingAShownFormsWindowFlagsLeavesTheKeyboardInTheInspector) {
  struct Case {
    const char* Row;
    std::function<void(TWinControl*)> Change;  // keys in the open editor
    std::function<bool()> Changed;
  };
  const std::vector<Case> cases{
      {"BorderIcons",
       [](TWinControl* list) {
         // Ctrl+Down moves the current entry without touching the selection. Two steps from the
         // first entry reach index 2.
         PressKey(list, VK_DOWN, {ssCtrl});
         PressKey(list, VK_DOWN, {ssCtrl});
         PressKey(list, VK_SPACE, {ssCtrl});  // biMaximize out
       },
       [this] {
         return Host->BorderIcons() == TBorderIcons{biSystemMenu, biMinimize};
       }},
      {"BorderStyle", [](TWinControl* combo) { PressKey(combo, VK_DOWN); },
       [this] { return Host->BorderStyle() != bsSizeable; }},
  };
  Show(Host);
  ASSERT_TRUE(WidgetVisible(Host));
  for (const Case& c : cases) {
    const int32_t row = RowOf(c.Row);
    ASSERT_GE(row, 0) << c.Row;
    ASSERT_TRUE(Window->Active()) << c.Row;
    Window->PropGrid->SetFocus();
    // Home goes to row 0, so exactly as many Down keys as the row's index lead to the row.
    PressKey(Window->PropGrid, VK_HOME);
    for (int32_t r = 0; r < row; ++r) PressKey(Window->PropGrid, VK_DOWN);
    ASSERT_EQ(Window->PropGrid->Row(), row) << c.Row;
    PressKey(Window->PropGrid, VK_RETURN);
    Settle();
    TWinControl* editor = Window->ActiveEditor();
    ASSERT_NE(editor, nullptr) << c.Row;
    ASSERT_TRUE(editor->Focused()) << c.Row;
    c.Change(editor);
    // Enter commits and keeps the editor open, unlike leaving it, so the editor can be checked for
    // the focus afterwards.
    PressKey(editor, VK_RETURN);
    Settle();
    EXPECT_TRUE(c.Changed()) << c.Row;
    EXPECT_TRUE(WidgetVisible(Host)) << c.Row << ": shown again with its new frame";
    // The window system reports activation with a delay, so this waits for it instead of looking
    // once.
    EXPECT_TRUE(WaitFor([&] { return Window->Active(); })) << c.Row;
    EXPECT_FALSE(Host->Active()) << c.Row;
    EXPECT_TRUE(editor->Focused()) << c.Row;
    // The next keys are the inspector's: Escape leaves the editor, Down moves the row.
    PressKey(editor, VK_ESCAPE);
    PressKey(Window->PropGrid, VK_DOWN);
    EXPECT_EQ(Window->PropGrid->Row(), row + 1) << c.Row;
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_F(EditorTest, ModalResultIsPickedByName) {
  Show(Host->Button1);
  const int32_t row = RowOf("ModalResult");
  OpenEditor("ModalResult");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()),
            std::vector<String>(std::begin(ModalResultNames), std::end(ModalResultNames)));
  EXPECT_EQ(Window->EditCombo->ItemIndex(), 0);
  Pick(Window->EditCombo, 2);
  Leave();
  EXPECT_EQ(Host->Button1->ModalResult(), mrCancel);
  // The window keeps the number as text and only the cell shows the name, here "2" and "mrCancel".
  EXPECT_EQ(Window->GridRowProperty(row)->ValueText, "2");
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "mrCancel");
}

namespace {

const String CountNames[] = {"none", "one", "two", "three"};
// A host's own names: another text than the record's array holds.
void SpelledCount(int32_t index, TFilteredProp*, String& name) {
  // Builds the name from the value, so 3 gives "count 3" where the array says "three". The cell's
  // text then shows which of the two sources was used.
  name = "count " + IntToStr(index);
}

}  // namespace

TEST_F(EditorTest, AValueNamePickShowsTheNameThatTheRecordsNameProcGives) {
  TRegistriesAside aside;
  RegisterFilteredProp("Count", CountNames, 0, 3, SpelledCount);
  // Set before Show, so that the grid is filled from the value 1, which the array calls "one".
  Host->Sample1->Count = 1;
  Show(Host->Sample1);
  const int32_t row = RowOf("Count");
  // Filling the grid reads the array; the pick list and what a pick shows use NameProc.
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "one");
  OpenEditor("Count");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()),
            (std::vector<String>{"count 0", "count 1", "count 2", "count 3"}));
  // Each pick differs from the value before it, 3 after 1 and then 0 after 3, so both are real
  // changes and get written.
  for (const int pick : {3, 0}) {
    OpenEditor("Count");
    Pick(Window->EditCombo, pick);
    Leave();
    EXPECT_EQ(Host->Sample1->Count, pick);
    EXPECT_EQ(Window->GridRowProperty(row)->ValueText, IntToStr(pick));
    EXPECT_EQ(Window->PropGrid->Cells(1, row), "count " + IntToStr(pick));
  }
}

TEST_F(EditorTest, AComponentReferenceIsPickedFromTheFormsComponents) {
  Show(Host->Button1);
  const int32_t row = RowOf("PopupMenu");
  OpenEditor("PopupMenu");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  // The first entry is empty and stands for no reference; the popup menus of the form follow.
  EXPECT_EQ(ItemTexts(Window->EditCombo->Items()),
            (std::vector<String>{"", "PopupMenu1", "PopupMenu2"}));
  EXPECT_EQ(Window->EditCombo->Items()->Get(Window->EditCombo->ItemIndex()), "PopupMenu1");
  // Hooked after Show and before the pick, so WrittenText receives the text that this commit hands
  // over.
  Window->Snapshot()->OnQueryWrite = RecordWrite;
  Pick(Window->EditCombo, 2);
  Leave();
  // The reference travels as the component's handle, never as an address.
  EXPECT_EQ(WrittenText, IntToStr(Host->PopupMenu2->ComponentHandle()));
  EXPECT_EQ(Host->Button1->PopupMenu(), Host->PopupMenu2);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "(TPopupMenu)");
}

namespace {

const String Shades[] = {"dark", "light"};

}  // namespace

// A pick list writes the entry picked and shows it again, whichever rule chose the list:
// a colour or cursor keeps its name list where value names are registered for it too.
TEST_F(EditorTest, EveryPickListWritesTheEntryPickedAndShowsItAgain) {
  TRegistriesAside aside;
  // Two names for the values 0 and 1, far fewer than there are colours or cursors, so using them
  // in place of the built-in lists would be noticed.
  RegisterFilteredProp("Color", Shades, 0, 1);
  RegisterFilteredProp("Cursor", Shades, 0, 1);
  RegisterFilteredProp("Count", CountNames, 0, 3);
  Show(Host->Sample1);
  for (const bool byEnter : {false, true}) {
    for (const char* name : {"Color", "Cursor", "Flag", "Align", "Count", "PopupMenu"}) {
      SCOPED_TRACE(String(name) + (byEnter ? " by Enter" : " by leaving"));
      OpenEditor(name);
      auto* combo = dynamic_cast<TCustomComboBox*>(Window->ActiveEditor());
      ASSERT_NE(combo, nullptr);
      ASSERT_GT(combo->Items()->Count(), 1);
      // Takes the next entry and wraps at the end: from index 41 of 42 it goes to 0, from 0 to 1.
      // With more than one entry the pick is sure to differ from the current one.
      const int pick = (combo->ItemIndex() + 1) % combo->Items()->Count();
      // Remembered as text before the pick, because the list is looked up by this text again after
      // the editor has been closed and opened.
      const String offered = combo->Items()->Get(pick);
      Pick(combo, pick);
      if (byEnter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
        // The editor stays and shows the value read back from the object.
        EXPECT_TRUE(combo->Visible());
        EXPECT_EQ(combo->ItemIndex(), combo->Items()->IndexOf(offered));
      }
      Leave();
      OpenEditor(name);
      ASSERT_EQ(Window->ActiveEditor(), combo);
      // IndexOf gives -1 for a name that is not there, and an empty selection is -1 too, so
      // without this check the comparison below could succeed with nothing selected.
      EXPECT_GE(combo->ItemIndex(), 0);
      EXPECT_EQ(combo->ItemIndex(), combo->Items()->IndexOf(offered));
      Leave();
    }
  }
}

namespace {

TObject* EditedObject = nullptr;
String EditedProperty;
int EditorRuns = 0;
// Opens no dialog and returns at once. It notes which object and property it was called with and
// how often.
void RecordingEditor(TObject* instance, PPropInfo prop) {
  ++EditorRuns;
  EditedObject = instance;
  EditedProperty = prop->Name;
}

}  // namespace

TEST_F(EditorTest, TheDialogButtonRunsTheRegisteredEditor) {
  TRegistriesAside aside;
  RegisterClassEditor("TFont", RecordingEditor);
  EditorRuns = 0;
  Show(Host->Button1);
  const int32_t row = RowOf("Font");
  OpenEditor("Font");
  ASSERT_EQ(Window->ActiveEditor(), Window->EditButton);
  const TRect field = CellEditorRect(row);
  EXPECT_TRUE(Window->EditorExe->Visible());
  EXPECT_EQ(Window->EditorExe->BoundsRect(), field);
  EXPECT_EQ(Window->EditorExe->Text(), "(TFont)");
  EXPECT_EQ(Window->EditorExe->Font()->Color(), clBlue);
  EXPECT_TRUE(Window->EditorExe->ReadOnly());
  // The button covers the right end of the field: 16 pixels wide and 18 high, as one pixel is left
  // free at the top and at the bottom.
  EXPECT_EQ(Window->EditButton->BoundsRect(),
            Rect(field.Right - 16, field.Top + 1, field.Right, field.Bottom - 1));
  EXPECT_EQ(Window->EditButton->Caption(), "...");

  QTest::mouseDClick(WidgetOf(Window->EditorExe), Qt::LeftButton);
  Settle();
  // A double click on the field runs the editor just as the button does, but the field stays open.
  EXPECT_EQ(EditorRuns, 1);
  EXPECT_TRUE(Window->EditorExe->Visible());

  // From the field straight to its button: the button still takes the click.
  QTest::mouseClick(WidgetOf(Window->EditButton), Qt::LeftButton);
  Settle();
  EXPECT_EQ(EditorRuns, 2);
  // The editor receives the component that owns the property, here the button, and not the font
  // object.
  EXPECT_EQ(EditedObject, Host->Button1);
  EXPECT_EQ(EditedProperty, "Font");
  EXPECT_FALSE(Window->EditorExe->Visible());
  EXPECT_FALSE(Window->EditButton->Visible());
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "(TFont)");
}

TEST_F(EditorTest, DraggingOverRowsPlacesTheEditorOnEach) {
  Show(Host->Button1);
  const int32_t first = RowOf("Caption");
  // The button stays pressed until the release after the loop, so the moves in between count as
  // one drag.
  QTest::mousePress(GridWidget(), Qt::LeftButton, {}, CellPoint(1, first));
  Settle();
  for (int32_t row = first; row < first + 4; ++row) {
    QTest::mouseMove(GridWidget(), CellPoint(1, row));
    Settle();
    EXPECT_EQ(Window->PropGrid->Row(), row);
    ASSERT_NE(Window->ActiveEditor(), nullptr);
    EXPECT_TRUE(Window->ActiveEditor()->Visible());
    // Only the top is compared, because the editors of different rows need not have the same
    // height.
    EXPECT_EQ(Window->ActiveEditor()->Top(), CellEditorRect(row).Top) << row;
    EXPECT_EQ(Window->EditorRow(), row);
  }
  QTest::mouseRelease(GridWidget(), Qt::LeftButton, {}, CellPoint(1, first + 3));
  Settle();
  EXPECT_FALSE(Window->ValuePressed());
}

TEST_F(EditorTest, AnOpenEditorFollowsItsRowAndClosesWhenTheRowLeavesTheView) {
  Show(Host);
  const int32_t row = RowOf("Caption");
  ASSERT_GE(row, 3);  // one wheel notch scrolls three rows: the row stays in view
  ASSERT_LT(row, 6);  // two notches take it out
  // Two notches scroll six rows, so the grid needs more than six rows beyond those in view.
  ASSERT_GT(Window->PropGrid->RowCount(), Window->PropGrid->VisibleRowCount() + 6);
  ClickValue(row);
  ASSERT_EQ(Window->ActiveEditor(), Window->EditText);
  const int top = Window->EditText->Top();
  auto wheel = [&](int notches) {
    // The position is taken from the row that is at the top now, which keeps the pointer over the
    // grid however far it has scrolled.
    const QPoint at = CellPoint(1, Window->PropGrid->TopRow());
    // Qt counts 120 units to a notch and scrolls down for negative values, so a positive number of
    // notches here moves down the list and a negative one back up.
    QWheelEvent event(QPointF(at), QPointF(GridWidget()->mapToGlobal(at)), QPoint(),
                      QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(GridWidget(), &event);
    Settle();
  };
  wheel(1);
  ASSERT_EQ(Window->PropGrid->TopRow(), 3);
  EXPECT_TRUE(Window->EditText->Visible());
  // Three rows of 20 pixels each: the editor moves up by 60 together with its cell.
  EXPECT_EQ(Window->EditText->Top(), top - 3 * 20);
  EXPECT_EQ(Window->EditText->BoundsRect(), CellEditorRect(row));

  // The caption is still selected from opening, so "Z" replaces it. It is not committed yet when
  // the next notch takes the row away.
  Type("Z");
  wheel(1);  // the row is out of view now: the editor closes as if left
  EXPECT_FALSE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditorRow(), -1);
  EXPECT_EQ(Host->Caption(), "Z");
  wheel(-2);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), "Z");
  ClickValue(row);
  EXPECT_TRUE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditText->BoundsRect(), CellEditorRect(row));
}

// However an editor closes, nothing stays open: no row is written to, nothing shows, and
// a click on the same row opens its editor again.
TEST_F(EditorTest, EveryWayOfClosingAnEditorLeavesNothingOpen) {
  Show(Host->Sample1);
  struct Way {
    const char* Name;
    std::function<void()> Close;
  };
  const std::vector<Way> ways{
      {"Escape",
       [&] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         Settle();
       }},
      {"a click on a name", [&] { ClickName(0); }},
      {"Ctrl+F",
       [&] {
         PressKey(Window, 'F', TShiftState{ssCtrl});
         Settle();
         ASSERT_TRUE(Window->FilterEdit->Visible());
         // The filter field is closed again as well, so the list is back to normal for the next
         // way and row.
         PressKey(Window, VK_ESCAPE);
         Settle();
       }},
      {"a resized window",
       [&] {
         // The window grows by 16 each time and is not set back, so every round is a real resize.
         Window->SetWidth(Window->Width() + 16);
         Settle();
       }},
  };
  // The rows differ in the editor they open: a text box, a pick list of names, the colour list and
  // the list of set members.
  for (const char* row : {"Title", "Align", "Color", "Icons"}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(String(row) + " closed by " + way.Name);
      OpenEditor(row);
      // Remembered before closing, so that the same editor can be checked for being hidden and
      // then for coming back.
      TWinControl* editor = Window->ActiveEditor();
      way.Close();
      EXPECT_FALSE(editor->Visible());
      // A row of -1 and a null property mean that no editor is open, so a later commit has nothing
      // to write to.
      EXPECT_EQ(Window->EditorRow(), -1);
      EXPECT_EQ(Window->EditorProperty(), nullptr);
      ClickValue(RowOf(row));
      EXPECT_EQ(Window->ActiveEditor(), editor);
      EXPECT_TRUE(editor->Visible());
      EXPECT_EQ(Window->EditorRow(), RowOf(row));
      Leave();
    }
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_F(EditorTest, AChangeOfTheListDropsAnUncommittedEdit) {
  Show(Host->Button1);
  CountWrites();
  OpenEditor("Caption");
  Type("Z");
  ASSERT_EQ(Window->EditText->Text(), "Z");
  Show(Host->Button2);  // what a host's click handler does while the editor holds a change
  // Leaving now must not write the "Z": the row it was typed for is no longer listed, and the same
  // row number may belong to the other button.
  Leave();
  Settle();
  EXPECT_EQ(Writes, 0);
  EXPECT_EQ(Host->Button1->Caption(), "Button1");
  EXPECT_EQ(Host->Button2->Caption(), "Button2");
  EXPECT_FALSE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditorRow(), -1);
}

TEST_F(EditorTest, AfterACommitTheStatusTellsTheValueReadBack) {
  struct Case {
    const char* Row;
    const char* Typed;  // into the text box; none: the third entry of the pick list
    bool Enter;         // committed by Enter, the editor staying; else by leaving it
    const char* Shown;  // as the object reports it back
  };
  // Width shows where the status text comes from: "0090" is typed, and only a value read back from
  // the object turns it into "90".
  for (const Case c : {Case{"Caption", "Hello", false, "Hello"}, Case{"Width", "0090", true, "90"},
                       Case{"ModalResult", nullptr, false, "mrCancel"}}) {
    Show(Host->Button1);
    const int32_t row = RowOf(c.Row);
    OpenEditor(c.Row);
    // Opening the editor already puts the row's name into the status text, so the check after the
    // commit has to look at the value too.
    const String before = Window->StatusBar1->Panels()->Items(0)->Text();
    ASSERT_NE(before.find(c.Row), String::npos) << c.Row;
    if (c.Typed) {
      Window->EditText->SelectAll();
      Type(c.Typed);
    } else {
      Pick(Window->EditCombo, 2);
    }
    if (c.Enter) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      Settle();
    } else {
      Leave();
    }
    ASSERT_EQ(Window->PropGrid->Cells(1, row), c.Shown) << c.Row;
    EXPECT_EQ(Window->StatusBar1->Panels()->Items(0)->Text(),
              String("Property: ") + c.Row + ", Value:" + c.Shown)
        << c.Row;
  }
  EXPECT_TRUE(Errors.empty());
}

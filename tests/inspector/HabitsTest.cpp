// The window from the keyboard and the wheel, tool tips for long texts, clearing a
// reference, and the list entry of a renamed component.

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "model/PropUniRegistry.h"
#include "platform/ControlsQt.h"
#include "tests/inspector/InspectorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

int Writes = 0;
bool CountWrite(TObject*, const String&, const String&, PPropInfo) {
  ++Writes;
  return false;
}

void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, modifiers);
  ProcessEvents();
}

// A turn of the wheel by notches (towards the user when positive) over a widget.
void Wheel(QWidget* w, int notches) {
  const QPoint at(w->width() / 2, w->height() / 2);
  QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, -120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
  ProcessEvents();
}

}  // namespace

class HabitsTest : public InspectorTest {
 protected:
  void CountWrites() {
    Writes = 0;
    Window->Snapshot()->OnQueryWrite = CountWrite;
  }
  // Moves the grid's current row to `row` with the arrow keys, the grid focused.
  void ArrowTo(int32_t row) {
    Window->PropGrid->SetFocus();
    Settle();
    // Bounded: a grid that ignores the keys fails the test instead of hanging it.
    for (int i = 0; i < 200 && Window->PropGrid->Row() != row; ++i)
      PressKey(Window->PropGrid, Window->PropGrid->Row() < row ? VK_DOWN : VK_UP);
    Settle();
  }
  bool Focused(TControl* c) const { return QApplication::focusWidget() == WidgetOf(c); }
};

// ---- Enter and Escape in an editor --------------------------------------------------

TEST_F(HabitsTest, EnterCommitsAndTheEditorStaysWithTheValueReadBack) {
  struct Case {
    const char* Row;
    const char* Typed;
    const char* Shown;  // as the object reports it back
  };
  for (const Case c : {Case{"Caption", "Hello", "Hello"}, Case{"Width", "0090", "90"},
                       Case{"Tag", "-2147483648", "-2147483648"}}) {
    Show(Host->Button1);
    const int32_t row = RowOf(c.Row);
    OpenEditor(c.Row);
    ASSERT_EQ(Window->ActiveEditor(), Window->EditText);
    Window->EditText->SelectAll();
    Type(c.Typed);
    KeyToFocus(Qt::Key_Return);
    EXPECT_EQ(Window->PropGrid->Cells(1, row), c.Shown) << c.Row;
    EXPECT_EQ(Window->GridRowProperty(row)->ValueText, c.Shown);
    EXPECT_TRUE(Window->EditText->Visible());
    EXPECT_TRUE(Focused(Window->EditText));
    EXPECT_EQ(Window->EditText->Text(), c.Shown);
    // Committed once: leaving now writes nothing more.
    CountWrites();
    Leave();
    EXPECT_EQ(Writes, 0) << c.Row;
  }
  EXPECT_EQ(Host->Button1->Caption(), "Hello");
  EXPECT_EQ(Host->Button1->Width(), 90);
  EXPECT_EQ(Host->Button1->Tag(), INT32_MIN);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(HabitsTest, EnterAfterABadValueReportsItAndKeepsTheText) {
  Show(Host->Button1);
  const int32_t row = RowOf("Width");
  const String before = Window->PropGrid->Cells(1, row);
  OpenEditor("Width");
  Window->EditText->SelectAll();
  Type("-");
  KeyToFocus(Qt::Key_Return);
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "'-' is not a valid integer value");
  EXPECT_EQ(Window->PropGrid->Cells(1, row), before);
  EXPECT_TRUE(Window->EditText->Visible());
  EXPECT_EQ(Window->EditText->Text(), "-");
}

TEST_F(HabitsTest, EscapeDropsTheChangeAndShowsTheRowsValueAgain) {
  Show(Host->Sample1);
  struct Case {
    const char* Row;
    std::function<void()> Change;
    std::function<String()> Value;  // what the editor shows
  };
  const std::vector<Case> cases{
      {"Align", [&] { Pick(Window->EditCombo, 1); },
       [&] { return Window->EditCombo->Items()->Get(Window->EditCombo->ItemIndex()); }},
      {"Color", [&] { Pick(Window->CColor, 7); },
       [&] { return Window->CColor->Items()->Get(Window->CColor->ItemIndex()); }},
      {"Title", [&] { Type("xyz"); }, [&] { return Window->EditText->Text(); }},
      {"Icons", [&] { ClickListEntry(2, true); },
       [&] {
         String s;
         for (int i = 0; i < Window->EditList->Items()->Count(); ++i)
           if (Window->EditList->Selected(i)) s += Window->EditList->Items()->Get(i) + ";";
         return s;
       }},
  };
  for (const Case& c : cases) {
    OpenEditor(c.Row);
    TWinControl* editor = Window->ActiveEditor();
    const String shown = c.Value();
    c.Change();
    ASSERT_NE(c.Value(), shown) << c.Row;
    editor->SetFocus();
    Settle();
    CountWrites();
    KeyToFocus(Qt::Key_Escape);
    EXPECT_TRUE(editor->Visible()) << c.Row;
    EXPECT_EQ(c.Value(), shown) << c.Row;
    Leave();
    EXPECT_EQ(Writes, 0) << c.Row;
  }
  EXPECT_EQ(Host->Sample1->Title, "Sample");
  EXPECT_EQ(Host->Sample1->Align, alNone);
  EXPECT_EQ(Host->Sample1->Color, clRed);
  EXPECT_EQ(Host->Sample1->Icons, TBorderIcons{biSystemMenu});
}

// ---- Opening editors from the keyboard ------------------------------------------------

TEST_F(HabitsTest, EnterOrF2OnTheCurrentRowOpensItsEditor) {
  Show(Host->Button1);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
    for (const char* name : {"Caption", "Cursor", "Visible"}) {
      const int32_t row = RowOf(name);
      ArrowTo(row);
      ASSERT_EQ(Window->PropGrid->Row(), row);
      ASSERT_TRUE(Focused(Window->PropGrid));
      KeyToFocus(key);
      ASSERT_NE(Window->ActiveEditor(), nullptr) << name;
      EXPECT_TRUE(Window->ActiveEditor()->Visible()) << name;
      EXPECT_TRUE(Focused(Window->ActiveEditor())) << name;
      EXPECT_EQ(Window->EditorRow(), row);
      // Escape on an editor that holds no change goes back to the grid.
      TWinControl* editor = Window->ActiveEditor();
      KeyToFocus(Qt::Key_Escape);
      EXPECT_TRUE(Focused(Window->PropGrid)) << name;
      EXPECT_FALSE(editor->Visible()) << name;
    }
  }
  // From the editor back to the grid, the arrows move the grid's row as ever.
  Leave();
  const int32_t row = Window->PropGrid->Row();
  PressKey(Window->PropGrid, VK_DOWN);
  EXPECT_EQ(Window->PropGrid->Row(), row + 1);
  PressKey(Window->PropGrid, VK_UP);
  EXPECT_EQ(Window->PropGrid->Row(), row);
}

TEST_F(HabitsTest, AltDownOpensThePickListAndTheKeyboardAlonePicksAndCommits) {
  Show(Host->Button1);
  const int32_t row = RowOf("Cursor");
  ArrowTo(row);
  KeyToFocus(Qt::Key_Down, Qt::AltModifier);
  ASSERT_EQ(Window->ActiveEditor(), Window->EditCombo);
  QTRY_VERIFY_WITH_TIMEOUT(Window->EditCombo->DroppedDown(), 10000);
  EXPECT_EQ(Window->PropGrid->Row(), row);  // Alt+Down did not move the grid
  // The open list has the keys: one down from crDefault, and Enter picks.
  const int from = Window->EditCombo->ItemIndex();
  KeyToFocus(Qt::Key_Down);
  KeyToFocus(Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!Window->EditCombo->DroppedDown(), 10000);
  ASSERT_EQ(Window->EditCombo->ItemIndex(), from + 1);
  const String picked = Window->EditCombo->Items()->Get(from + 1);
  ASSERT_TRUE(Focused(Window->EditCombo));
  KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(CursorToString(Host->Button1->Cursor()), picked);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), picked);
}

// ---- The wheel over a closed pick list ------------------------------------------------

TEST_F(HabitsTest, TheWheelOverAClosedPickListScrollsTheGridAndChangesNoValue) {
  struct Case {
    const char* Row;
    int Notches;
  };
  Window->SetHeight(220);  // the rows of a sample do not all show
  for (const Case c : {Case{"Cursor", 1}, Case{"Color", 1}, Case{"Flag", -1}}) {
    Show(Host->Sample1);
    const int32_t row = RowOf(c.Row);
    // Start where the wheel can move the grid the way it turns.
    Window->PropGrid->SetTopRow(c.Notches > 0 ? 0 : row - 2);
    Settle();
    OpenEditor(c.Row);
    auto* combo = static_cast<TCustomComboBox*>(Window->ActiveEditor());
    ASSERT_TRUE(combo->Is<TCustomComboBox>()) << c.Row;
    const int index = combo->ItemIndex();
    const int32_t top = Window->PropGrid->TopRow();
    CountWrites();
    Wheel(WidgetOf(combo), c.Notches);
    EXPECT_EQ(Window->PropGrid->TopRow(), std::max(top + 3 * c.Notches, 0)) << c.Row;
    EXPECT_NE(Window->PropGrid->TopRow(), top) << c.Row;
    EXPECT_EQ(combo->ItemIndex(), index) << c.Row;
    Leave();
    EXPECT_EQ(Writes, 0) << c.Row;
  }
  EXPECT_EQ(Host->Sample1->Cursor, crDefault);
  EXPECT_EQ(Host->Sample1->Color, clRed);
  EXPECT_FALSE(Host->Sample1->Flag);
}

// ---- Tool tips --------------------------------------------------------------------------

TEST_F(HabitsTest, TextsTooWideForTheirCellShowWholeAsAToolTip) {
  Host->Sample1->Title = String(120, 'w') + " end";
  Window->SetWidth(200);  // narrow enough that a signature cannot fit
  Show(Host->Sample1);
  auto hintAt = [&](TStringGrid* grid, int32_t col, int32_t row) {
    const TRect r = grid->CellRect(col, row);
    QTest::mouseMove(WidgetOf(grid), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Settle();
    return ToolTipOf(grid);
  };
  TStringGrid* grid = Window->PropGrid;
  EXPECT_EQ(hintAt(grid, 1, RowOf("Title")), Host->Sample1->Title);
  EXPECT_EQ(hintAt(grid, 1, RowOf("Count")), "");
  EXPECT_EQ(hintAt(grid, 0, RowOf("Title")), "");

  // The event signatures, on the Events page.
  Window->PageControl1->SetActivePage(Window->TabSheet2);
  Settle();
  TStringGrid* events = Window->GridMeth;
  ASSERT_TRUE(events->Visible());
  const String signature = events->Cells(1, 0);
  ASSERT_GT(events->Canvas()->TextWidth(signature), events->ColWidths(1)) << signature;
  EXPECT_EQ(hintAt(events, 1, 0), signature);
  EXPECT_EQ(hintAt(events, 0, 0), "");
}

// ---- Clearing a reference ----------------------------------------------------------------

TEST_F(HabitsTest, AReferenceListOffersAnEmptyEntryThatStoresNone) {
  Show(Host->Sample1);
  const int32_t row = RowOf("PopupMenu");
  OpenEditor("PopupMenu");
  TComboBox* combo = Window->EditCombo;
  EXPECT_EQ(ItemTexts(combo->Items()), (std::vector<String>{"", "PopupMenu1", "PopupMenu2"}));
  EXPECT_EQ(combo->Items()->Get(combo->ItemIndex()), "PopupMenu1");
  Pick(combo, 0);
  Leave();
  EXPECT_EQ(Host->Sample1->PopupMenu(), nullptr);
  EXPECT_EQ(Window->PropGrid->Cells(1, row), Window->GridRowProperty(row)->ValueText);
  EXPECT_TRUE(Errors.empty());
  // Opened again, the list shows that none is set; a component can be set again.
  OpenEditor("PopupMenu");
  EXPECT_EQ(combo->ItemIndex(), 0);
  Pick(combo, 2);
  Leave();
  EXPECT_EQ(Host->Sample1->PopupMenu(), Host->PopupMenu2);
}

// ---- Renaming -----------------------------------------------------------------------------

TEST_F(HabitsTest, RenamingTheInspectedComponentMovesItsEntryToItsSortedPlace) {
  Show(Host->Button1);
  const TEProperty* firstRow = Window->GridRowProperty(0);
  for (const char* name : {"Aardvark", "Zebra", "label2"}) {
    OpenEditor("Name");
    Window->EditText->SelectAll();
    Type(name);
    Leave();
    ASSERT_EQ(Host->Button1->Name(), name);
    const std::vector<String> texts = ListTexts(Window->ListComp);
    EXPECT_EQ(texts, SortedNames(texts)) << name;
    ASSERT_GE(Window->ListComp->ItemIndex(), 0);
    EXPECT_EQ(texts[static_cast<size_t>(Window->ListComp->ItemIndex())],
              String(name) + ": TButton");
    EXPECT_EQ(Window->ListComp->Items()->GetObject(Window->ListComp->ItemIndex()), Host->Button1);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const String& t) { return t.find("TButton") != String::npos; }),
              2);
  }
  // The rows stay those of the same snapshot: nothing was rebuilt.
  EXPECT_EQ(Window->GridRowProperty(0), firstRow);
  EXPECT_EQ(Window->CurrentObject(), Host->Button1);
}

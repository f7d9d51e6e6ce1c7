// The string grid through real input: the selection gate for mouse and keyboard, the
// exact order of its mouse events, cell rectangles with their one-pixel lines, scrolling
// of many rows, painting, and the texts it keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Shortens the log strings below; the tests compare whole log lines, so numbers must read in plain
// decimal with no padding.
String Num(int v) { return IntToStr(v); }

// Turns a Qt pixel into the layout of TColor, which keeps red in the low byte and blue in the
// third, while QRgb has blue lowest. A pure red pixel gives 255, a pure blue one 255 << 16. Alpha
// is dropped. System colours such as clBtnFace must pass through ColorToRGB before they are
// compared with the result.
TColor PixelIn(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

// A grid set up as the inspector sets up its own: two columns, no fixed cells, rows of
// 19 pixels, lines between all cells, whole-row selection, a vertical scroll bar only.
class GridTest : public FormFixture {
 protected:
  // Fills the grid first and hooks the events after it, then shows the form and empties the log,
  // so each test starts with a log that holds only what it causes itself.
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBorderStyle(bsSizeable);
    // Wider than the grid's 300 pixels, which leaves room at the right for the edit box of the
    // focus test.
    Form->SetClientSize(420, 300);
    Grid = new TStringGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBorderStyle(bsNone);
    Grid->SetColCount(2);
    // Without fixed columns and rows, cell 0,0 is the first one that scrolls, so cell numbers and
    // positions in view start together at zero.
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetDefaultRowHeight(19);
    Grid->SetOptions({goVertLine, goHorzLine, goRowSelect});
    Grid->SetScrollBars(ssVertical);
    Grid->SetColor(clBtnFace);
    // A height of 200 holds exactly ten rows of 19 pixels plus a line of one. Paging, scrolling
    // and the row counts expected below all rest on these ten.
    Grid->SetBounds(0, 0, 300, 200);
    Grid->SetColWidths(0, 100);
    Grid->SetColWidths(1, 150);
    Grid->SetRowCount(30);
    for (int r = 0; r < 30; ++r) {
      Grid->SetCells(0, r, "Name" + Num(r));
      Grid->SetCells(1, r, "Value" + Num(r));
    }
    // Logs the question before it answers, so refused cells show in the log too. Allow is looked
    // up at each call, which lets a test change the rule halfway.
    Grid->OnSelectCell = TSelectCellEvent([this](TObject*, int32_t c, int32_t r, bool& can) {
      Log.push_back("select " + Num(c) + " " + Num(r));
      can = Allow(c, r);
    });
    // The mouse handlers write the row that is current at that moment. This is what tells whether
    // the cell moved before or after the event.
    Grid->OnMouseDown = TMouseEvent([this](TObject*, TMouseButton, TShiftState, int x, int y) {
      Log.push_back("down " + Num(x) + " " + Num(y) + " row " + Num(Grid->Row()));
    });
    Grid->OnMouseMove = TMouseMoveEvent([this](TObject*, TShiftState, int x, int y) {
      Log.push_back("move " + Num(x) + " " + Num(y) + " row " + Num(Grid->Row()));
    });
    Grid->OnMouseUp = TMouseEvent([this](TObject*, TMouseButton, TShiftState, int x, int y) {
      Log.push_back("up " + Num(x) + " " + Num(y) + " row " + Num(Grid->Row()));
    });
    ShowAndActivate(Form);
    // Drops whatever showing and activating the form may have logged.
    Log.clear();
  }
  // The y of the middle of a row in view.
  static int RowY(int row) { return row * 20 + 9; }
  // Grabbing renders the widget at once, so the image shows the present state and OnDrawCell runs
  // inside this call.
  QImage Shot() { return WidgetOf(Grid)->grab().toImage(); }

  TStringGrid* Grid = nullptr;
  std::vector<String> Log;
  // Google Test builds a new fixture for each test, so a rule set in one test does not reach the
  // next.
  std::function<bool(int, int)> Allow = [](int, int) { return true; };
};

}  // namespace

// ---- Geometry -------------------------------------------------------------------------

TEST_F(GridTest, CellRectLeavesOnePixelLineAfterEachColumnAndRow) {
  // Right and bottom are exclusive. Column 1 starts after column 0 and its line, at 100 + 1, and
  // ends at 101 + 150 = 251. Row 2 starts at 2 * 20 = 40 and ends at 59, with its line on 59.
  struct Case {
    int Col, Row;
    TRect Expected;
  } cases[] = {
      {0, 0, Rect(0, 0, 100, 19)},
      {1, 0, Rect(101, 0, 251, 19)},
      {0, 1, Rect(0, 20, 100, 39)},
      {1, 2, Rect(101, 40, 251, 59)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Grid->CellRect(c.Col, c.Row), c.Expected) << c.Col << "," << c.Row;
  EXPECT_EQ(Grid->RowHeights(7), 19);
  EXPECT_EQ(Grid->CellRect(1, 3).Height(), Grid->DefaultRowHeight());
}

// Column and row are found apart from each other: at x = 252, past the line of the last column,
// the column is -1 while the row is still 0.
TEST_F(GridTest, ALineBelongsToTheCellBeforeIt) {
  struct Case {
    int X, Y, Col, Row;
  } cases[] = {{99, 5, 0, 0}, {100, 5, 0, 0}, {101, 5, 1, 0}, {5, 18, 0, 0},
               {5, 19, 0, 0}, {5, 20, 0, 1},  {251, 5, 1, 0}, {252, 5, -1, 0}};
  for (const Case& c : cases) {
    // 9 is in none of the expected results, so an output left unset makes the check fail.
    int32_t col = 9, row = 9;
    Grid->MouseToCell(c.X, c.Y, col, row);
    EXPECT_EQ(col, c.Col) << c.X << "," << c.Y;
    EXPECT_EQ(row, c.Row) << c.X << "," << c.Y;
  }
}

// Row 1 runs from 20 to 50 with its line on y = 50, so row 2 starts at 51 and ends at 51 + 19 =
// 70. The two hits at 50 and 51 test the border from both sides.
TEST_F(GridTest, OwnRowHeightsMoveTheRowsBelow) {
  Grid->SetRowHeights(1, 30);
  EXPECT_EQ(Grid->CellRect(0, 1), Rect(0, 20, 100, 50));
  EXPECT_EQ(Grid->CellRect(0, 2), Rect(0, 51, 100, 70));
  int32_t col, row;
  Grid->MouseToCell(5, 50, col, row);
  EXPECT_EQ(row, 1);
  Grid->MouseToCell(5, 51, col, row);
  EXPECT_EQ(row, 2);
  // A new default height gives every row the default again.
  Grid->SetDefaultRowHeight(19);
  // 19 was the default already. A setter that returned early on an equal value would leave row 1
  // at 30 pixels and row 2 at 51.
  EXPECT_EQ(Grid->CellRect(0, 2), Rect(0, 40, 100, 59));
}

// The line width enters each offset: with none, cell 1,1 starts at 100, 19; with lines of 3 pixels
// at 100 + 3 and 19 + 3. The cell itself stays 150 by 19.
TEST_F(GridTest, WithoutLinesCellsTouch) {
  Grid->SetOptions({goRowSelect});
  EXPECT_EQ(Grid->CellRect(1, 1), Rect(100, 19, 250, 38));
  Grid->SetOptions({goVertLine, goHorzLine, goRowSelect});
  Grid->SetGridLineWidth(3);
  EXPECT_EQ(Grid->CellRect(1, 1), Rect(103, 22, 253, 41));
}

// Row 25 lies below the ten rows in view and column 2 does not exist; both give the same empty
// rectangle, so a caller cannot tell the two apart. With row 20 on top, row 19 is gone and row 21
// is second in view, at y = 20.
TEST_F(GridTest, CellsOutOfViewHaveAnEmptyRect) {
  EXPECT_EQ(Grid->CellRect(0, 25), TRect{});
  EXPECT_EQ(Grid->CellRect(2, 0), TRect{});
  Grid->SetTopRow(20);
  EXPECT_EQ(Grid->CellRect(0, 19), TRect{});
  EXPECT_EQ(Grid->CellRect(0, 21), Rect(0, 20, 100, 39));
}

TEST_F(GridTest, TheScrollBarTakesItsWidthOffTheClientArea) {
  EXPECT_EQ(Grid->ClientWidth(), 300 - 16);
  EXPECT_EQ(Grid->VisibleRowCount(), 10);
  // Five rows need 100 of the 200 pixels, so the bar goes away and its 16 pixels return to the
  // client area.
  Grid->SetRowCount(5);
  EXPECT_EQ(Grid->ClientWidth(), 300);
  EXPECT_EQ(Grid->ClientHeight(), 200);
}

TEST_F(GridTest, RowCountKeepsAtLeastOneRow) {
  Grid->SetRowCount(0);
  EXPECT_EQ(Grid->RowCount(), 1);
  Grid->SetRowCount(-5);
  EXPECT_EQ(Grid->RowCount(), 1);
  // The current row is pulled back into the range that is left.
  EXPECT_EQ(Grid->Row(), 0);
  // Fixed rows give way to keep one that scrolls.
  Grid->SetRowCount(4);
  Grid->SetFixedRows(2);
  // Two rows with two fixed would leave none to scroll, so shrinking lowers the fixed count to 1
  // by itself. Asking outright for as many fixed rows as there are rows throws instead, as the
  // last check shows.
  Grid->SetRowCount(2);
  EXPECT_EQ(Grid->FixedRows(), 1);
  Grid->SetColCount(0);
  EXPECT_EQ(Grid->ColCount(), 1);
  EXPECT_THROW(Grid->SetFixedRows(2), EInvalidGridOperation);
}

// ---- Texts ----------------------------------------------------------------------------

TEST_F(GridTest, TextsWrittenBeyondTheRowsShowWhenTheGridGrows) {
  Grid->SetRowCount(1);
  // Row 40 is far beyond the single row, yet the text is kept and can be read back before the grid
  // grows to 41 rows, where 40 is the last index.
  Grid->SetCells(1, 40, "later");
  EXPECT_EQ(Grid->Cells(1, 40), "later");
  Grid->SetRowCount(41);
  EXPECT_EQ(Grid->Cells(1, 40), "later");
  // Shrinking drops what the lost rows held.
  Grid->SetRowCount(10);
  Grid->SetRowCount(41);
  EXPECT_EQ(Grid->Cells(1, 40), "");
  // Reading a column that does not exist gives an empty text, while writing to a negative one
  // throws.
  EXPECT_EQ(Grid->Cells(5, 3), "");
  try {
    Grid->SetCells(-1, 0, "x");
    FAIL() << "a negative column was accepted";
  } catch (const EInvalidGridOperation& e) {
    EXPECT_EQ(e.Message, "Grid index out of range");
  }
}

// ---- Mouse ----------------------------------------------------------------------------

TEST_F(GridTest, ClickAsksThenMovesThenReportsDownMoveAtReleaseAndUp) {
  PressAt(Grid, 150, RowY(2));
  ReleaseAt(Grid, 150, RowY(2));
  const std::vector<String> expected = {"select 1 2", "down 150 49 row 2", "move 150 49 row 2",
                                        "up 150 49 row 2"};
  EXPECT_EQ(Log, expected);
  EXPECT_EQ(Grid->Col(), 1);
}

// A move asks only when the pointer reaches another cell: y = 52 is still row 2 and logs just the
// move, y = 89 is row 4 and asks first. The release at y = 109 is a new cell as well, so it asks,
// moves and only then reports the up.
TEST_F(GridTest, DraggingWithTheButtonHeldMovesTheRowUnderThePointer) {
  PressAt(Grid, 150, RowY(2));
  MoveTo(Grid, 150, RowY(2) + 3);  // same cell: nothing asked
  MoveTo(Grid, 150, RowY(4));
  ReleaseAt(Grid, 150, RowY(5));  // released elsewhere: the cell follows first
  const std::vector<String> expected = {
      "select 1 2",        "down 150 49 row 2", "move 150 52 row 2",  "select 1 4",
      "move 150 89 row 4", "select 1 5",        "move 150 109 row 5", "up 150 109 row 5"};
  EXPECT_EQ(Log, expected);
  EXPECT_EQ(Grid->Row(), 5);
}

TEST_F(GridTest, ARefusedCellKeepsTheCurrentRowForTheMouse) {
  // Set by code and therefore not logged, which is why the first log entry below is the one from
  // the click.
  Grid->SetCol(1);
  Grid->SetRow(1);
  Allow = [](int c, int) { return c != 0; };  // the inspector's rule: names never current
  ClickAt(Grid, 30, RowY(3));
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_EQ(Log.front(), "select 0 3");
  // Dragging from the name into the value of the same row asks again and moves.
  Log.clear();
  // The press on the name is refused, so the down event still reports row 1. Moving into column 1
  // is a new cell, is allowed, and makes row 6 current. The release asks nothing because that cell
  // is current by then.
  PressAt(Grid, 30, RowY(6));
  MoveTo(Grid, 150, RowY(6));
  ReleaseAt(Grid, 150, RowY(6));
  const std::vector<String> expected = {"select 0 6",         "down 30 129 row 1",
                                        "select 1 6",         "move 150 129 row 6",
                                        "move 150 129 row 6", "up 150 129 row 6"};
  EXPECT_EQ(Log, expected);
}

TEST_F(GridTest, ThePressTakesTheFocusBeforeTheCellMoves) {
  auto* edit = new TEdit(Form);
  edit->SetParent(Form);
  edit->SetBounds(310, 0, 100, 21);
  edit->SetFocus();
  edit->OnExit = TNotifyEvent([this](TObject*) { Log.push_back("exit"); });
  // Gives the edit box the focus and its handler first, so that the log holds only what the press
  // causes.
  Log.clear();
  PressAt(Grid, 150, RowY(3));
  EXPECT_TRUE(Grid->Focused());
  ASSERT_GE(Log.size(), 3u);
  // The edit box loses the focus before the question is asked, so an OnExit handler still finds
  // the old cell current.
  EXPECT_EQ(Log[0], "exit");
  EXPECT_EQ(Log[1], "select 1 3");
  EXPECT_EQ(Log[2], "down 150 69 row 3");
  ReleaseAt(Grid, 150, RowY(3));
}

// Three rows end at y = 60, so 150 hits no cell. The log then has no question and no extra move at
// the release, only the down and the up.
TEST_F(GridTest, ClicksOnEmptySpaceBelowTheRowsAskNothing) {
  Grid->SetRowCount(3);
  ClickAt(Grid, 150, 150);
  const std::vector<String> expected = {"down 150 150 row 0", "up 150 150 row 0"};
  EXPECT_EQ(Log, expected);
}

TEST_F(GridTest, DraggingBelowTheGridScrollsOneRowAtATime) {
  PressAt(Grid, 150, RowY(8));
  int32_t top = Grid->TopRow();
  // y = 230 lies below the 200 pixels of the grid. Row 9 is the last in view, so this one move
  // makes row 10 current and scrolls by one. The release at the same spot takes one step more, to
  // row 11.
  MoveTo(Grid, 150, 230);
  EXPECT_EQ(Grid->Row(), 10);
  EXPECT_EQ(Grid->TopRow(), top + 1);
  ReleaseAt(Grid, 150, 230);
  EXPECT_EQ(Grid->Row(), 11);
}

TEST_F(GridTest, ABorderMovesTheClientAreaInward) {
  Grid->SetBorderStyle(bsSingle);
  EXPECT_EQ(Grid->CellRect(1, 1), Rect(101, 20, 251, 39));
  // Widget (2 + 105, 2 + 25) is client (105, 25): the second row's value.
  PressAt(Grid, 107, 27);
  ReleaseAt(Grid, 107, 27);
  EXPECT_EQ(Log.front(), "select 1 1");
  EXPECT_EQ(Log[1], "down 105 25 row 1");
  // The border takes two pixels on each side and the scroll bar 16 more, which leaves 280.
  EXPECT_EQ(Grid->ClientWidth(), 300 - 4 - 16);
}

// ---- Keyboard -------------------------------------------------------------------------

TEST_F(GridTest, KeysAskForEveryStepAndARefusalKeepsTheCell) {
  Grid->SetFocus();
  Grid->SetCol(1);
  Grid->SetRow(2);
  struct Step {
    uint16_t Key;
    TShiftState Shift;
    bool Allowed;
    String Asked;  // empty: nothing asked
    int Row;
  } steps[] = {
      {VK_DOWN, {}, true, "select 1 3", 3},  {VK_DOWN, {}, false, "select 1 4", 3},
      {VK_UP, {}, true, "select 1 2", 2},    {VK_NEXT, {}, true, "select 1 12", 12},
      {VK_PRIOR, {}, true, "select 1 2", 2}, {VK_END, {}, true, "select 1 29", 29},
      {VK_DOWN, {}, true, "", 29},  // nowhere to go: nothing asked
      {VK_HOME, {}, true, "select 1 0", 0},  {VK_UP, {}, true, "", 0},
      {VK_LEFT, {}, false, "select 0 0", 0},
  };
  for (const Step& s : steps) {
    Log.clear();
    Allow = [&](int, int) { return s.Allowed; };
    PressKey(Grid, s.Key, s.Shift);
    if (s.Asked.empty())
      EXPECT_TRUE(Log.empty()) << s.Key;
    else
      EXPECT_EQ(Log, std::vector<String>{s.Asked}) << s.Key;
    EXPECT_EQ(Grid->Row(), s.Row) << s.Key;
  }
  EXPECT_EQ(Grid->Col(), 1);
}

// The handler gets the key by reference, and setting it to 0 stops the grid from acting on it: the
// row stays and OnSelectCell is not asked.
TEST_F(GridTest, OnKeyDownCanTakeTheKeyAway) {
  Grid->SetFocus();
  Grid->OnKeyDown = TKeyEvent([](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_DOWN) key = 0;
  });
  PressKey(Grid, VK_DOWN);
  EXPECT_EQ(Grid->Row(), 0);
  EXPECT_TRUE(Log.empty());
}

// ---- What code does fires nothing -----------------------------------------------------

TEST_F(GridTest, CodeMovesAndResizesWithoutEvents) {
  int topLeft = 0;
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) { ++topLeft; });
  Grid->SetRow(25);
  Grid->SetCol(0);
  Grid->SetColWidths(0, 80);
  Grid->SetRowCount(50);
  Grid->SetTopRow(3);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(topLeft, 0);
  EXPECT_EQ(Grid->Row(), 25);
  // Scrolling by code leaves the current row where it is, even when it is out of view: row 25
  // stays current while rows 3 to 12 show.
  EXPECT_EQ(Grid->TopRow(), 3);
  // With 50 rows the last valid index is 49. Code gets an exception where the keyboard would just
  // stay at the end.
  EXPECT_THROW(Grid->SetRow(50), EInvalidGridOperation);
}

TEST_F(GridTest, TheWheelAndTheScrollBarScrollForTheUser) {
  int topLeft = 0;
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) { ++topLeft; });
  QWidget* w = WidgetOf(Grid);
  // An angle delta of -120 is one notch towards the user. It scrolls three rows but fires
  // OnTopLeftChanged only once.
  QWheelEvent down(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &down);
  EXPECT_EQ(Grid->TopRow(), 3);
  EXPECT_EQ(topLeft, 1);
  // A scroll area has a bar for each direction, and the vertical one is the only one that shows
  // here.
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : w->findChildren<QScrollBar*>())
    if (b->isVisible()) bar = b;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 3);
  // The bar counts rows, not pixels: 30 rows less the 10 in view leave 20 as the highest top row.
  EXPECT_EQ(bar->maximum(), 20);
  // Works like a click on the arrow of the bar, so it counts as scrolling by the user and fires
  // the event again.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Grid->TopRow(), 4);
  EXPECT_EQ(topLeft, 2);
}

// ---- Many rows ------------------------------------------------------------------------

TEST_F(GridTest, AHundredThousandRowsScrollToTheLast) {
  Grid->SetRowCount(100000);
  Grid->SetCells(1, 99999, "last");
  Grid->SetFocus();
  Grid->SetCol(1);
  PressKey(Grid, VK_END);
  EXPECT_EQ(Grid->Row(), 99999);
  // The last page starts at 100000 - 10. Row 99999 is then the tenth in view and starts at 9 * 20
  // = 180.
  EXPECT_EQ(Grid->TopRow(), 99990);
  const TRect r = Grid->CellRect(1, 99999);
  EXPECT_EQ(r, Rect(101, 180, 251, 199));
  const QImage image = Shot();
  EXPECT_EQ(PixelIn(image, 240, 190), ColorToRGB(clHighlight));
  // y = 170 falls in row 99998, which must keep the face colour.
  EXPECT_EQ(PixelIn(image, 240, 170), ColorToRGB(clBtnFace));
}

// ---- Painting -------------------------------------------------------------------------

TEST_F(GridTest, PaintsTheSelectedRowLinesAndTexts) {
  ClickAt(Grid, 150, RowY(3));
  const QImage image = Shot();
  // The whole current row is highlighted, in both columns.
  EXPECT_EQ(PixelIn(image, 90, RowY(3)), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelIn(image, 240, RowY(3)), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelIn(image, 90, RowY(1)), ColorToRGB(clBtnFace));
  // One-pixel lines after each column and row, grey on the silver face.
  EXPECT_EQ(PixelIn(image, 100, RowY(1)), clGray);
  // The pixels on both sides of the line have the face colour, which shows that it is just one
  // pixel wide.
  EXPECT_EQ(PixelIn(image, 99, RowY(1)), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelIn(image, 101, RowY(1)), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelIn(image, 50, 19), clGray);
  EXPECT_EQ(PixelIn(image, 50, 18), ColorToRGB(clBtnFace));
  // Text shows in the cell, in the font's colour on the face and white on the highlight.
  auto count = [&](int x0, int y0, int x1, int y1, bool bright) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const QRgb c = image.pixel(x, y);
        const int sum = qRed(c) + qGreen(c) + qBlue(c);
        // Near-white means a sum above 660 and near-black one below 180, so blended edge pixels
        // and the silver face, with a sum of 576, count as neither.
        n += bright ? sum > 3 * 220 : sum < 3 * 60;
      }
    return n;
  };
  EXPECT_GT(count(2, 2, 60, 18, false), 10);  // dark text on the face
  EXPECT_GT(count(2, 62, 60, 78, true), 10);  // light text on the highlight
  // No bright pixel in row 1: the light text belongs to the highlighted row alone.
  EXPECT_EQ(count(2, 22, 60, 38, true), 0);
  // Beyond the last column the grid shows its colour.
  EXPECT_EQ(PixelIn(image, 270, RowY(1)), ColorToRGB(clBtnFace));
}

TEST_F(GridTest, OnDrawCellPaintsOverTheDefaultDrawing) {
  std::vector<String> drawn;
  Grid->OnDrawCell =
      TDrawCellEvent([&](TObject*, int32_t c, int32_t r, TRect rect, TGridDrawState) {
        drawn.push_back(Num(c) + "," + Num(r));
        if (c == 1 && r == 1) {
          Grid->Canvas()->Brush()->SetColor(clRed);
          Grid->Canvas()->FillRect(rect);
        }
      });
  const QImage image = Shot();
  EXPECT_EQ(PixelIn(image, 240, RowY(1)), clRed);
  // The rectangle given to the handler ends before the line, so filling all of it leaves x = 251
  // grey.
  EXPECT_EQ(PixelIn(image, 251, RowY(1)), clGray);  // the line after it is the grid's
  // Only the rows in view are drawn.
  EXPECT_EQ(drawn.size(), 2u * 10);
}

// ---- Type information ------------------------------------------------------------------

TEST_F(GridTest, PublishesItsOptionsAndEventsWithTheirTypes) {
  PPropInfo options = GetPropInfo(Grid, "Options");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->PropType->Name, "TGridOptions");
  EXPECT_EQ(GetTypeData(options->PropType)->CompType->Name, "TGridOption");
  // Sets pass through type information as a bit mask, one bit for each element's ordinal. The
  // value replaces the whole set, so goHorzLine from SetUp goes off.
  SetOrdProp(Grid, options, 1 << goRowSelect | 1 << goVertLine);
  EXPECT_EQ(Grid->Options(), (TGridOptions{goVertLine, goRowSelect}));
  PPropInfo select = GetPropInfo(Grid, "OnSelectCell");
  ASSERT_NE(select, nullptr);
  const TTypeData* data = GetTypeData(select->PropType);
  // Sender, column, row and the answer. The answer is a reference and carries pfVar, the sender is
  // an object and carries pfAddress.
  ASSERT_EQ(data->ParamCount(), 4);
  EXPECT_EQ(data->Params[3].ParamName, "CanSelect");
  EXPECT_EQ(data->Params[3].Flags, FlagBit(pfVar));
  EXPECT_EQ(data->Params[0].Flags, FlagBit(pfAddress));
  PPropInfo border = GetPropInfo(Grid, "BorderStyle");
  SetOrdProp(Grid, border, bsSingle);
  EXPECT_EQ(Grid->BorderStyle(), bsSingle);
  EXPECT_EQ(GetPropInfo(Grid, "ScrollBars")->PropType->Name, "TScrollStyle");
}

// Runs without the fixture, so it makes and deletes its own form.
TEST(GridReadTest, ADescriptionSetsTheGridUp) {
  auto* form = new TForm(nullptr);
  ReadComponentText(form, R"(object F: TForm
  object G: TStringGrid
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    ColCount = 2
    DefaultRowHeight = 19
    FixedCols = 0
    FixedRows = 0
    Options = [goVertLine, goHorzLine, goRowSelect]
    ScrollBars = ssVertical
    BorderStyle = bsNone
  end
end)");
  form->LoadAndCreate();
  auto* g = static_cast<TStringGrid*>(form->FindComponent("G"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->ColCount(), 2);
  EXPECT_EQ(g->Row(), 0);
  EXPECT_EQ(g->Col(), 0);
  // The description names no column widths, so the default of 64 counts: column 1 runs from 64 + 1
  // = 65 to 129.
  EXPECT_EQ(g->CellRect(1, 1), Rect(65, 20, 129, 39));
  delete form;
}

TEST_F(GridTest, AWholeRowShowsWithoutScrollingSideways) {
  // As in the inspector: the value column reaches under the scroll bar.
  Grid->SetColWidths(1, 199);
  // The columns need 100 + 1 + 199 = 300 pixels and the client area has 284, yet with whole-row
  // selection neither the click nor the key moves the left column.
  ClickAt(Grid, 150, RowY(2));
  PressKey(Grid, VK_DOWN);
  EXPECT_EQ(Grid->LeftCol(), 0);
  EXPECT_EQ(Grid->CellRect(0, 3), Rect(0, 60, 100, 79));
  // Without whole-row selection the current cell is brought fully into view.
  Grid->SetOptions({goVertLine, goHorzLine});
  Grid->SetColWidths(1, 250);
  PressKey(Grid, VK_DOWN);
  // Column 1 would end at 101 + 250 = 351, beyond the 284 pixels, but fits on its own once column
  // 0 has scrolled off.
  EXPECT_EQ(Grid->LeftCol(), 1);
}

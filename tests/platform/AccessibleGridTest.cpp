// The grid as a screen reader reads it, in process: a table with its shape, cell texts and
// headers, the current cell focused and selected, the events when the current cell moves
// by keys or mouse and when a cell's text changes, and the cell under a point.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Accessible.h"
#include "platform/Grids.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/FormFixture.h"

namespace {

String Num(int v) { return IntToStr(v); }

// A grid as the inspector has its own: two columns, no fixed cells, whole-row selection,
// more rows than show.
class AccessibleGridTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetClientSize(420, 300);
    Grid = Make<TStringGrid>(0, 0, 300, 200);
    Grid->SetBorderStyle(bsNone);
    Grid->SetColCount(2);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetDefaultRowHeight(19);
    Grid->SetOptions({goVertLine, goHorzLine, goRowSelect});
    Grid->SetScrollBars(ssVertical);
    Grid->SetRowCount(30);
    for (int r = 0; r < 30; ++r) {
      Grid->SetCells(0, r, "Name" + Num(r));
      Grid->SetCells(1, r, "Value" + Num(r));
    }
    Grid->SetCol(1);
    Show();
    Grid->SetFocus();
  }
  QAccessibleInterface* Table() const { return InterfaceOf(Grid); }
  QAccessibleInterface* Cell(int row, int col) const {
    return Table()->tableInterface()->cellAt(row, col);
  }
  int ChildOf(int row, int col) const { return Table()->indexOfChild(Cell(row, col)); }

  TStringGrid* Grid = nullptr;
};

}  // namespace

TEST_F(AccessibleGridTest, IsATableOfItsCellsWithTheirTexts) {
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rowCount(), 30);
  EXPECT_EQ(t->columnCount(), 2);
  EXPECT_EQ(table->childCount(), 60);
  for (const auto& [row, col, text] :
       {std::tuple{0, 0, "Name0"}, {0, 1, "Value0"}, {29, 1, "Value29"}}) {
    QAccessibleInterface* cell = t->cellAt(row, col);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), text);
    EXPECT_EQ(cell->textInterface()->text(0, -1), text);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col);
    // The tree holds together both ways: the cell's place among the children finds it.
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
  }
  EXPECT_EQ(t->cellAt(30, 0), nullptr);
  EXPECT_EQ(t->cellAt(0, 2), nullptr);
}

TEST_F(AccessibleGridTest, NameAndHeadersComeFromWhatTheGridIsGiven) {
  SetAccessibleName(Grid, "Properties");
  EXPECT_EQ(Table()->text(QAccessible::Name), "Properties");
  EXPECT_TRUE(Cell(3, 1)->tableCellInterface()->rowHeaderCells().isEmpty());

  SetAccessibleRowHeaders(Grid, 0);
  const QList<QAccessibleInterface*> rowHeaders =
      Cell(3, 1)->tableCellInterface()->rowHeaderCells();
  ASSERT_EQ(rowHeaders.size(), 1);
  EXPECT_EQ(rowHeaders.front(), Cell(3, 0));
  EXPECT_EQ(Cell(3, 0)->tableCellInterface()->rowHeaderCells(), rowHeaders);
  EXPECT_EQ(Table()->tableInterface()->rowDescription(3), "Name3");

  // Fixed rows name the columns.
  Grid->SetFixedRows(1);
  Grid->SetCells(1, 0, "Value");
  // Every cell of a column has the same header, the heading cell itself too.
  EXPECT_EQ(Cell(0, 1)->tableCellInterface()->columnHeaderCells(), QList{Cell(0, 1)});
  EXPECT_FALSE(Cell(0, 1)->state().focusable);
  const QList<QAccessibleInterface*> colHeaders =
      Cell(5, 1)->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(colHeaders.size(), 1);
  EXPECT_EQ(colHeaders.front()->text(QAccessible::Name), "Value");
  EXPECT_EQ(Table()->tableInterface()->columnDescription(1), "Value");
}

TEST_F(AccessibleGridTest, TheCurrentCellIsFocusedAndItsRowSelected) {
  Grid->SetRow(4);
  QAccessibleInterface* current = Cell(4, 1);
  EXPECT_TRUE(current->state().focused);
  EXPECT_TRUE(current->state().selected);
  EXPECT_EQ(Table()->focusChild(), current);
  // Whole rows are selected: the Name cell is selected, not focused.
  EXPECT_TRUE(Cell(4, 0)->state().selected);
  EXPECT_FALSE(Cell(4, 0)->state().focused);
  EXPECT_FALSE(Cell(5, 1)->state().selected);
  EXPECT_EQ(Table()->tableInterface()->selectedRows(), QList<int>{4});
  EXPECT_EQ(Table()->tableInterface()->selectedCellCount(), 2);

  // Without the focus the cell is current but not focused.
  auto* other = Make<TStringGrid>(0, 220, 100, 50);
  other->SetFocus();
  EXPECT_FALSE(current->state().focused);
  EXPECT_TRUE(current->state().selected);
  EXPECT_EQ(Table()->focusChild(), nullptr);
}

TEST_F(AccessibleGridTest, ArrowsAndClicksTellTheNewCurrentCell) {
  AccessibleEvents heard;
  struct Step {
    uint16_t Key;
    int Row;
  };
  // Down, down, up, and down again past the first page: every move tells its cell.
  Grid->SetRow(0);
  for (const Step& s : {Step{VK_DOWN, 1},
                        {VK_DOWN, 2},
                        {VK_UP, 1},
                        {VK_NEXT, 1 + Grid->VisibleRowCount()},
                        {VK_END, 29}}) {
    heard.Events.clear();
    PressKey(Grid, s.Key);
    ASSERT_EQ(Grid->Row(), s.Row);
    EXPECT_TRUE(heard.Told(Grid, QAccessible::Focus, ChildOf(s.Row, 1))) << s.Row;
    EXPECT_TRUE(heard.Told(Grid, QAccessible::Selection, ChildOf(s.Row, 1))) << s.Row;
  }
  // At the last row Down moves nothing and tells nothing.
  heard.Events.clear();
  PressKey(Grid, VK_DOWN);
  EXPECT_TRUE(heard.Of(Grid, QAccessible::Focus).empty());

  Grid->SetTopRow(0);
  const TRect r = Grid->CellRect(1, 3);
  heard.Events.clear();
  ClickAt(Grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_TRUE(heard.Told(Grid, QAccessible::Focus, ChildOf(3, 1)));
}

TEST_F(AccessibleGridTest, TakingTheFocusLandsTheReaderOnTheCurrentCell) {
  auto* other = Make<TStringGrid>(0, 220, 100, 50);
  other->SetFocus();
  Grid->SetRow(6);
  AccessibleEvents heard;
  Grid->SetFocus();
  EXPECT_TRUE(WaitFor([&] { return heard.Told(Grid, QAccessible::Focus, ChildOf(6, 1)); }));
}

TEST_F(AccessibleGridTest, ACellsNewTextIsToldAsItsValueWhileItShows) {
  AccessibleEvents heard;
  Grid->SetCells(1, 2, "Changed");
  const int child = ChildOf(2, 1);
  EXPECT_TRUE(heard.Told(Grid, QAccessible::NameChanged, child));
  const auto values = heard.Of(Grid, QAccessible::ValueChanged);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values.front().Child, child);
  EXPECT_EQ(values.front().Value, "Changed");
  EXPECT_EQ(Cell(2, 1)->valueInterface()->currentValue().toString(), "Changed");

  // The same text again, or a row out of view: nothing to tell.
  heard.Events.clear();
  Grid->SetCells(1, 2, "Changed");
  Grid->SetCells(1, 28, "Far");
  EXPECT_TRUE(heard.Events.empty());
  EXPECT_EQ(Cell(28, 1)->text(QAccessible::Name), "Far");
  EXPECT_TRUE(Cell(28, 1)->state().invisible);
}

TEST_F(AccessibleGridTest, TheCellUnderAPointIsFoundAlsoAfterScrolling) {
  for (int top : {0, 10}) {
    Grid->SetTopRow(top);
    const TRect r = Grid->CellRect(1, top + 2);
    const QRect onScreen = Cell(top + 2, 1)->rect();
    EXPECT_EQ(onScreen.size(), QSize(r.Width(), r.Height()));
    const QPoint centre = onScreen.center();
    EXPECT_EQ(Table()->childAt(centre.x(), centre.y()), Cell(top + 2, 1)) << top;
  }
}

TEST_F(AccessibleGridTest, CellsOfRowsThatGoAreNoLongerValid) {
  QAccessibleInterface* last = Cell(29, 1);
  ASSERT_TRUE(last->isValid());
  Grid->SetRowCount(10);
  EXPECT_FALSE(last->isValid());
  EXPECT_EQ(Table()->childCount(), 20);
  EXPECT_EQ(Table()->tableInterface()->cellAt(29, 1), nullptr);
}

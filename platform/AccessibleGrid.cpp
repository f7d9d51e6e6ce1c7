// A grid as screen readers see it: a table of cells with their texts, the current cell
// focused and selected, column headers from fixed rows or a header control, row headers
// from fixed columns or a column named for it, and the editors placed over a cell.
//
// Sections: cells | the table | telling of changes.
#include <QAccessibleEvent>
#include <QVariant>
#include <algorithm>
#include <limits>

#include "platform/AccessibleQt.h"
#include "platform/ComCtrls.h"
#include "platform/GridsQt.h"
#include "platform/QtBridgeQt.h"

namespace Accessible {
namespace {

TCustomGrid* GridOf(QWidget* widget) {
  return widget ? dynamic_cast<TCustomGrid*>(ControlAt(widget)) : nullptr;
}

// The index of cell (col, row) among the grid's children: row by row.
int CellChild(const TCustomGrid* grid, int32_t col, int32_t row) {
  const int64_t index = int64_t{row} * grid->ColCount() + col;
  return index <= std::numeric_limits<int>::max() ? static_cast<int>(index) : -1;
}

int32_t RowHeaderCol(const TCustomGrid* grid) {
  return TCustomGridPrivate::Of(grid).RowHeaderCol;
}

bool NamesRows(const TCustomGrid* grid, int32_t col) {
  return col < grid->FixedCols() || col == RowHeaderCol(grid);
}

// The column of the cell that names an editor of column col: the first that names rows,
// else col itself.
int32_t LabelCol(const TCustomGrid* grid, int32_t col) {
  if (NamesRows(grid, col)) return col;
  if (grid->FixedCols() > 0) return 0;
  const int32_t named = RowHeaderCol(grid);
  return named >= 0 && named < grid->ColCount() ? named : col;
}

// ---- Cells ----------------------------------------------------------------------------

class TCellInterface : public TPartInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleValueInterface {
 public:
  TCellInterface(QWidget* grid, int32_t col, int32_t row)
      : TPartInterface(grid), Col_(col), Row_(row) {}

  TCustomGrid* Grid() const { return GridOf(Owner_); }
  int32_t Col() const { return Col_; }
  int32_t Row() const { return Row_; }

  QRect rect() const override {
    TCustomGrid* g = Grid();
    return g && Exists() ? ScreenRect(g, g->CellRect(Col_, Row_)) : QRect();
  }
  // Cells that name rows or columns are cells too: Qt's bridge counts header roles as
  // children outside the grid of cells, and would place them wrong. The table and the
  // cells tell which cells head which.
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return TPartInterface::interface_cast(type);
  }

  // The cell as part of the table.
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return Col_; }
  int rowIndex() const override { return Row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Its value is its text: what a commit announces.
  QVariant currentValue() const override { return Name(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return {}; }

 protected:
  bool Exists() const override {
    TCustomGrid* g = Grid();
    return g && Row_ < g->RowCount() && Col_ < g->ColCount();
  }
  QString Name() const override {
    TCustomGrid* g = Grid();
    return g && Exists() ? ToQString(TCustomGridPrivate::Of(g).CellText(Col_, Row_)) : QString();
  }

 private:
  QAccessibleInterface* Sibling(int32_t col, int32_t row) const {
    QAccessibleInterface* t = table();
    QAccessibleTableInterface* table = t ? t->tableInterface() : nullptr;
    return table ? table->cellAt(row, col) : nullptr;
  }
  int32_t Col_, Row_;
};

bool TCellInterface::isSelected() const {
  TCustomGrid* g = Grid();
  if (!g || !Exists() || Row_ != g->Row() || Col_ < g->FixedCols()) return false;
  return g->Options().Contains(goRowSelect) || Col_ == g->Col();
}

QAccessible::State TCellInterface::state() const {
  QAccessible::State s;
  TCustomGrid* g = Grid();
  if (!g || !Exists()) {
    s.invalid = true;
    return s;
  }
  const bool fixed = Row_ < g->FixedRows() || Col_ < g->FixedCols();
  s.focusable = s.selectable = !fixed;
  s.selected = isSelected();
  const QWidget* w = WidgetOf(g);
  s.focused = Row_ == g->Row() && Col_ == g->Col() && w && w->hasFocus();
  s.disabled = !g->Enabled();
  s.invisible = s.offscreen = g->CellRect(Col_, Row_).IsEmpty();
  s.readOnly = true;
  return s;
}

// The cells that head a cell's column (row), the same for every cell of it, a heading cell
// too: screen readers ask the first cell of a column (row) for the header of all of it.
QList<QAccessibleInterface*> TCellInterface::columnHeaderCells() const {
  QList<QAccessibleInterface*> headers;
  TCustomGrid* g = Grid();
  if (!g) return headers;
  for (int32_t r = 0; r < g->FixedRows(); ++r)
    if (QAccessibleInterface* cell = Sibling(Col_, r)) headers.append(cell);
  if (!headers.isEmpty()) return headers;
  if (QWidget* header = TCustomGridPrivate::Of(g).ColumnHeaders)
    if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(header))
      if (Col_ < bar->childCount()) headers.append(bar->child(Col_));
  return headers;
}

QList<QAccessibleInterface*> TCellInterface::rowHeaderCells() const {
  QList<QAccessibleInterface*> headers;
  TCustomGrid* g = Grid();
  if (!g) return headers;
  for (int32_t c = 0; c < g->FixedCols(); ++c)
    if (QAccessibleInterface* cell = Sibling(c, Row_)) headers.append(cell);
  const int32_t named = RowHeaderCol(g);
  if (headers.isEmpty() && named >= 0 && named < g->ColCount())
    if (QAccessibleInterface* cell = Sibling(named, Row_)) headers.append(cell);
  return headers;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TCellInterface::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
  TCustomGrid* g = Grid();
  if (!g || !Exists()) return found;
  for (TBuddyLabel* b : CellEditors(Owner_)) {
    if (b->Row() != Row_) continue;
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(b->buddy());
    // The edited cell is controlled by its editor; the cell that names the row labels it.
    if ((match & QAccessible::Controller) && b->Col() == Col_)
      found.append({editor, QAccessible::Controller});
    const bool labels = LabelCol(g, b->Col()) == Col_;
    if ((match & QAccessible::Labelled) && labels) found.append({editor, QAccessible::Labelled});
  }
  return found;
}

// ---- The table ------------------------------------------------------------------------

class TGridInterface : public TControlInterface, public QAccessibleTableInterface {
 public:
  explicit TGridInterface(QWidget* widget) : TControlInterface(widget, QAccessible::Table) {}

  TCustomGrid* Grid() const { return GridOf(widget()); }

  QAccessibleInterface* focusChild() const override {
    TCustomGrid* g = Grid();
    return g && widget()->hasFocus() ? cellAt(g->Row(), g->Col()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    TCustomGrid* g = Grid();
    if (!g) return nullptr;
    const TPoint p = g->ScreenToClient({x, y});
    const TGridCoord at = g->MouseCoord(p.X, p.Y);
    return at.X >= 0 && at.Y >= 0 ? cellAt(at.Y, at.X) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return TControlInterface::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    TCustomGrid* g = Grid();
    if (!g || row < 0 || column < 0 || row >= g->RowCount() || column >= g->ColCount())
      return nullptr;
    return Cells_.Get(int64_t{row} << 32 | static_cast<uint32_t>(column),
                      [&] { return new TCellInterface(widget(), column, row); });
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    TCustomGrid* g = Grid();
    if (!g) return cells;
    const bool rows = g->Options().Contains(goRowSelect);
    for (int32_t c = rows ? g->FixedCols() : g->Col(); c < (rows ? g->ColCount() : g->Col() + 1);
         ++c)
      if (QAccessibleInterface* cell = cellAt(g->Row(), c)) cells.append(cell);
    return cells;
  }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Grid() ? Grid()->ColCount() : 0; }
  int rowCount() const override { return Grid() ? Grid()->RowCount() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    TCustomGrid* g = Grid();
    if (!g || !g->Options().Contains(goRowSelect)) return {};
    return {g->Row()};
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return selectedRows().contains(row); }
  // A screen reader choosing a row moves the current cell there, as the keyboard would.
  bool selectRow(int row) override {
    TCustomGrid* g = Grid();
    if (!g || row < g->FixedRows() || row >= g->RowCount()) return false;
    bool moved = false;
    Guard(g, [&] { moved = TCustomGridPrivate::Of(g).MoveByUser(g->Col(), row); });
    return moved;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 protected:
  int PartCount() const override {
    TCustomGrid* g = Grid();
    return g ? std::max(0, CellChild(g, g->ColCount() - 1, g->RowCount() - 1) + 1) : 0;
  }
  QAccessibleInterface* Part(int index) const override {
    TCustomGrid* g = Grid();
    return g ? cellAt(index / g->ColCount(), index % g->ColCount()) : nullptr;
  }
  int IndexOfPart(const QAccessibleInterface* child) const override {
    auto* cell = dynamic_cast<const TCellInterface*>(child);
    TCustomGrid* g = Grid();
    if (!cell || !g || cell->Grid() != g || !cell->isValid()) return -1;
    return CellChild(g, cell->Col(), cell->Row());
  }
  bool WidgetsAreChildren() const override { return false; }

 private:
  TPartCache Cells_;
};

QString TGridInterface::columnDescription(int column) const {
  QAccessibleInterface* cell = cellAt(0, column);
  QAccessibleTableCellInterface* c = cell ? cell->tableCellInterface() : nullptr;
  const QList<QAccessibleInterface*> headers =
      c ? c->columnHeaderCells() : QList<QAccessibleInterface*>();
  return headers.isEmpty() ? QString() : headers.front()->text(QAccessible::Name);
}

QString TGridInterface::rowDescription(int row) const {
  TCustomGrid* g = Grid();
  if (!g) return {};
  for (int32_t c = 0; c < g->ColCount(); ++c)
    if (NamesRows(g, c)) return ToQString(TCustomGridPrivate::Of(g).CellText(c, row));
  return {};
}

}  // namespace

QAccessibleInterface* MakeGridInterface(QWidget* widget) { return new TGridInterface(widget); }

// ---- Telling of changes ---------------------------------------------------------------

void TDescriber::CurrentCellMoved(const TCustomGrid* grid) {
  if (!Listening()) return;
  const int child = CellChild(grid, grid->Col(), grid->Row());
  const QWidget* w = WidgetOf(grid);
  if (w && w->hasFocus()) Notify(grid, QAccessible::Focus, child);
  Notify(grid, QAccessible::Selection, child);
}

void TDescriber::CellTextChanged(const TCustomGrid* grid, int32_t col, int32_t row,
                                 const String& text) {
  // A cell out of view is read again when it comes into view.
  if (!Listening() || grid->CellRect(col, row).IsEmpty()) return;
  const int child = CellChild(grid, col, row);
  Notify(grid, QAccessible::NameChanged, child);
  ValueChanged(grid, child, ToQString(text));
}

void TDescriber::GridReshaped(const TCustomGrid* grid) {
  QWidget* w = WidgetOf(grid);
  if (!Listening() || !w) return;
  QAccessibleTableModelChangeEvent e(w, QAccessibleTableModelChangeEvent::ModelReset);
  Tell(e);
}

}  // namespace Accessible

// ---- The public calls -----------------------------------------------------------------

void SetAccessibleColumnHeaders(TCustomGrid* grid, THeaderControl* header) {
  TCustomGridPrivate::Of(grid).ColumnHeaders = header ? WidgetOf(header) : nullptr;
}

void SetAccessibleRowHeaders(TCustomGrid* grid, int32_t col) {
  TCustomGridPrivate::Of(grid).RowHeaderCol = col;
}

void SetAccessibleEditedCell(TWinControl* editor, TCustomGrid* grid, int32_t col, int32_t row) {
  using Accessible::TBuddyLabel;
  QWidget* w = WidgetOf(editor);
  if (!w) return;
  if (!grid) {
    if (TBuddyLabel* b = TBuddyLabel::Of(w, false); b && b->Grid()) delete b;
    w->setAccessibleName(QString());
    return;
  }
  // Qt's widgets are labelled only by a label beside them: the buddy label stands for the
  // cell that names the row, and its text names the editor.
  TBuddyLabel* b = TBuddyLabel::Of(w, true);
  if (!b) return;
  b->SetTarget(nullptr);
  b->SetCell(WidgetOf(grid), col, row);
  const String text = TCustomGridPrivate::Of(grid).CellText(Accessible::LabelCol(grid, col), row);
  const QString name = ToQString(text);
  b->SetName(name);
  w->setAccessibleName(name);
}

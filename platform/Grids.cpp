// Grids: the grid draws its cells itself with the control's painter and keeps only what
// it needs to find the rows in view (the top row and the row sizes), so that painting,
// hit tests and scrolling never walk the rows that do not show. This file holds its
// geometry and sizes; GridsScroll.cpp the current cell and scrolling, GridsPaint.cpp the
// painting, GridsInput.cpp the mouse and keys.
//
// Sections: type information | geometry | sizes and counts | TStringGrid | publishing.
#include <QWidget>
#include <algorithm>

#include "platform/ControlsQt.h"
#include "platform/GridsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TGridOption, goThumbTracking, "goFixedVertLine", "goFixedHorzLine",
                     "goVertLine", "goHorzLine", "goRangeSelect", "goDrawFocusSelected",
                     "goRowSizing", "goColSizing", "goRowMoving", "goColMoving", "goEditing",
                     "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking")
DEFINE_SET_TYPEINFO(TGridOptions)
DEFINE_ENUM_TYPEINFO(TGridDrawStateFlag, gdFixed, "gdSelected", "gdFocused", "gdFixed")
DEFINE_SET_TYPEINFO(TGridDrawState)
DEFINE_METHOD_TYPEINFO(TSelectCellEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {0, "ACol", "Integer"}, {0, "ARow", "Integer"},
                       {FlagBit(pfVar), "CanSelect", "Boolean"})
DEFINE_METHOD_TYPEINFO(TDrawCellEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {0, "ACol", "Integer"}, {0, "ARow", "Integer"}, {0, "Rect", "TRect"},
                       {0, "State", "TGridDrawState"})

// ---- Geometry -------------------------------------------------------------------------

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner), D_(std::make_unique<TCustomGridPrivate>(this)) {
  // ColWidths_ holds one width per column from the start, while RowHeights_ stays empty as long as
  // the rows share the default height.
  ColWidths_.assign(static_cast<size_t>(ColCount_), DefaultColWidth_);
  QWidget* w = WidgetOf(this);
  // Qt does not clear the background for this widget, so painting has to cover its whole area.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->installEventFilter(D_.get());
  auto makeBar = [&](Qt::Orientation o) {
    auto* bar = new QScrollBar(o, w);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    QObject::connect(bar, &QScrollBar::valueChanged, D_.get(), [this, o](int value) {
      // While UpdatingBars is set a value change is ignored, so that moving a bar from code does
      // not scroll the grid again.
      if (D_->UpdatingBars || Quiet()) return;
      Guard(this, [&] {
        // Bar values count from the first scrollable row or column: with one fixed row, value 5
        // makes row 6 the top row.
        if (o == Qt::Vertical)
          ScrollTo(FixedRows_ + value, LeftCol_, true);
        else
          ScrollTo(TopRow_, FixedCols_ + value, true);
      });
    });
    return bar;
  };
  D_->VBar = makeBar(Qt::Vertical);
  D_->HBar = makeBar(Qt::Horizontal);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(Left(), Top(), 320, 120);
}

TCustomGrid::~TCustomGrid() {
  // D_ is destroyed before the base class part, so its event filter is taken off first.
  if (QWidget* w = WidgetOf(this)) w->removeEventFilter(D_.get());
}

int TCustomGrid::BorderWidth() const {
  if (BorderStyle_ == bsNone) return 0;
  return Ctl3D() ? 2 : 1;
}

// Fixed and scrollable columns share one line width: either option reserves the space in both,
// which lets the geometry use one formula.
int TCustomGrid::VLine() const {
  return Options_.Contains(goVertLine) || Options_.Contains(goFixedVertLine) ? GridLineWidth_ : 0;
}

int TCustomGrid::HLine() const {
  return Options_.Contains(goHorzLine) || Options_.Contains(goFixedHorzLine) ? GridLineWidth_ : 0;
}

// What is left inside the border and beside a vertical bar that shows, at least 0.
int TCustomGrid::ClientWidth() const {
  return std::max(0, Width() - 2 * BorderWidth() - (D_->VShown ? ScrollBarSize : 0));
}

int TCustomGrid::ClientHeight() const {
  return std::max(0, Height() - 2 * BorderWidth() - (D_->HShown ? ScrollBarSize : 0));
}

TPoint TCustomGrid::ClientOrigin() const {
  const TPoint o = TCustomControl::ClientOrigin();
  return {o.X + BorderWidth(), o.Y + BorderWidth()};
}

int TCustomGrid::FixedWidth() const {
  int w = 0;
  for (int32_t c = 0; c < FixedCols_; ++c) w += ColSpan(c);
  return w;
}

// Equal heights need one product: 2 fixed rows of 24 with a line of 1 take 50.
int TCustomGrid::FixedHeight() const {
  if (RowHeights_.empty()) return FixedRows_ * (DefaultRowHeight_ + HLine());
  int h = 0;
  for (int32_t r = 0; r < FixedRows_; ++r) h += RowSpan(r);
  return h;
}

// Returns the left edge of a column, or -1 when it does not exist, is scrolled off before LeftCol_
// or starts beyond the client area. A column that shows in part still gets its edge. Fixed columns
// are placed from 0 without regard to scrolling or the client width.
int TCustomGrid::ColLeft(int32_t col) const {
  if (col < 0 || col >= ColCount_) return -1;
  int x = 0;
  if (col < FixedCols_) {
    for (int32_t c = 0; c < col; ++c) x += ColSpan(c);
    return x;
  }
  if (col < LeftCol_) return -1;
  x = FixedWidth();
  const int cw = ClientWidth();
  for (int32_t c = LeftCol_; c < col && x < cw; ++c) x += ColSpan(c);
  return x < cw ? x : -1;
}

int TCustomGrid::RowTop(int32_t row) const {
  if (row < 0 || row >= RowCount_) return -1;
  if (row < FixedRows_) {
    if (RowHeights_.empty()) return row * (DefaultRowHeight_ + HLine());
    int y = 0;
    for (int32_t r = 0; r < row; ++r) y += RowSpan(r);
    return y;
  }
  if (row < TopRow_) return -1;
  const int ch = ClientHeight();
  int y = FixedHeight();
  // Equal heights let a row be placed without walking: with 25 per row, one fixed row and TopRow_
  // 10, row 12 starts at 25 + 2 * 25 = 75.
  if (RowHeights_.empty()) {
    // Far rows are out of view anyway; the product must not overflow.
    const int64_t top = y + int64_t{row - TopRow_} * (DefaultRowHeight_ + HLine());
    return top < ch ? static_cast<int>(top) : -1;
  }
  for (int32_t r = TopRow_; r < row && y < ch; ++r) y += RowSpan(r);
  return y < ch ? y : -1;
}

// Adds up right edges until one passes x, first over the fixed columns, then from LeftCol_ on. A
// column of span 0 cannot be hit, since it moves no edge. The result is -1 outside the client area
// or past the last column.
int TCustomGrid::ColAt(int x) const {
  const int cw = ClientWidth();
  if (x < 0 || x >= cw) return -1;
  int left = 0;
  for (int32_t c = 0; c < FixedCols_; ++c) {
    left += ColSpan(c);
    if (x < left) return c;
  }
  for (int32_t c = LeftCol_; c < ColCount_ && left < cw; ++c) {
    left += ColSpan(c);
    if (x < left) return c;
  }
  return -1;
}

int TCustomGrid::RowAt(int y) const {
  const int ch = ClientHeight();
  if (y < 0 || y >= ch) return -1;
  int top = 0;
  for (int32_t r = 0; r < FixedRows_; ++r) {
    top += RowSpan(r);
    if (y < top) return r;
  }
  if (RowHeights_.empty()) {
    const int span = DefaultRowHeight_ + HLine();
    // Rows with neither height nor line would divide by zero; no scrollable row can be hit then.
    if (span <= 0) return -1;
    // The reverse of RowTop: with one fixed row of 25 and TopRow_ 10, y 80 gives 10 + 55 / 25 =
    // row 12. The sum is 64-bit because TopRow_ may be near the 32-bit limit.
    const int64_t r = TopRow_ + int64_t{y - top} / span;
    return r < RowCount_ ? static_cast<int>(r) : -1;
  }
  for (int32_t r = TopRow_; r < RowCount_ && top < ch; ++r) {
    top += RowSpan(r);
    if (y < top) return r;
  }
  return -1;
}

// Empty when the column or the row is out of view, so callers can pass cells that do not show.
TRect TCustomGrid::CellRect(int32_t col, int32_t row) const {
  const int x = ColLeft(col);
  const int y = RowTop(row);
  if (x < 0 || y < 0) return {};
  // Cut to the client area, so that the part under a scroll bar does not count.
  return Rect(x, y, std::min(x + ColW(col), ClientWidth()),
              std::min(y + RowH(row), ClientHeight()));
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const { return {ColAt(x), RowAt(y)}; }

void TCustomGrid::MouseToCell(int x, int y, int32_t& col, int32_t& row) const {
  col = ColAt(x);
  row = RowAt(y);
}

// The largest top row that still fills the view with the final rows. With 100 pixels for rows of
// 25 and RowCount_ 50, 4 fit and the answer is 46. At least one row counts as fitting, so a tiny
// or negative space still yields the last row.
int32_t TCustomGrid::MaxTopRow() const {
  const int avail = ClientHeight() - FixedHeight();
  if (RowHeights_.empty()) {
    const int span = std::max(1, DefaultRowHeight_ + HLine());
    const int fit = std::max(1, avail / span);
    return std::max(FixedRows_, RowCount_ - fit);
  }
  int32_t r = RowCount_ - 1;
  int used = RowSpan(r);
  while (r > FixedRows_ && used + RowSpan(r - 1) <= avail) used += RowSpan(--r);
  return std::max(FixedRows_, r);
}

int32_t TCustomGrid::MaxLeftCol() const {
  const int avail = ClientWidth() - FixedWidth();
  int32_t c = ColCount_ - 1;
  int used = ColSpan(c);
  while (c > FixedCols_ && used + ColSpan(c - 1) <= avail) used += ColSpan(--c);
  return std::max(FixedCols_, c);
}

// Counts rows that fit whole: 110 pixels for rows of 25 give 4, and the part of a fifth is left
// out. The outer max covers a negative space, when the fixed rows are taller than the view.
int32_t TCustomGrid::VisibleRowCount() const {
  const int avail = ClientHeight() - FixedHeight();
  if (RowHeights_.empty()) {
    const int span = std::max(1, DefaultRowHeight_ + HLine());
    return std::max(0, std::min(avail / span, RowCount_ - TopRow_));
  }
  int used = 0, n = 0;
  for (int32_t r = TopRow_; r < RowCount_ && used + RowSpan(r) <= avail; ++r, ++n)
    used += RowSpan(r);
  return n;
}

int32_t TCustomGrid::VisibleColCount() const {
  const int avail = ClientWidth() - FixedWidth();
  int used = 0, n = 0;
  // Stops at the first column that does not fit whole, so narrower ones behind it are not counted.
  for (int32_t c = LeftCol_; c < ColCount_ && used + ColSpan(c) <= avail; ++c, ++n)
    used += ColSpan(c);
  return n;
}

// ---- Sizes and counts -----------------------------------------------------------------

void TCustomGrid::CheckCol(int32_t col) const {
  if (col < 0 || col >= ColCount_) IndexOutOfRange();
}

void TCustomGrid::CheckRow(int32_t row) const {
  if (row < 0 || row >= RowCount_) IndexOutOfRange();
}

void TCustomGrid::SetColCount(int32_t value) {
  value = std::max(1, value);
  if (value == ColCount_) return;
  // At least one column stays scrollable: shrinking to 3 columns with 4 fixed leaves 2 fixed.
  if (FixedCols_ >= value) FixedCols_ = value - 1;
  ColWidths_.resize(static_cast<size_t>(value), DefaultColWidth_);
  ColCount_ = value;
  ClampCurrent();
  UpdateScrollBars();
  InvalidateGrid();
  Accessible::GridReshaped(this);
}

void TCustomGrid::SetRowCount(int32_t value) {
  value = std::max(1, value);  // a grid always keeps one row
  if (value != RowCount_) {
    if (FixedRows_ >= value) FixedRows_ = value - 1;
    // An empty RowHeights_ stands for equal heights and must stay empty here.
    if (!RowHeights_.empty()) RowHeights_.resize(static_cast<size_t>(value), DefaultRowHeight_);
    RowCount_ = value;
    ClampCurrent();
    UpdateScrollBars();
    InvalidateGrid();
    Accessible::GridReshaped(this);
  }
  // Runs even for an unchanged count, so a TStringGrid drops text stored below the last row
  // whenever RowCount is set.
  RowCountChanged();
}

void TCustomGrid::SetFixedCols(int32_t value) {
  if (value < 0) IndexOutOfRange();
  if (value >= ColCount_)
    throw EInvalidGridOperation("Fixed column count must be less than column count");
  if (value == FixedCols_) return;
  FixedCols_ = value;
  // The current cell and the scroll position start again at the first scrollable cell.
  Col_ = LeftCol_ = FixedCols_;
  ClampCurrent();
  UpdateScrollBars();
  InvalidateGrid();
  Accessible::GridReshaped(this);
}

void TCustomGrid::SetFixedRows(int32_t value) {
  if (value < 0) IndexOutOfRange();
  // Rejected, whereas SetRowCount lowers the fixed rows itself; a larger fixed area therefore
  // needs its RowCount set first.
  if (value >= RowCount_)
    throw EInvalidGridOperation("Fixed row count must be less than row count");
  if (value == FixedRows_) return;
  FixedRows_ = value;
  Row_ = TopRow_ = FixedRows_;
  ClampCurrent();
  UpdateScrollBars();
  InvalidateGrid();
  Accessible::GridReshaped(this);
}

// Overwrites individually set widths as well. There is no early return, because those may differ
// even when the default stays the same.
void TCustomGrid::SetDefaultColWidth(int32_t value) {
  value = std::max(0, value);
  DefaultColWidth_ = value;
  std::fill(ColWidths_.begin(), ColWidths_.end(), value);
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetDefaultRowHeight(int32_t value) {
  value = std::max(0, value);
  DefaultRowHeight_ = value;
  // Drops individual heights and returns the grid to the equal-height formulas.
  RowHeights_.clear();
  UpdateScrollBars();
  InvalidateGrid();
}

int32_t TCustomGrid::ColWidths(int32_t col) const {
  CheckCol(col);
  return ColW(col);
}

void TCustomGrid::SetColWidths(int32_t col, int32_t width) {
  CheckCol(col);
  width = std::max(0, width);
  if (ColWidths_[static_cast<size_t>(col)] == width) return;
  ColWidths_[static_cast<size_t>(col)] = width;
  UpdateScrollBars();
  InvalidateGrid();
}

int32_t TCustomGrid::RowHeights(int32_t row) const {
  CheckRow(row);
  return RowH(row);
}

void TCustomGrid::SetRowHeights(int32_t row, int32_t height) {
  CheckRow(row);
  height = std::max(0, height);
  // Checked before the table is made, so setting the default height on a grid of equal rows keeps
  // the direct formulas.
  if (RowH(row) == height) return;
  // The first differing height creates an entry for each row; from then on positions are found by
  // adding up rows.
  if (RowHeights_.empty()) RowHeights_.assign(static_cast<size_t>(RowCount_), DefaultRowHeight_);
  RowHeights_[static_cast<size_t>(row)] = height;
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetGridLineWidth(int32_t value) {
  value = std::max(0, value);
  if (value == GridLineWidth_) return;
  GridLineWidth_ = value;
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetOptions(TGridOptions value) {
  if (value == Options_) return;
  // Line options change HLine and VLine and with them the cell positions, so the bars are brought
  // up to date as well as the picture.
  Options_ = value;
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
  if (value > ssBoth) throw EInvalidGridOperation("Invalid scroll bar style");
  if (value == ScrollBars_) return;
  ScrollBars_ = value;
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TFormBorderStyle value) {
  if (value > bsSingle) throw EInvalidGridOperation("Invalid border style for a grid");
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  UpdateScrollBars();
  InvalidateGrid();
}

// A colour moves no cell, so a repaint is enough.
void TCustomGrid::SetFixedColor(TColor value) {
  if (value == FixedColor_) return;
  FixedColor_ = value;
  InvalidateGrid();
}

void TCustomGrid::SetDefaultDrawing(bool value) {
  if (value == DefaultDrawing_) return;
  DefaultDrawing_ = value;
  InvalidateGrid();
}

// A single border is 2 wide with Ctl3D and 1 without, so the client area changes size.
void TCustomGrid::Ctl3DChanged() {
  UpdateScrollBars();
  InvalidateGrid();
}

// ---- TStringGrid ----------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner) {}

TStringGrid::~TStringGrid() = default;

// Storage grows with what is written, not with the grid's size, so a cell may have no entry; null
// then stands for an empty cell. Negative indexes raise an error.
const TStringGrid::Cell* TStringGrid::Find(int32_t col, int32_t row) const {
  if (col < 0 || row < 0) IndexOutOfRange();
  if (static_cast<size_t>(row) >= Rows_.size()) return nullptr;
  const CellRow& cells = Rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? &cells[static_cast<size_t>(col)] : nullptr;
}

// Creates what is missing: column 3 of row 5 in an empty grid makes 6 rows, of which just the last
// gets cells, 4 of them. The reference holds until the storage grows again.
TStringGrid::Cell& TStringGrid::Ensure(int32_t col, int32_t row) {
  if (col < 0 || row < 0) IndexOutOfRange();
  if (static_cast<size_t>(row) >= Rows_.size()) Rows_.resize(static_cast<size_t>(row) + 1);
  CellRow& cells = Rows_[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= cells.size()) cells.resize(static_cast<size_t>(col) + 1);
  return cells[static_cast<size_t>(col)];
}

String TStringGrid::Cells(int32_t col, int32_t row) const {
  const Cell* cell = Find(col, row);
  return cell ? cell->Text : String();
}

void TStringGrid::SetCells(int32_t col, int32_t row, const String& text) {
  Cell& cell = Ensure(col, row);
  if (cell.Text == text) return;
  cell.Text = text;
  // Text outside the counts is kept but not shown; it appears once the grid grows to include it.
  if (col >= ColCount() || row >= RowCount()) return;
  InvalidateCell(col, row);
  Accessible::CellTextChanged(this, col, row, text);
}

TObject* TStringGrid::Objects(int32_t col, int32_t row) const {
  const Cell* cell = Find(col, row);
  return cell ? cell->Object : nullptr;
}

void TStringGrid::SetObjects(int32_t col, int32_t row, TObject* object) {
  Ensure(col, row).Object = object;
}

// Gives the text in place, without a copy. A negative index turns into a huge size_t and yields
// null, where Find raises an error.
const String* TStringGrid::CellText(int32_t col, int32_t row) const {
  if (static_cast<size_t>(row) >= Rows_.size()) return nullptr;
  const CellRow& cells = Rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? &cells[static_cast<size_t>(col)].Text : nullptr;
}

void TStringGrid::RowCountChanged() {
  // Rows are cut but not columns: text right of a reduced ColCount stays stored and returns when
  // the grid is widened.
  if (Rows_.size() > static_cast<size_t>(RowCount())) Rows_.resize(static_cast<size_t>(RowCount()));
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomGrid) {}

PUBLISH(TStringGrid) {
  c.Publish({"Align", "Color", "Ctl3D", "Enabled", "Font", "ParentColor", "ParentFont",
             "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible"});
  // Published as TBorderStyle, while the setter accepts values up to bsSingle and throws for
  // higher ones.
  c.Property<TBorderStyle>("BorderStyle", &TStringGrid::BorderStyle, &TStringGrid::SetBorderStyle);
  c.Property("ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount);
  c.Property("DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth);
  c.Property("DefaultDrawing", &TStringGrid::DefaultDrawing, &TStringGrid::SetDefaultDrawing);
  c.Property("DefaultRowHeight", &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight);
  c.Property("FixedColor", &TStringGrid::FixedColor, &TStringGrid::SetFixedColor);
  c.Property("FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols);
  c.Property("FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows);
  c.Property("GridLineWidth", &TStringGrid::GridLineWidth, &TStringGrid::SetGridLineWidth);
  c.Property("Options", &TStringGrid::Options, &TStringGrid::SetOptions);
  c.Property("RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount);
  c.Property("ScrollBars", &TStringGrid::ScrollBars, &TStringGrid::SetScrollBars);
  c.Publish({"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Event<TDrawCellEvent>("OnDrawCell", &TStringGrid::OnDrawCell);
  c.Event<TSelectCellEvent>("OnSelectCell", &TStringGrid::OnSelectCell);
  c.Event<TNotifyEvent>("OnTopLeftChanged", &TStringGrid::OnTopLeftChanged);
}

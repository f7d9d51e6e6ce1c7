// The grid's current cell, scrolling and scroll bars.
//
// Sections: current cell and scrolling | scroll bars.
#include <QWidget>
#include <algorithm>

#include "platform/GridsQt.h"

// ---- Current cell and scrolling -------------------------------------------------------

void TCustomGrid::ClampCurrent() {
  // std::clamp needs a low bound no higher than its high one, so the grid must have at least one
  // row and one column beyond the fixed ones.
  Col_ = std::clamp(Col_, FixedCols_, ColCount_ - 1);
  Row_ = std::clamp(Row_, FixedRows_, RowCount_ - 1);
  LeftCol_ = std::clamp(LeftCol_, FixedCols_, std::max(FixedCols_, MaxLeftCol()));
  TopRow_ = std::clamp(TopRow_, FixedRows_, std::max(FixedRows_, MaxTopRow()));
}

void TCustomGrid::SetCol(int32_t value) {
  // The range check comes before the test for no change, so a bad index throws and leaves the
  // current cell alone.
  if (value < FixedCols_ || value >= ColCount_) IndexOutOfRange();
  if (value == Col_) return;
  MoveCurrent(value, Row_, false);
}

void TCustomGrid::SetRow(int32_t value) {
  if (value < FixedRows_ || value >= RowCount_) IndexOutOfRange();
  if (value == Row_) return;
  MoveCurrent(Col_, value, false);
}

void TCustomGrid::SetTopRow(int32_t value) {
  if (value < FixedRows_ || value >= RowCount_) IndexOutOfRange();
  ScrollTo(value, LeftCol_, false);
}

void TCustomGrid::SetLeftCol(int32_t value) {
  if (value < FixedCols_ || value >= ColCount_) IndexOutOfRange();
  ScrollTo(TopRow_, value, false);
}

bool TCustomGrid::MoveCurrent(int32_t col, int32_t row, bool byUser) {
  // The handler is asked before anything changes, so a refusal leaves the current cell and the
  // scroll position as they were.
  if (byUser && !SelectCell(col, row)) return false;
  // The handler may have changed the grid.
  if (col < FixedCols_ || col >= ColCount_ || row < FixedRows_ || row >= RowCount_) return false;
  // A move within the same row takes the other branch even with goRowSelect, as the selected row
  // stays the same.
  if (Options_.Contains(goRowSelect) && row != Row_) {
    InvalidateRow(Row_);
    InvalidateRow(row);
  } else {
    InvalidateCell(Col_, Row_);
    InvalidateCell(col, row);
  }
  Col_ = col;
  Row_ = row;
  ScrollIntoView(col, row, byUser);
  Accessible::CurrentCellMoved(this);
  return true;
}

// Scrolls no further than needed: a cell before the first shown row or column becomes the first,
// and one past the end pulls the view just far enough.
void TCustomGrid::ScrollIntoView(int32_t col, int32_t row, bool byUser) {
  int32_t top = TopRow_;
  if (row < top) {
    top = row;
  } else {
    const int avail = ClientHeight() - FixedHeight();
    // The lowest top row that still shows all of row.
    int32_t t = row;
    // Starts with the row itself, even if it is taller than the space, so t is then row. With 100
    // pixels free and rows of 20, row 12 gives t = 8: rows 8 to 12 fill the space. A top of 5
    // moves to 8, while a top of 10 stays.
    int used = RowSpan(row);
    while (t > FixedRows_ && used + RowSpan(t - 1) <= avail) used += RowSpan(--t);
    top = std::max(top, t);
  }
  // With whole rows selected the row is what must show, not one of its cells.
  int32_t left = LeftCol_;
  if (!Options_.Contains(goRowSelect)) {
    if (col < left) {
      left = col;
    } else {
      const int avail = ClientWidth() - FixedWidth();
      int32_t c = col;
      int used = ColSpan(col);
      while (c > FixedCols_ && used + ColSpan(c - 1) <= avail) used += ColSpan(--c);
      left = std::max(left, c);
    }
  }
  ScrollTo(top, left, byUser);
}

void TCustomGrid::ScrollTo(int32_t top, int32_t left, bool byUser) {
  // Callers may pass a top outside the range: a wheel notch up from row 2 asks for -1 and gets the
  // first scrollable row.
  top = std::clamp(top, FixedRows_, std::max(FixedRows_, MaxTopRow()));
  left = std::clamp(left, FixedCols_, std::max(FixedCols_, MaxLeftCol()));
  if (top == TopRow_ && left == LeftCol_) return;
  TopRow_ = top;
  LeftCol_ = left;
  UpdateScrollBars();
  InvalidateGrid();
  // Scrolling by code stays silent; the event comes after the new position is stored, so a handler
  // reads the new values.
  if (byUser) TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  if (OnTopLeftChanged && !Quiet()) OnTopLeftChanged(this);
}

bool TCustomGrid::SelectCell(int32_t col, int32_t row) {
  // Without a handler, or while Quiet(), the move is allowed.
  bool can = true;
  if (OnSelectCell && !Quiet()) OnSelectCell(this, col, row, can);
  return can;
}

// ---- Scroll bars ----------------------------------------------------------------------

void TCustomGrid::UpdateScrollBars() {
  const int b = BorderWidth();
  const int availW = std::max(0, Width() - 2 * b);
  const int availH = std::max(0, Height() - 2 * b);
  const bool wantV = ScrollBars_ == ssVertical || ScrollBars_ == ssBoth;
  const bool wantH = ScrollBars_ == ssHorizontal || ScrollBars_ == ssBoth;
  // Do all rows fit into the height? Stops as soon as they do not.
  auto rowsFit = [&](int h) {
    int used = FixedHeight();
    // With no individual heights a product replaces the loop; it is 64-bit because many rows times
    // their height can exceed an int.
    if (RowHeights_.empty())
      return used + int64_t{RowCount_ - FixedRows_} * (DefaultRowHeight_ + HLine()) <= h;
    for (int32_t r = FixedRows_; r < RowCount_; ++r)
      if ((used += RowSpan(r)) > h) return false;
    return used <= h;
  };
  auto colsFit = [&](int w) {
    // Starts at column 0, so the fixed columns are summed here, whereas rowsFit begins with
    // FixedHeight().
    int used = 0;
    for (int32_t c = 0; c < ColCount_; ++c)
      if ((used += ColSpan(c)) > w) return false;
    return true;
  };
  bool v = false, h = false;
  // Each bar takes room from the other, hence the second pass. With 200 by 100 pixels, columns
  // needing 210 and rows needing 90, the first pass shows only the horizontal bar; that leaves 84
  // pixels of height, so the second adds the vertical one.
  for (int pass = 0; pass < 2; ++pass) {
    v = wantV && !rowsFit(availH - (h ? ScrollBarSize : 0));
    h = wantH && !colsFit(availW - (v ? ScrollBarSize : 0));
  }
  D_->VShown = v;
  D_->HShown = h;
  TopRow_ = std::clamp(TopRow_, FixedRows_, std::max(FixedRows_, MaxTopRow()));
  LeftCol_ = std::clamp(LeftCol_, FixedCols_, std::max(FixedCols_, MaxLeftCol()));

  D_->UpdatingBars = true;
  QScrollBar* vb = D_->VBar;
  QScrollBar* hb = D_->HBar;
  if (v) {
    vb->setGeometry(b + availW - ScrollBarSize, b, ScrollBarSize, availH - (h ? ScrollBarSize : 0));
    // The bar counts from 0 at the first scrollable row: with 2 fixed rows, top row 7 is value 5.
    // The range is set before the value, because Qt limits a value to the current range.
    vb->setRange(0, MaxTopRow() - FixedRows_);
    vb->setPageStep(std::max(1, VisibleRowCount()));
    vb->setValue(TopRow_ - FixedRows_);
  }
  if (h) {
    hb->setGeometry(b, b + availH - ScrollBarSize, availW - (v ? ScrollBarSize : 0), ScrollBarSize);
    hb->setRange(0, MaxLeftCol() - FixedCols_);
    hb->setPageStep(std::max(1, VisibleColCount()));
    hb->setValue(LeftCol_ - FixedCols_);
  }
  vb->setVisible(v);
  hb->setVisible(h);
  D_->UpdatingBars = false;
}

bool TCustomGrid::DoMouseWheel(TShiftState, int32_t wheelDelta, TPoint) {
  if (Quiet() || !Enabled()) return false;
  D_->WheelRest += wheelDelta;
  // Small deltas add up until they make a notch: three of 50 give 150, so one notch and a rest of
  // 30. Division truncates toward zero, so both directions behave alike.
  const int notches = D_->WheelRest / 120;
  D_->WheelRest -= notches * 120;
  // Three rows a notch; a user's turn, so the grid tells of its new top row.
  if (notches != 0) ScrollTo(TopRow_ - 3 * notches, LeftCol_, true);
  return true;
}

void TCustomGrid::BoundsChanged() {
  TCustomControl::BoundsChanged();
  UpdateScrollBars();
}

void TCustomGrid::FontChanged() {
  TCustomControl::FontChanged();
  InvalidateGrid();
}

void TCustomGrid::ColorChanged() {
  TCustomControl::ColorChanged();
  InvalidateGrid();
}

void TCustomGrid::Loaded() {
  TCustomControl::Loaded();
  // Needed before the bars are updated, as UpdateScrollBars limits only the top row and left
  // column, not the current cell.
  ClampCurrent();
  UpdateScrollBars();
}

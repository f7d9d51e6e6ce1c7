// The grid's mouse and keys: picking and dragging over cells, moving with the keyboard.
#include <algorithm>

#include "platform/GridsQt.h"

TGridCoord TCustomGrid::DragCoord(int x, int y) const {
  TGridCoord c;
  // Rows: above the scrollable ones scrolls up by one, below the client area down by one.
  if (y < FixedHeight()) {
    c.Y = std::max(FixedRows_, TopRow_ - 1);
  } else if (y >= ClientHeight()) {
    c.Y = std::min(RowCount_ - 1, TopRow_ + VisibleRowCount());
  } else {
    c.Y = RowAt(y);
    if (c.Y < 0) c.Y = RowCount_ - 1;
  }
  if (x < FixedWidth()) {
    c.X = std::max(FixedCols_, LeftCol_ - 1);
  } else if (x >= ClientWidth()) {
    c.X = std::min(ColCount_ - 1, LeftCol_ + VisibleColCount());
  } else {
    c.X = ColAt(x);
    if (c.X < 0) c.X = ColCount_ - 1;
  }
  return c;
}

// The widget's events come in widget coordinates; the grid's client area lies inside
// its border.
void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  x -= BorderWidth();
  y -= BorderWidth();
  // The press takes the focus first: an editor that had it is done before the grid moves.
  if (!Focused() && CanFocus()) SetFocus();
  if (button == mbLeft) {
    const TGridCoord hit = MouseCoord(x, y);
    if (hit.X >= FixedCols_ && hit.Y >= FixedRows_) {
      Selecting_ = true;
      D_->Hot = hit;
      MoveCurrent(hit.X, hit.Y, true);
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  x -= BorderWidth();
  y -= BorderWidth();
  ClientMouseMove(shift, x, y);
}

void TCustomGrid::ClientMouseMove(TShiftState shift, int x, int y) {
  if (Selecting_) {
    const TGridCoord hit = DragCoord(x, y);
    if (!(hit == D_->Hot)) {
      D_->Hot = hit;
      MoveCurrent(hit.X, hit.Y, true);
    }
  }
  TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  x -= BorderWidth();
  y -= BorderWidth();
  if (button == mbLeft && Selecting_) {
    // The release point counts as one more movement, reported before the release.
    const TGridCoord hit = DragCoord(x, y);
    if (!(hit == D_->Hot)) MoveCurrent(hit.X, hit.Y, true);
    Selecting_ = false;
    D_->Hot = {-1, -1};
    ClientMouseMove(shift, x, y);
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void TCustomGrid::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (key == 0) return;
  const bool ctrl = shift.Contains(ssCtrl);
  const bool rows = ctrl || Options_.Contains(goRowSelect);
  int32_t col = Col_, row = Row_;
  const int32_t page = std::max(1, VisibleRowCount());
  switch (key) {
    case VK_UP:
      row -= 1;
      break;
    case VK_DOWN:
      row += 1;
      break;
    case VK_PRIOR:
      row -= page;
      break;
    case VK_NEXT:
      row += page;
      break;
    case VK_LEFT:
      col -= 1;
      break;
    case VK_RIGHT:
      col += 1;
      break;
    case VK_HOME:
      if (rows)
        row = FixedRows_;
      else
        col = FixedCols_;
      break;
    case VK_END:
      if (rows)
        row = RowCount_ - 1;
      else
        col = ColCount_ - 1;
      break;
    case VK_TAB:
      if (!Options_.Contains(goTabs)) return;
      col += shift.Contains(ssShift) ? -1 : 1;
      break;
    default:
      return;
  }
  col = std::clamp(col, FixedCols_, ColCount_ - 1);
  row = std::clamp(row, FixedRows_, RowCount_ - 1);
  key = 0;
  if (col != Col_ || row != Row_) MoveCurrent(col, row, true);
}

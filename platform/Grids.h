// Grids: a grid of cells that the platform draws itself, and the string grid that keeps a
// text per cell. Painting and scrolling look at the visible rows only, so a grid of a
// hundred thousand rows costs what a grid of a screenful does.
//
// Sections: enumerations and sets | event types | TCustomGrid | TStringGrid.
//
// Geometry: with grid lines on, every column is followed by a line of GridLineWidth
// pixels and so is every row; CellRect gives the cell without its line, right and bottom
// excluded. Coordinates are the grid's client area (inside its border).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.h"

// ---- Enumerations and sets ------------------------------------------------------------

enum TGridOption : uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = TSet<TGridOption>;
DECLARE_TYPEINFO(TGridOption)
DECLARE_TYPEINFO(TGridOptions)

enum TGridDrawStateFlag : uint8_t { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;
DECLARE_TYPEINFO(TGridDrawStateFlag)
DECLARE_TYPEINFO(TGridDrawState)

struct TGridCoord {
  int X = 0;  // column
  int Y = 0;  // row
  bool operator==(const TGridCoord&) const = default;
};

class EInvalidGridOperation : public Exception {
 public:
  using Exception::Exception;
};

// ---- Event types ----------------------------------------------------------------------

// Asked before a cell becomes current by mouse or keyboard; CanSelect false keeps the
// current cell where it is.
struct TSelectCellEvent
    : TEvent<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)> {
  using TEvent::TEvent;
};
// Draws one cell into Rect on the grid's Canvas (after the default drawing, if on).
struct TDrawCellEvent
    : TEvent<void(TObject* Sender, int32_t ACol, int32_t ARow, TRect Rect, TGridDrawState State)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TSelectCellEvent)
DECLARE_TYPEINFO(TDrawCellEvent)

// ---- TCustomGrid ----------------------------------------------------------------------

class TCustomGridPrivate;  // the Qt side (platform/GridsQt.h)

class TCustomGrid : public TCustomControl {
  DECLARE_CLASS(TCustomGrid, TCustomControl)
 public:
  explicit TCustomGrid(TComponent* owner);
  ~TCustomGrid() override;

  // At least one column and one row are kept; fixed ones are fewer than the total.
  int32_t ColCount() const { return ColCount_; }
  void SetColCount(int32_t value);
  int32_t RowCount() const { return RowCount_; }
  void SetRowCount(int32_t value);
  // Raise EInvalidGridOperation "Fixed column count must be less than column count" (rows alike).
  int32_t FixedCols() const { return FixedCols_; }
  void SetFixedCols(int32_t value);
  int32_t FixedRows() const { return FixedRows_; }
  void SetFixedRows(int32_t value);
  // Setting a default resets every column's (row's) own size to it.
  int32_t DefaultColWidth() const { return DefaultColWidth_; }
  void SetDefaultColWidth(int32_t value);
  int32_t DefaultRowHeight() const { return DefaultRowHeight_; }
  void SetDefaultRowHeight(int32_t value);
  // Raise EInvalidGridOperation "Grid index out of range" for an index outside the grid.
  int32_t ColWidths(int32_t col) const;
  void SetColWidths(int32_t col, int32_t width);
  int32_t RowHeights(int32_t row) const;
  void SetRowHeights(int32_t row, int32_t height);
  int32_t GridLineWidth() const { return GridLineWidth_; }
  void SetGridLineWidth(int32_t value);
  TGridOptions Options() const { return Options_; }
  void SetOptions(TGridOptions value);
  TScrollStyle ScrollBars() const { return ScrollBars_; }
  void SetScrollBars(TScrollStyle value);
  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);  // bsNone or bsSingle
  TColor FixedColor() const { return FixedColor_; }
  void SetFixedColor(TColor value);
  bool DefaultDrawing() const { return DefaultDrawing_; }
  void SetDefaultDrawing(bool value);

  // The current cell. Setting it by code moves it without asking OnSelectCell (events are
  // for what the user does) and scrolls it into view; a fixed or missing cell raises.
  int32_t Col() const { return Col_; }
  void SetCol(int32_t value);
  int32_t Row() const { return Row_; }
  void SetRow(int32_t value);
  // The first scrollable row (column) shown below (beside) the fixed ones.
  int32_t TopRow() const { return TopRow_; }
  void SetTopRow(int32_t value);
  int32_t LeftCol() const { return LeftCol_; }
  void SetLeftCol(int32_t value);
  // Scrollable rows (columns) that show completely.
  int32_t VisibleRowCount() const;
  int32_t VisibleColCount() const;

  // The cell's area in client coordinates without its grid lines; empty (all 0) for a
  // cell that is scrolled out of view or does not exist.
  TRect CellRect(int32_t col, int32_t row) const;
  // The cell at a client point; a coordinate is -1 where the point is on no column (row).
  // The grid line after a cell counts as part of that cell.
  TGridCoord MouseCoord(int x, int y) const;
  void MouseToCell(int x, int y, int32_t& col, int32_t& row) const;

  // Scrolls as a turn of the wheel by wheelDelta (120 a notch) over the grid does; other
  // controls hand on the turns that they do not use. False while the grid is disabled.
  bool DoMouseWheel(TShiftState shift, int32_t wheelDelta, TPoint mousePos);

  // Client area: inside the border, less the scroll bars that show.
  int ClientWidth() const override;
  int ClientHeight() const override;
  TPoint ClientOrigin() const override;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;

 protected:
  // May the cell become current? Asks OnSelectCell.
  virtual bool SelectCell(int32_t col, int32_t row);
  // Draws a cell after the default drawing (background, text, edges) if that is on; the
  // default fires OnDrawCell.
  virtual void DrawCell(int32_t col, int32_t row, const TRect& rect, TGridDrawState state);
  // The text that the default drawing shows in a cell; none by default.
  virtual const String* CellText(int32_t col, int32_t row) const;
  // RowCount was written (a string grid drops the texts beyond it).
  virtual void RowCountChanged() {}
  virtual void TopLeftChanged();

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void BoundsChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void Ctl3DChanged() override;
  void Loaded() override;

  // Repaints the area of one row (one cell) if it shows.
  void InvalidateRow(int32_t row);
  void InvalidateCell(int32_t col, int32_t row);
  void InvalidateGrid();

 private:
  friend class TCustomGridPrivate;
  struct CellPainter;  // one paint of the grid
  int BorderWidth() const;
  // Widths of the line after each column and after each row (0 without lines).
  int VLine() const;
  int HLine() const;
  int ColW(int32_t col) const { return ColWidths_[static_cast<size_t>(col)]; }
  int RowH(int32_t row) const {
    return RowHeights_.empty() ? DefaultRowHeight_ : RowHeights_[static_cast<size_t>(row)];
  }
  int ColSpan(int32_t col) const { return ColW(col) + VLine(); }
  int RowSpan(int32_t row) const { return RowH(row) + HLine(); }
  // Client position of a column's (row's) left (top) edge; -1 when it does not show.
  int ColLeft(int32_t col) const;
  int RowTop(int32_t row) const;
  int ColAt(int x) const;  // -1 when x is on no column
  int RowAt(int y) const;
  int FixedWidth() const;
  int FixedHeight() const;
  int32_t MaxTopRow() const;
  int32_t MaxLeftCol() const;
  // Moves the current cell for the user: asks SelectCell unless it is the current one,
  // scrolls it into view; false when refused.
  bool MoveCurrent(int32_t col, int32_t row, bool byUser);
  void ScrollIntoView(int32_t col, int32_t row, bool byUser);
  void ScrollTo(int32_t top, int32_t left, bool byUser);
  // The scrollable cell under a point while the left button drags: the nearest one.
  TGridCoord DragCoord(int x, int y) const;
  void ClientMouseMove(TShiftState shift, int x, int y);
  void UpdateScrollBars();
  void CheckCol(int32_t col) const;
  void CheckRow(int32_t row) const;
  void ClampCurrent();

  std::unique_ptr<TCustomGridPrivate> D_;
  std::vector<int32_t> ColWidths_;
  std::vector<int32_t> RowHeights_;  // empty while every row has the default height
  int32_t ColCount_ = 5;
  int32_t RowCount_ = 5;
  int32_t FixedCols_ = 1;
  int32_t FixedRows_ = 1;
  int32_t DefaultColWidth_ = 64;
  int32_t DefaultRowHeight_ = 24;
  int32_t GridLineWidth_ = 1;
  int32_t Col_ = 1;
  int32_t Row_ = 1;
  int32_t TopRow_ = 1;
  int32_t LeftCol_ = 1;
  TGridOptions Options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  TScrollStyle ScrollBars_ = ssBoth;
  TFormBorderStyle BorderStyle_ = bsSingle;
  TColor FixedColor_ = clBtnFace;
  bool DefaultDrawing_ = true;
  bool Selecting_ = false;  // a left press on a cell is being dragged
};

// ---- TStringGrid ----------------------------------------------------------------------

// A grid with a text in each cell. Texts may be written beyond RowCount (they show once
// the grid grows); making the grid smaller drops the texts of the rows it loses.
class TStringGrid : public TCustomGrid {
  DECLARE_CLASS(TStringGrid, TCustomGrid)
 public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;

  // Raise EInvalidGridOperation "Grid index out of range" for a negative index.
  String Cells(int32_t col, int32_t row) const;
  void SetCells(int32_t col, int32_t row, const String& text);
  // The cell's object, not owned.
  TObject* Objects(int32_t col, int32_t row) const;
  void SetObjects(int32_t col, int32_t row, TObject* object);

  using TCustomGrid::BorderStyle;
  using TCustomGrid::SetBorderStyle;

 protected:
  const String* CellText(int32_t col, int32_t row) const override;
  void RowCountChanged() override;

 private:
  struct Cell {
    String Text;
    TObject* Object = nullptr;
  };
  using CellRow = std::vector<Cell>;
  const Cell* Find(int32_t col, int32_t row) const;
  Cell& Ensure(int32_t col, int32_t row);
  std::vector<CellRow> Rows_;  // grows as texts are written
};

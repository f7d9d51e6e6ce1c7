// The grid's painting: the border, then the rows in the clip, cell by cell, and the
// focus rectangle of the current cell.
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/ControlsQt.h"
#include "platform/GraphicsQt.h"
#include "platform/GridsQt.h"

void TCustomGrid::InvalidateGrid() { Invalidate(); }

void TCustomGrid::InvalidateRow(int32_t row) {
  QWidget* w = WidgetOf(this);
  const int y = RowTop(row);
  if (!w || y < 0) return;
  const int b = BorderWidth();
  w->update(b, b + y, ClientWidth(), RowSpan(row));
}

void TCustomGrid::InvalidateCell(int32_t col, int32_t row) {
  QWidget* w = WidgetOf(this);
  const int x = ColLeft(col);
  const int y = RowTop(row);
  if (!w || x < 0 || y < 0) return;
  const int b = BorderWidth();
  w->update(b + x, b + y, ColSpan(col), RowSpan(row));
}

const String* TCustomGrid::CellText(int32_t, int32_t) const { return nullptr; }

void TCustomGrid::DrawCell(int32_t col, int32_t row, const TRect& rect, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

namespace {

// Saves the painter's state for a scope; a handler that raises while drawing a cell still
// leaves the painter as it found it.
class SavedPainter {
 public:
  explicit SavedPainter(QPainter* p) : P_(p) { P_->save(); }
  ~SavedPainter() { P_->restore(); }
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  QPainter* P_;
};

// The classic sunken edge of a bordered control.
void DrawSunkenBorder(QPainter& p, int w, int h, bool ctl3D) {
  if (!ctl3D) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.fillRect(0, 0, w, 1, ToQColor(clWindowFrame));
    p.fillRect(0, h - 1, w, 1, ToQColor(clWindowFrame));
    p.fillRect(0, 0, 1, h, ToQColor(clWindowFrame));
    p.fillRect(w - 1, 0, 1, h, ToQColor(clWindowFrame));
    return;
  }
  const QColor shadow = ToQColor(clBtnShadow), light = ToQColor(clBtnHighlight);
  const QColor dark = ToQColor(cl3DDkShadow), face = ToQColor(cl3DLight);
  p.fillRect(0, 0, w - 1, 1, shadow);
  p.fillRect(0, 0, 1, h - 1, shadow);
  p.fillRect(0, h - 1, w, 1, light);
  p.fillRect(w - 1, 0, 1, h, light);
  p.fillRect(1, 1, w - 3, 1, dark);
  p.fillRect(1, 1, 1, h - 3, dark);
  p.fillRect(1, h - 2, w - 2, 1, face);
  p.fillRect(w - 2, 1, 1, h - 2, face);
}

}  // namespace

// One paint of the grid: what every cell needs, worked out once.
struct TCustomGrid::CellPainter {
  struct Column {
    int32_t Index;
    int X;  // left edge in the client area
  };

  CellPainter(TCustomGrid& grid, TCanvas* canvas, QPainter* p, int clientWidth)
      : G(grid), Canvas(canvas), P(p), Clip(p->clipBoundingRect().toAlignedRect()) {
    p->setFont(ToQFont(*grid.Font()));
    p->setPen(Qt::NoPen);
    // The columns in view, with their left edges.
    int x = 0;
    for (int32_t c = 0; c < G.FixedCols_ && x < clientWidth; ++c) {
      Cols.push_back({c, x});
      x += G.ColSpan(c);
    }
    for (int32_t c = G.LeftCol_; c < G.ColCount_ && x < clientWidth; ++c) {
      Cols.push_back({c, x});
      x += G.ColSpan(c);
    }
    Right = x;
  }

  // The row's cells in view, the lines after each, and the focus rectangle.
  void Row(int32_t r, int y) {
    const int h = G.RowH(r);
    const bool fixedRow = r < G.FixedRows_;
    for (const Column& col : Cols) {
      const int w = G.ColW(col.Index);
      if (col.X >= Clip.right() + 1 || col.X + w + VL <= Clip.left()) continue;
      Cell(col.Index, r, QRect(col.X, y, w, h), fixedRow || col.Index < G.FixedCols_);
    }
    if (Focused && r == G.Row_ && !fixedRow) FocusRect(y, h);
  }

  TCustomGrid& G;
  TCanvas* Canvas;
  QPainter* P;
  const QRect Clip;
  const QColor Back = ToQColor(G.Color());
  const QColor FixedBack = ToQColor(G.FixedColor_);
  const QColor Highlight = ToQColor(clHighlight);
  const QColor HighlightText = ToQColor(clHighlightText);
  const QColor Text = ToQColor(G.Font()->Color());
  const QColor Light = ToQColor(clBtnHighlight), Shadow = ToQColor(clBtnShadow);
  // Lines between scrollable cells stay visible on a silver background.
  const QColor Line = ToQColor(ColorToRGB(G.Color()) == clSilver ? clGray : clSilver);
  const QColor FixedLine = ToQColor(clBlack);
  const bool Focused = WidgetOf(&G)->hasFocus();
  const bool RowSelect = G.Options_.Contains(goRowSelect);
  const bool HighlightFocused = RowSelect || G.Options_.Contains(goDrawFocusSelected);
  const int VL = G.VLine(), HL = G.HLine();
  std::vector<Column> Cols;
  int Right = 0;  // where the columns in view end

 private:
  // One cell: its default drawing, the handler's, and the lines to its right and below.
  void Cell(int32_t c, int32_t r, const QRect& cell, bool fixed) {
    TGridDrawState state;
    if (fixed) state.Include(gdFixed);
    const bool current = !fixed && r == G.Row_ && (c == G.Col_ || RowSelect);
    if (current) {
      state.Include(gdSelected);
      if (Focused && c == G.Col_) state.Include(gdFocused);
    }
    const bool lit = state.Contains(gdSelected) && (!state.Contains(gdFocused) || HighlightFocused);
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    if (G.DefaultDrawing_) DefaultCell(c, r, cell, fixed, lit);
    if (G.OnDrawCell) {
      Canvas->Font()->Assign(G.Font());
      if (lit) Canvas->Font()->SetColor(clHighlightText);
      Canvas->Brush()->SetColor(fixed ? G.FixedColor_ : lit ? clHighlight : G.Color());
      SavedPainter cellState(P);
      G.DrawCell(c, r, Rect(x, y, x + w, y + h), state);
    }
    // The lines after the cell: to its right, then below it and its right line.
    const bool vertOn = G.Options_.Contains(fixed ? goFixedVertLine : goVertLine);
    const bool horzOn = G.Options_.Contains(fixed ? goFixedHorzLine : goHorzLine);
    if (VL > 0) P->fillRect(x + w, y, VL, h, vertOn ? (fixed ? FixedLine : Line) : Back);
    if (HL > 0) P->fillRect(x, y + h, w + VL, HL, horzOn ? (fixed ? FixedLine : Line) : Back);
  }

  void DefaultCell(int32_t c, int32_t r, const QRect& cell, bool fixed, bool lit) {
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    P->fillRect(cell, fixed ? FixedBack : lit ? Highlight : Back);
    if (fixed && G.Ctl3D() && w > 1 && h > 1) {
      P->fillRect(x, y, w - 1, 1, Light);
      P->fillRect(x, y, 1, h - 1, Light);
      P->fillRect(x, y + h - 1, w, 1, Shadow);
      P->fillRect(x + w - 1, y, 1, h, Shadow);
    }
    if (const String* s = G.CellText(c, r); s && !s->empty() && w > 2 && h > 2) {
      P->setPen(lit ? HighlightText : Text);
      P->drawText(QRect(x + 2, y + 2, w - 2, h - 2),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(*s));
      P->setPen(Qt::NoPen);
    }
  }

  // The focus rectangle around the current cell (or the row's cells in view).
  void FocusRect(int y, int h) {
    int fx = -1, fw = 0;
    for (const Column& col : Cols) {
      if (col.Index < G.FixedCols_) continue;
      if (RowSelect || col.Index == G.Col_) {
        if (fx < 0) fx = col.X;
        fw = col.X + G.ColW(col.Index) - fx;
      }
    }
    if (fx < 0 || fw <= 1 || h <= 1) return;
    QPen pen(HighlightFocused ? HighlightText : Text);
    pen.setStyle(Qt::DotLine);
    P->setPen(pen);
    P->setBrush(Qt::NoBrush);
    P->drawRect(fx, y, fw - 1, h - 1);
    P->setPen(Qt::NoPen);
  }
};

void TCustomGrid::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* p = PainterOf(canvas);
  if (!p) return;
  const int b = BorderWidth();
  const int cw = ClientWidth(), ch = ClientHeight();
  if (b > 0) DrawSunkenBorder(*p, Width(), Height(), Ctl3D());
  if (D_->VShown && D_->HShown)
    p->fillRect(b + cw, b + ch, ScrollBarSize, ScrollBarSize, ToQColor(clBtnFace));

  SavedPainter saved(p);
  p->translate(b, b);
  p->setClipRect(0, 0, cw, ch, Qt::IntersectClip);
  CellPainter cells(*this, canvas, p, cw);
  const QRect& clip = cells.Clip;

  int y = 0;
  for (int32_t r = 0; r < FixedRows_ && y < ch; ++r) {
    if (y < clip.bottom() + 1 && y + RowSpan(r) > clip.top()) cells.Row(r, y);
    y += RowSpan(r);
  }
  // Skip straight to the first row in the clip when the rows are all alike.
  int32_t r = TopRow_;
  if (RowHeights_.empty() && clip.top() > y) {
    const int span = std::max(1, DefaultRowHeight_ + cells.HL);
    const int skip = (clip.top() - y) / span;
    r += skip;
    y += skip * span;
  }
  for (; r < RowCount_ && y < ch && y <= clip.bottom(); ++r) {
    cells.Row(r, y);
    y += RowSpan(r);
  }
  // What lies beyond the last column and the last row.
  if (cells.Right < cw) p->fillRect(cells.Right, 0, cw - cells.Right, ch, cells.Back);
  if (y < ch) p->fillRect(0, y, std::min(cells.Right, cw), ch - y, cells.Back);
}

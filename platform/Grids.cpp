// Grids: the grid draws its cells itself with the control's painter and keeps only what
// it needs to find the rows in view (the top row and the row sizes), so that painting,
// hit tests and scrolling never walk the rows that do not show.
//
// Sections: type information | geometry | sizes and counts | current cell and scrolling |
// scroll bars | painting | mouse and keys | TStringGrid | publishing.
#include "platform/Grids.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/GraphicsQt.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/QtBridge.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TGridOption, goThumbTracking, "goFixedVertLine", "goFixedHorzLine",
                     "goVertLine", "goHorzLine", "goRangeSelect", "goDrawFocusSelected",
                     "goRowSizing", "goColSizing", "goRowMoving", "goColMoving", "goEditing",
                     "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking")
DEFINE_SET_TYPEINFO(TGridOptions)
DEFINE_ENUM_TYPEINFO(TScrollStyle, ssBoth, "ssNone", "ssHorizontal", "ssVertical", "ssBoth")
DEFINE_ENUM_TYPEINFO(TGridDrawStateFlag, gdFixed, "gdSelected", "gdFocused", "gdFixed")
DEFINE_SET_TYPEINFO(TGridDrawState)
DEFINE_METHOD_TYPEINFO(TSelectCellEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {0, "ACol", "Integer"}, {0, "ARow", "Integer"},
                       {FlagBit(pfVar), "CanSelect", "Boolean"})
DEFINE_METHOD_TYPEINFO(TDrawCellEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {0, "ACol", "Integer"}, {0, "ARow", "Integer"}, {0, "Rect", "TRect"},
                       {0, "State", "TGridDrawState"})

namespace {

constexpr int ScrollBarSize = 16;  // fixed metric, as the window frames

[[noreturn]] void IndexOutOfRange() { throw EInvalidGridOperation("Grid index out of range"); }

}  // namespace

// Scroll bars, the wheel and the focus repaint: the Qt side of the grid.
struct TCustomGrid::Impl : QObject {
  explicit Impl(TCustomGrid* grid) : Grid(grid) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != Grid->Widget()) return false;
    switch (event->type()) {
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = wheel->position().toPoint();
        Guard(Grid, [&] {
          Grid->DoMouseWheel(ShiftFromQt(wheel->modifiers()), wheel->angleDelta().y(),
                             TPoint{at.x(), at.y()});
        });
        event->accept();
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        Grid->Invalidate();  // the current cell is drawn differently with the focus
        return false;
      default:
        return false;
    }
  }

  TCustomGrid* Grid;
  QScrollBar* VBar = nullptr;
  QScrollBar* HBar = nullptr;
  bool VShown = false;
  bool HShown = false;
  bool UpdatingBars = false;  // set while code moves the bars: their signals are not the user's
  int WheelRest = 0;
  TGridCoord Hot{-1, -1};  // the cell last offered to SelectCell during a drag
};

// ---- Geometry -------------------------------------------------------------------------

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner), D_(std::make_unique<Impl>(this)) {
  ColWidths_.assign(static_cast<size_t>(ColCount_), DefaultColWidth_);
  QWidget* w = Widget();
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->installEventFilter(D_.get());
  auto makeBar = [&](Qt::Orientation o) {
    auto* bar = new QScrollBar(o, w);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    QObject::connect(bar, &QScrollBar::valueChanged, D_.get(), [this, o](int value) {
      if (D_->UpdatingBars || Quiet()) return;
      Guard(this, [&] {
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
  BeginDestroy();
  if (QWidget* w = Widget()) w->removeEventFilter(D_.get());
}

int TCustomGrid::BorderWidth() const {
  if (BorderStyle_ == bsNone) return 0;
  return Ctl3D_ ? 2 : 1;
}

int TCustomGrid::VLine() const {
  return Options_.Contains(goVertLine) || Options_.Contains(goFixedVertLine) ? GridLineWidth_ : 0;
}

int TCustomGrid::HLine() const {
  return Options_.Contains(goHorzLine) || Options_.Contains(goFixedHorzLine) ? GridLineWidth_ : 0;
}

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

int TCustomGrid::FixedHeight() const {
  if (RowHeights_.empty()) return FixedRows_ * (DefaultRowHeight_ + HLine());
  int h = 0;
  for (int32_t r = 0; r < FixedRows_; ++r) h += RowSpan(r);
  return h;
}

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
  if (RowHeights_.empty()) {
    // Far rows are out of view anyway; the product must not overflow.
    const int64_t top = y + int64_t{row - TopRow_} * (DefaultRowHeight_ + HLine());
    return top < ch ? static_cast<int>(top) : -1;
  }
  for (int32_t r = TopRow_; r < row && y < ch; ++r) y += RowSpan(r);
  return y < ch ? y : -1;
}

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
    if (span <= 0) return -1;
    const int64_t r = TopRow_ + int64_t{y - top} / span;
    return r < RowCount_ ? static_cast<int>(r) : -1;
  }
  for (int32_t r = TopRow_; r < RowCount_ && top < ch; ++r) {
    top += RowSpan(r);
    if (y < top) return r;
  }
  return -1;
}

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
  if (FixedCols_ >= value) FixedCols_ = value - 1;
  ColWidths_.resize(static_cast<size_t>(value), DefaultColWidth_);
  ColCount_ = value;
  ClampCurrent();
  UpdateScrollBars();
  InvalidateGrid();
}

void TCustomGrid::SetRowCount(int32_t value) {
  value = std::max(1, value);  // a grid always keeps one row
  if (value != RowCount_) {
    if (FixedRows_ >= value) FixedRows_ = value - 1;
    if (!RowHeights_.empty()) RowHeights_.resize(static_cast<size_t>(value), DefaultRowHeight_);
    RowCount_ = value;
    ClampCurrent();
    UpdateScrollBars();
    InvalidateGrid();
  }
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
}

void TCustomGrid::SetFixedRows(int32_t value) {
  if (value < 0) IndexOutOfRange();
  if (value >= RowCount_)
    throw EInvalidGridOperation("Fixed row count must be less than row count");
  if (value == FixedRows_) return;
  FixedRows_ = value;
  Row_ = TopRow_ = FixedRows_;
  ClampCurrent();
  UpdateScrollBars();
  InvalidateGrid();
}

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
  if (RowH(row) == height) return;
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

void TCustomGrid::SetCtl3D(bool value) {
  if (value == Ctl3D_) return;
  Ctl3D_ = value;
  ParentCtl3D_ = false;
  UpdateScrollBars();
  InvalidateGrid();
}

// ---- Current cell and scrolling -------------------------------------------------------

void TCustomGrid::ClampCurrent() {
  Col_ = std::clamp(Col_, FixedCols_, ColCount_ - 1);
  Row_ = std::clamp(Row_, FixedRows_, RowCount_ - 1);
  LeftCol_ = std::clamp(LeftCol_, FixedCols_, std::max(FixedCols_, MaxLeftCol()));
  TopRow_ = std::clamp(TopRow_, FixedRows_, std::max(FixedRows_, MaxTopRow()));
}

void TCustomGrid::SetCol(int32_t value) {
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
  if (byUser && !SelectCell(col, row)) return false;
  // The handler may have changed the grid.
  if (col < FixedCols_ || col >= ColCount_ || row < FixedRows_ || row >= RowCount_) return false;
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
  return true;
}

void TCustomGrid::ScrollIntoView(int32_t col, int32_t row, bool byUser) {
  int32_t top = TopRow_;
  if (row < top) {
    top = row;
  } else {
    const int avail = ClientHeight() - FixedHeight();
    // The lowest top row that still shows all of row.
    int32_t t = row;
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
  top = std::clamp(top, FixedRows_, std::max(FixedRows_, MaxTopRow()));
  left = std::clamp(left, FixedCols_, std::max(FixedCols_, MaxLeftCol()));
  if (top == TopRow_ && left == LeftCol_) return;
  TopRow_ = top;
  LeftCol_ = left;
  UpdateScrollBars();
  InvalidateGrid();
  if (byUser) TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  if (OnTopLeftChanged && !Quiet()) OnTopLeftChanged(this);
}

bool TCustomGrid::SelectCell(int32_t col, int32_t row) {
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
    if (RowHeights_.empty())
      return used + int64_t{RowCount_ - FixedRows_} * (DefaultRowHeight_ + HLine()) <= h;
    for (int32_t r = FixedRows_; r < RowCount_; ++r)
      if ((used += RowSpan(r)) > h) return false;
    return used <= h;
  };
  auto colsFit = [&](int w) {
    int used = 0;
    for (int32_t c = 0; c < ColCount_; ++c)
      if ((used += ColSpan(c)) > w) return false;
    return true;
  };
  bool v = false, h = false;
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
  ClampCurrent();
  UpdateScrollBars();
}

// ---- Painting -------------------------------------------------------------------------

void TCustomGrid::InvalidateGrid() { Invalidate(); }

void TCustomGrid::InvalidateRow(int32_t row) {
  QWidget* w = Widget();
  const int y = RowTop(row);
  if (!w || y < 0) return;
  const int b = BorderWidth();
  w->update(b, b + y, ClientWidth(), RowSpan(row));
}

void TCustomGrid::InvalidateCell(int32_t col, int32_t row) {
  QWidget* w = Widget();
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

void TCustomGrid::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* p = canvas ? TCanvasAccess::Painter(*canvas) : nullptr;
  if (!p) return;
  const int b = BorderWidth();
  const int cw = ClientWidth(), ch = ClientHeight();
  if (b > 0) DrawSunkenBorder(*p, Width(), Height(), Ctl3D_);
  if (D_->VShown && D_->HShown)
    p->fillRect(b + cw, b + ch, ScrollBarSize, ScrollBarSize, ToQColor(clBtnFace));

  SavedPainter saved(p);
  p->translate(b, b);
  p->setClipRect(0, 0, cw, ch, Qt::IntersectClip);
  const QRect clip = p->clipBoundingRect().toAlignedRect();

  const QColor back = ToQColor(Color());
  const QColor fixedBack = ToQColor(FixedColor_);
  const QColor highlight = ToQColor(clHighlight);
  const QColor highlightText = ToQColor(clHighlightText);
  const QColor text = ToQColor(Font()->Color());
  const QColor light = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
  // Lines between scrollable cells stay visible on a silver background.
  const QColor line = ToQColor(ColorToRGB(Color()) == clSilver ? clGray : clSilver);
  const QColor fixedLine = ToQColor(clBlack);
  const QFont font = ToQFont(*Font());
  p->setFont(font);
  p->setPen(Qt::NoPen);

  const bool focused = Widget()->hasFocus();
  const bool rowSelect = Options_.Contains(goRowSelect);
  const bool highlightFocused = rowSelect || Options_.Contains(goDrawFocusSelected);
  const int vl = VLine(), hl = HLine();

  // The columns in view, with their left edges.
  struct Column {
    int32_t Index;
    int X;
  };
  std::vector<Column> cols;
  int x = 0;
  for (int32_t c = 0; c < FixedCols_ && x < cw; ++c) {
    cols.push_back({c, x});
    x += ColSpan(c);
  }
  for (int32_t c = LeftCol_; c < ColCount_ && x < cw; ++c) {
    cols.push_back({c, x});
    x += ColSpan(c);
  }
  const int right = x;

  auto paintRow = [&](int32_t r, int y) {
    const int h = RowH(r);
    const bool fixedRow = r < FixedRows_;
    for (const Column& col : cols) {
      const int32_t c = col.Index;
      const int w = ColW(c);
      if (col.X >= clip.right() + 1 || col.X + w + vl <= clip.left()) continue;
      const bool fixed = fixedRow || c < FixedCols_;
      TGridDrawState state;
      if (fixed) state.Include(gdFixed);
      const bool current = !fixed && r == Row_ && (c == Col_ || rowSelect);
      if (current) {
        state.Include(gdSelected);
        if (focused && c == Col_) state.Include(gdFocused);
      }
      const bool lit =
          state.Contains(gdSelected) && (!state.Contains(gdFocused) || highlightFocused);
      const QRect cell(col.X, y, w, h);
      if (DefaultDrawing_) {
        p->fillRect(cell, fixed ? fixedBack : lit ? highlight : back);
        if (fixed && Ctl3D_ && w > 1 && h > 1) {
          p->fillRect(col.X, y, w - 1, 1, light);
          p->fillRect(col.X, y, 1, h - 1, light);
          p->fillRect(col.X, y + h - 1, w, 1, shadow);
          p->fillRect(col.X + w - 1, y, 1, h, shadow);
        }
        if (const String* s = CellText(c, r); s && !s->empty() && w > 2 && h > 2) {
          p->setPen(lit ? highlightText : text);
          p->drawText(QRect(col.X + 2, y + 2, w - 2, h - 2),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromStdString(*s));
          p->setPen(Qt::NoPen);
        }
      }
      if (OnDrawCell) {
        canvas->Font()->Assign(Font());
        if (lit) canvas->Font()->SetColor(clHighlightText);
        canvas->Brush()->SetColor(fixed ? FixedColor_ : lit ? clHighlight : Color());
        SavedPainter cellState(p);
        DrawCell(c, r, Rect(col.X, y, col.X + w, y + h), state);
      }
      // The lines after the cell: to its right, then below it and its right line.
      const bool vertOn = Options_.Contains(fixed ? goFixedVertLine : goVertLine);
      const bool horzOn = Options_.Contains(fixed ? goFixedHorzLine : goHorzLine);
      if (vl > 0) p->fillRect(col.X + w, y, vl, h, vertOn ? (fixed ? fixedLine : line) : back);
      if (hl > 0) p->fillRect(col.X, y + h, w + vl, hl, horzOn ? (fixed ? fixedLine : line) : back);
    }
    if (focused && r == Row_ && !fixedRow) {
      // The focus rectangle around the current cell (or the row's cells in view).
      int fx = -1, fw = 0;
      for (const Column& col : cols) {
        if (col.Index < FixedCols_) continue;
        if (rowSelect || col.Index == Col_) {
          if (fx < 0) fx = col.X;
          fw = col.X + ColW(col.Index) - fx;
        }
      }
      if (fx >= 0 && fw > 1 && h > 1) {
        QPen pen(highlightFocused ? highlightText : text);
        pen.setStyle(Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(fx, y, fw - 1, h - 1);
        p->setPen(Qt::NoPen);
      }
    }
  };

  int y = 0;
  for (int32_t r = 0; r < FixedRows_ && y < ch; ++r) {
    if (y < clip.bottom() + 1 && y + RowSpan(r) > clip.top()) paintRow(r, y);
    y += RowSpan(r);
  }
  // Skip straight to the first row in the clip when the rows are all alike.
  int32_t r = TopRow_;
  if (RowHeights_.empty() && clip.top() > y) {
    const int span = std::max(1, DefaultRowHeight_ + hl);
    const int skip = (clip.top() - y) / span;
    r += skip;
    y += skip * span;
  }
  for (; r < RowCount_ && y < ch && y <= clip.bottom(); ++r) {
    paintRow(r, y);
    y += RowSpan(r);
  }
  // What lies beyond the last column and the last row.
  if (right < cw) p->fillRect(right, 0, cw - right, ch, back);
  if (y < ch) p->fillRect(0, y, std::min(right, cw), ch - y, back);
}

// ---- Mouse and keys -------------------------------------------------------------------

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

// ---- TStringGrid ----------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner) {}

TStringGrid::~TStringGrid() { BeginDestroy(); }

const TStringGrid::Cell* TStringGrid::Find(int32_t col, int32_t row) const {
  if (col < 0 || row < 0) IndexOutOfRange();
  if (static_cast<size_t>(row) >= Rows_.size()) return nullptr;
  const CellRow& cells = Rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? &cells[static_cast<size_t>(col)] : nullptr;
}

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
  if (col < ColCount() && row < RowCount()) InvalidateCell(col, row);
}

TObject* TStringGrid::Objects(int32_t col, int32_t row) const {
  const Cell* cell = Find(col, row);
  return cell ? cell->Object : nullptr;
}

void TStringGrid::SetObjects(int32_t col, int32_t row, TObject* object) {
  Ensure(col, row).Object = object;
}

const String* TStringGrid::CellText(int32_t col, int32_t row) const {
  if (static_cast<size_t>(row) >= Rows_.size()) return nullptr;
  const CellRow& cells = Rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? &cells[static_cast<size_t>(col)].Text : nullptr;
}

void TStringGrid::RowCountChanged() {
  if (Rows_.size() > static_cast<size_t>(RowCount())) Rows_.resize(static_cast<size_t>(RowCount()));
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCustomGrid) {}

PUBLISH(TStringGrid) {
  c.Property("Align", &TControl::Align, &TControl::SetAlign);
  c.Property<TBorderStyle>("BorderStyle", &TStringGrid::BorderStyle, &TStringGrid::SetBorderStyle);
  c.Property("Color", &TControl::Color, &TControl::SetColor);
  c.Property("ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount);
  c.Property("Ctl3D", &TStringGrid::Ctl3D, &TStringGrid::SetCtl3D);
  c.Property("DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth);
  c.Property("DefaultDrawing", &TStringGrid::DefaultDrawing, &TStringGrid::SetDefaultDrawing);
  c.Property("DefaultRowHeight", &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight);
  c.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled);
  c.Property("FixedColor", &TStringGrid::FixedColor, &TStringGrid::SetFixedColor);
  c.Property("FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols);
  c.Property("FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows);
  c.Property("Font", &TControl::Font, &TControl::SetFont);
  c.Property("GridLineWidth", &TStringGrid::GridLineWidth, &TStringGrid::SetGridLineWidth);
  c.Property("Options", &TStringGrid::Options, &TStringGrid::SetOptions);
  c.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor);
  c.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont);
  c.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint);
  c.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  c.Property("RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount);
  c.Property("ScrollBars", &TStringGrid::ScrollBars, &TStringGrid::SetScrollBars);
  c.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
  c.Property<TTabOrder>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
  c.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
  c.Property("Visible", &TControl::Visible, &TControl::SetVisible);
  c.Event<TNotifyEvent>("OnClick", &TStringGrid::OnClick);
  c.Event<TNotifyEvent>("OnDblClick", &TStringGrid::OnDblClick);
  c.Event<TDrawCellEvent>("OnDrawCell", &TStringGrid::OnDrawCell);
  c.Event<TNotifyEvent>("OnEnter", &TStringGrid::OnEnter);
  c.Event<TNotifyEvent>("OnExit", &TStringGrid::OnExit);
  c.Event<TKeyEvent>("OnKeyDown", &TStringGrid::OnKeyDown);
  c.Event<TKeyPressEvent>("OnKeyPress", &TStringGrid::OnKeyPress);
  c.Event<TKeyEvent>("OnKeyUp", &TStringGrid::OnKeyUp);
  c.Event<TMouseEvent>("OnMouseDown", &TStringGrid::OnMouseDown);
  c.Event<TMouseMoveEvent>("OnMouseMove", &TStringGrid::OnMouseMove);
  c.Event<TMouseEvent>("OnMouseUp", &TStringGrid::OnMouseUp);
  c.Event<TSelectCellEvent>("OnSelectCell", &TStringGrid::OnSelectCell);
  c.Event<TNotifyEvent>("OnTopLeftChanged", &TStringGrid::OnTopLeftChanged);
}

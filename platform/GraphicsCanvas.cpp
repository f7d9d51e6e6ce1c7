// Graphics: pens, brushes and the canvas that draws with them, on a bitmap or a painter.
//
// Sections: Pens and brushes | Canvas

#include <QFontMetrics>
#include <QPaintEngine>
#include <algorithm>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

// ---- Pens and brushes ----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TPenStyle, psInsideFrame, "psSolid", "psDash", "psDot", "psDashDot",
                     "psDashDotDot", "psClear", "psInsideFrame")
DEFINE_ENUM_TYPEINFO(TBrushStyle, bsDiagCross, "bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                     "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross")

PUBLISH(TPen) {
  c.Property("Color", &TPen::Color, &TPen::SetColor);
  c.Property("Style", &TPen::Style, &TPen::SetStyle);
  c.Property("Width", &TPen::Width, &TPen::SetWidth);
}

void TPen::Changed() {
  if (OnChange) OnChange(this);
}
void TPen::SetColor(TColor color) {
  if (Store(Color_, color)) Changed();
}
void TPen::SetWidth(int32_t width) {
  if (Store(Width_, width)) Changed();
}
void TPen::SetStyle(TPenStyle style) {
  if (Store(Style_, style)) Changed();
}
void TPen::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TPen*>(source)) {
    bool changed = Store(Color_, other->Color_);
    changed |= Store(Width_, other->Width_);
    changed |= Store(Style_, other->Style_);
    if (changed) Changed();
    return;
  }
  TPersistent::Assign(source);
}

PUBLISH(TBrush) {
  c.Property("Color", &TBrush::Color, &TBrush::SetColor);
  c.Property("Style", &TBrush::Style, &TBrush::SetStyle);
}

void TBrush::Changed() {
  if (OnChange) OnChange(this);
}
void TBrush::SetColor(TColor color) {
  bool changed = Store(Color_, color);
  // Giving a clear brush a colour makes it solid, even if the colour is the one it already had.
  // Assign stores the fields without this setter, and so can copy a clear brush as it is.
  if (Style_ == bsClear) changed |= Store(Style_, bsSolid);
  if (changed) Changed();
}
void TBrush::SetStyle(TBrushStyle style) {
  if (Store(Style_, style)) Changed();
}
void TBrush::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TBrush*>(source)) {
    bool changed = Store(Color_, other->Color_);
    changed |= Store(Style_, other->Style_);
    if (changed) Changed();
    return;
  }
  TPersistent::Assign(source);
}

// ---- Canvas --------------------------------------------------------------------------

PUBLISH(TCanvas) {}

namespace {

QPen ToQPen(const TPen& pen) {
  if (pen.Style() == psClear) return QPen(Qt::NoPen);
  QPen p(ToQColor(pen.Color()));
  // Qt takes width 0 as a cosmetic pen, one pixel wide at any scale, so 0 and negative widths
  // become 1.
  p.setWidth(std::max(1, pen.Width()));
  switch (pen.Style()) {
    case psDash:
      p.setStyle(Qt::DashLine);
      break;
    case psDot:
      p.setStyle(Qt::DotLine);
      break;
    case psDashDot:
      p.setStyle(Qt::DashDotLine);
      break;
    case psDashDotDot:
      p.setStyle(Qt::DashDotDotLine);
      break;
    default:
      p.setStyle(Qt::SolidLine);
      break;
  }
  // Lines leave out their end point, so that joined lines meet without overlap.
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

QBrush ToQBrush(const TBrush& brush) {
  // The brush style is the index, so the entries must stay in the order of TBrushStyle. The
  // assertion catches a missing or extra entry, but not two that are swapped.
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  static_assert(std::size(kStyles) == bsDiagCross + 1);
  return QBrush(ToQColor(brush.Color()), kStyles[brush.Style()]);
}

// A rectangle from its corners in either order; right and bottom excluded.
QRect Normalized(int x1, int y1, int x2, int y2) {
  // QRect counts its bottom-right corner as included, hence the -1. Corners (10, 2) and (4, 8)
  // give columns 4 to 9 and rows 2 to 7, so 6x6; an equal x or y gives an empty rectangle, which
  // the callers test for.
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

}  // namespace

// Runs draw on the bound painter if there is one, else on the bitmap's first frame, and reports
// the change afterwards. A callback that returns early, as Rectangle's does for an empty
// rectangle, is still reported as a change; a bitmap without frames skips both the callback and
// the report.
template <class F>
void TCanvasPrivate::Paint(F&& draw) {
  if (Bound) {
    struct Saved {
      QPainter* P;
      explicit Saved(QPainter* p) : P(p) {
        // The callbacks set pens, fonts and clips freely; the destructor undoes that on the
        // owner's painter, even when draw throws.
        P->save();
        // Shapes are pixel-exact whatever the widget's painter was set up for.
        P->setRenderHint(QPainter::Antialiasing, false);
      }
      ~Saved() { P->restore(); }
    } saved(Bound);
    draw(*Bound);
  } else if (Bitmap) {
    TGraphicPrivate& bitmap = TGraphicPrivate::Of(Bitmap);
    TImageData& data = bitmap.Images;
    if (data.Frames.empty() || data.Frames[0].isNull()) return;
    {
      // The inner block ends the painter before the notifications below, so that listeners find a
      // finished image they can copy or replace.
      QPainter p(&data.Frames[0]);
      draw(p);
    }
    Q_.Changed();
    bitmap.Modified();
    return;
  } else {
    throw EInvalidOperation("Canvas does not allow drawing");
  }
  Q_.Changed();
}

const QImage* TCanvasPrivate::Surface(int x, int y, QPoint& at) const {
  if (Bound) {
    // A widget's painter names the widget as its device, while the engine knows the surface that
    // receives the pixels. Only an image can be read back, and the devType test is what makes the
    // cast valid. deviceTransform includes the widget's offset on that surface.
    QPaintEngine* engine = Bound->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : Bound->device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    at = Bound->deviceTransform().map(QPoint(x, y));
    return static_cast<const QImage*>(device);
  }
  if (Bitmap) {
    const TImageData& data = TGraphicPrivate::Of(Bitmap).Images;
    if (data.Frames.empty()) return nullptr;
    at = QPoint(x, y);
    return &data.Frames[0];
  }
  return nullptr;
}

void TCanvasPrivate::DrawImage(const QRect& r, const QImage& image) {
  Paint([&](QPainter& p) { p.drawImage(r, image); });
}

TCanvas::TCanvas()
    : Font_(std::make_unique<TFont>()),
      Pen_(std::make_unique<TPen>()),
      Brush_(std::make_unique<TBrush>()),
      D_(std::make_unique<TCanvasPrivate>(*this)) {}

TCanvas::~TCanvas() = default;

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

// Tells whether Paint has a target and so would not throw. A bitmap without frames counts too,
// though drawing on it has no effect.
bool TCanvas::CanDraw() const { return D_->Bound || D_->Bitmap; }

TRect TCanvas::ClipRect() const {
  QRect r;
  if (QPainter* p = D_->Bound) {
    if (p->hasClipping()) {
      r = p->clipBoundingRect().toAlignedRect();
    } else if (QPaintDevice* device = p->device()) {
      // The world transform only: a widget's painter is also moved onto its window's
      // surface, which the widget's own coordinates do not see.
      r = p->transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    }
  } else if (D_->Bitmap) {
    r = QRect(0, 0, D_->Bitmap->Width(), D_->Bitmap->Height());
  }
  // QRect::right() is the last column included, while TRect leaves its right edge out, so the
  // edges are built from the width and height: a 100x50 bitmap gives 100 and 50, not 99 and 49.
  return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void TCanvas::FillRect(const TRect& r) {
  D_->Paint([&](QPainter& p) {
    if (r.Width() > 0 && r.Height() > 0) p.fillRect(QRectOf(r), ToQBrush(*Brush_));
  });
}

void TCanvas::FrameRect(const TRect& r) {
  D_->Paint([&](QPainter& p) {
    if (r.Width() <= 0 || r.Height() <= 0 || Brush_->Style() == bsClear) return;
    const QColor c = ToQColor(Brush_->Color());
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
  });
}

// Wide solid pens draw inside the rectangle, so that it never paints outside its bounds.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  D_->Paint([&](QPainter& p) {
    const QRect r = Normalized(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    if (Brush_->Style() != bsClear) p.fillRect(r, ToQBrush(*Brush_));
    const QPen pen = ToQPen(*Pen_);
    if (pen.style() == Qt::NoPen) return;
    if (pen.style() == Qt::SolidLine) {
      // The border cannot be thicker than the rectangle: a 20-wide pen on 10x6 gives w = 6 and
      // fills it. With w = 2 and the top at 0, the bottom strip starts at 5 - 2 + 1 = 4 and covers
      // rows 4 and 5.
      const int w = std::min({pen.width(), r.width(), r.height()});
      const QColor c = pen.color();
      p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
      p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
      p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
      p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    } else {
      QPen thin = pen;
      thin.setWidth(1);
      thin.setCapStyle(Qt::SquareCap);
      p.setPen(thin);
      p.setBrush(Qt::NoBrush);
      // A one-pixel outline covers one column and one row more than the size given to drawRect, so
      // 10x6 is passed as 9x5.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  D_->Paint([&](QPainter& p) {
    const QRect r = Normalized(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    QPen pen = ToQPen(*Pen_);
    p.setPen(pen);
    p.setBrush(ToQBrush(*Brush_));
    // The outline's centre runs half a pen inside, so that the pen stays in the rectangle.
    const qreal inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    p.drawEllipse(QRectF(r).adjusted(inset, inset, -inset, -inset));
  });
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos_;
  // The position moves before drawing, so listeners already see the new one, and it stays moved if
  // Paint throws or has no frame to draw on.
  PenPos_ = {x, y};
  D_->Paint([&](QPainter& p) {
    p.setPen(ToQPen(*Pen_));
    p.drawLine(QPoint(from.X, from.Y), QPoint(x, y));
  });
}

void TCanvas::TextOut(int x, int y, const String& text) {
  const QFont font = ToQFont(*Font_);
  const QFontMetrics fm(font);
  const QString s = QString::fromStdString(text);
  const int width = fm.horizontalAdvance(s);
  PenPos_ = {x + width, y};
  D_->Paint([&](QPainter& p) {
    if (Brush_->Style() != bsClear)
      p.fillRect(QRect(x, y, width, fm.height()), ToQColor(Brush_->Color()));
    p.setFont(font);
    p.setPen(ToQColor(Font_->Color()));
    // drawText takes the baseline, while y is the top of the text: with an ascent of 12, y = 20
    // puts the baseline at 32.
    p.drawText(QPoint(x, y + fm.ascent()), s);
  });
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
  const QFont font = ToQFont(*Font_);
  const QFontMetrics fm(font);
  D_->Paint([&](QPainter& p) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    // The clip is narrowed rather than replaced, so one already set on the painter still holds.
    // Unlike TextOut, the fill covers the whole rectangle, not just the text, and PenPos_ stays
    // where it was.
    p.setClipRect(QRectOf(r), Qt::IntersectClip);
    if (Brush_->Style() != bsClear) p.fillRect(QRectOf(r), ToQColor(Brush_->Color()));
    p.setFont(font);
    p.setPen(ToQColor(Font_->Color()));
    p.drawText(QPoint(x, y + fm.ascent()), QString::fromStdString(text));
  });
}

int TCanvas::TextWidth(const String& text) const { return TextExtent(text).cx; }
int TCanvas::TextHeight(const String& text) const { return TextExtent(text).cy; }
TSize TCanvas::TextExtent(const String& text) const {
  const QFontMetrics fm(ToQFont(*Font_));
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  // With nothing to draw this returns before Paint is reached, so no change is reported and a
  // canvas without a target does not throw.
  if (!graphic || graphic->Empty()) return;
  TGraphicPrivate::Of(graphic).Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  TGraphicPrivate::Of(graphic).Draw(this, r);
}

TColor TCanvas::Pixels(int x, int y) const {
  QPoint at;
  const QImage* image = D_->Surface(x, y, at);
  // Surface does not check the range of the point it maps, so that is done here before the pixel
  // is read. Points outside the image and surfaces that cannot be read both give clNone.
  if (!image || !image->valid(at)) return clNone;
  return FromQColor(image->pixelColor(at));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  // Each pixel is a full Paint call with its own notifications, and on a bitmap its own painter,
  // so loops over many pixels are costly.
  D_->Paint([&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), ToQColor(color)); });
}

// Qt side of the graphics unit, for platform sources only: colours, fonts, canvases bound
// to a painter, and the images behind bitmaps, icons and pictures.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "platform/Graphics.h"

// ---- Shared by the graphics sources --------------------------------------------------

// Sets field to value; true when that changed it (setters tell OnChange only then).
template <class T>
bool Store(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

inline QRect QRectOf(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
QByteArray ToQBytes(const std::vector<uint8_t>& bytes);

// ---- Colours and fonts ---------------------------------------------------------------

// The colour to paint with: system colours resolved through ColorToRGB.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The font to paint with: the installed family for the face (FontFamilyFor) at a pixel
// size of |Height| (11 when Height is 0), with the font's style.
QFont ToQFont(const TFont& font);
// Takes face, height and style from a Qt font (colour, charset and pitch stay). A family
// that the font's face already maps to keeps the face name, so "MS Sans Serif" survives
// a font dialog that shows it as the family it paints with.
void AssignQFont(TFont& font, const QFont& qfont);
// The installed family that paints a face: the face itself when installed (case ignored),
// except "MS Sans Serif", which always maps to the installed sans family; fixed-pitch
// and serif classics (Courier New, Times New Roman, ...) map to the installed
// monospace and serif families; anything else to the sans family.
QString FontFamilyFor(const String& face, TFontPitch pitch = fpDefault);
// The families installed on the machine, sorted.
QStringList InstalledFontFamilies();
// True for an installed family (case ignored) and for "MS Sans Serif", which every
// machine paints through its mapping.
bool FontFaceExists(const String& face);

// ---- Canvases ------------------------------------------------------------------------

// The private side of a canvas: the surface it draws on, a bound painter (a paint event's)
// or its bitmap's image.
class TCanvasPrivate {
 public:
  explicit TCanvasPrivate(TCanvas& canvas) : Q_(canvas) {}
  TCanvasPrivate(const TCanvasPrivate&) = delete;
  TCanvasPrivate& operator=(const TCanvasPrivate&) = delete;
  static TCanvasPrivate& Of(const TCanvas* canvas) { return *canvas->D_; }

  QPainter* Bound = nullptr;
  TBitmap* Bitmap = nullptr;  // a bitmap's own canvas draws on the bitmap's image

  // Runs draw on the surface with a painter in a fresh state, then tells the canvas (and
  // its bitmap) of the change. A bitmap without pixels takes no drawing.
  template <class F>
  void Paint(F&& draw);
  // The image and the position in it that canvas point (x, y) stands for, if readable.
  const QImage* Surface(int x, int y, QPoint& at) const;
  // Draws image scaled into r, as any drawing operation of the canvas does.
  void DrawImage(const QRect& r, const QImage& image);

 private:
  TCanvas& Q_;
};

// Binds a canvas to a painter for the life of this object (a paint event); the canvas's
// previous binding comes back afterwards, so bindings nest.
class TCanvasBinding {
 public:
  TCanvasBinding(TCanvas& canvas, QPainter& painter)
      : Canvas_(TCanvasPrivate::Of(&canvas)), Previous_(Canvas_.Bound) {
    Canvas_.Bound = &painter;
  }
  ~TCanvasBinding() { Canvas_.Bound = Previous_; }
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

 private:
  TCanvasPrivate& Canvas_;
  QPainter* Previous_;
};

// The painter that canvas is bound to; none outside a paint, and for no canvas.
inline QPainter* PainterOf(const TCanvas* canvas) {
  return canvas ? TCanvasPrivate::Of(canvas).Bound : nullptr;
}

// ---- Images --------------------------------------------------------------------------

// What a graphic holds: its images (an icon may have several sizes; others have one),
// in 32-bit formats that a painter can draw on, and the bytes it was read from while
// it is unchanged, so that saving an icon keeps all of its sizes.
struct TImageData {
  std::vector<QImage> Frames;
  QSize Pending{0, 0};  // the size asked of a bitmap while one side is still 0
  QByteArray Original;
  QByteArray OriginalFormat;
  // The main image: 32 x 32 if there is one, else the largest; null when empty.
  QImage Main() const;
  // The image that suits drawing at that size best: the smallest at least as large,
  // else the largest.
  QImage Best(QSize size) const;
};

// The private side of a graphic: its images.
class TGraphicPrivate {
 public:
  explicit TGraphicPrivate(TGraphic& graphic) : Q_(graphic) {}
  TGraphicPrivate(const TGraphicPrivate&) = delete;
  TGraphicPrivate& operator=(const TGraphicPrivate&) = delete;
  static TGraphicPrivate& Of(const TGraphic* graphic) { return *graphic->D_; }

  TImageData Images;

  // After the pixels were changed in place: forgets the bytes read and tells OnChange.
  void Modified();
  // Replaces the image (one frame) and tells the graphic's OnChange.
  void SetImage(const QImage& image);
  // Draws the graphic scaled into r (a canvas draws graphics through this).
  void Draw(TCanvas* canvas, const TRect& r) { Q_.Draw(canvas, r); }

 private:
  TGraphic& Q_;
};

// The graphic's main image, null for none or an empty graphic.
inline QImage GraphicImage(const TGraphic* graphic) {
  return graphic ? TGraphicPrivate::Of(graphic).Images.Main() : QImage();
}
// The image of the graphic that suits drawing at that size.
inline QImage GraphicImage(const TGraphic* graphic, QSize size) {
  return graphic ? TGraphicPrivate::Of(graphic).Images.Best(size) : QImage();
}
// Every size of the graphic, for a window icon.
QIcon ToQIcon(const TGraphic* graphic);
inline void SetGraphicImage(TGraphic& graphic, const QImage& image) {
  TGraphicPrivate::Of(&graphic).SetImage(image);
}

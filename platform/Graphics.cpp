// Graphics: colours and their names, and (below) fonts, canvases and pictures.
//
// Sections: Colours | Fonts | Pens and brushes | Canvas | Graphics | Pictures

#include "platform/Graphics.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPaintEngine>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

// ---- Colours -------------------------------------------------------------------------

DEFINE_INTEGER_TYPEINFO(TColor, INT32_MIN, INT32_MAX)

namespace {

struct TColorName {
  TColor Value;
  const char* Name;
};

// The one colour-name table: conversions, pick lists and the form reader all use it.
constexpr TColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
};
static_assert(std::size(kColorNames) == 16 + 25 + 1, "16 fixed, 25 system colours and clNone");

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The classic desktop scheme, indexed by system colour index (clScrollBar is 0).
constexpr std::array<int32_t, 25> kSystemColors = {
    Rgb(192, 192, 192),  // clScrollBar
    Rgb(0, 128, 128),    // clBackground
    Rgb(0, 0, 128),      // clActiveCaption
    Rgb(128, 128, 128),  // clInactiveCaption
    Rgb(192, 192, 192),  // clMenu
    Rgb(255, 255, 255),  // clWindow
    Rgb(0, 0, 0),        // clWindowFrame
    Rgb(0, 0, 0),        // clMenuText
    Rgb(0, 0, 0),        // clWindowText
    Rgb(255, 255, 255),  // clCaptionText
    Rgb(192, 192, 192),  // clActiveBorder
    Rgb(192, 192, 192),  // clInactiveBorder
    Rgb(128, 128, 128),  // clAppWorkSpace
    Rgb(0, 0, 128),      // clHighlight
    Rgb(255, 255, 255),  // clHighlightText
    Rgb(192, 192, 192),  // clBtnFace
    Rgb(128, 128, 128),  // clBtnShadow
    Rgb(128, 128, 128),  // clGrayText
    Rgb(0, 0, 0),        // clBtnText
    Rgb(192, 192, 192),  // clInactiveCaptionText
    Rgb(255, 255, 255),  // clBtnHighlight
    Rgb(0, 0, 0),        // cl3DDkShadow
    Rgb(223, 223, 223),  // cl3DLight
    Rgb(0, 0, 0),        // clInfoText
    Rgb(255, 255, 225),  // clInfoBk
};
static_assert(static_cast<size_t>(clInfoBk - clScrollBar + 1) == kSystemColors.size(),
              "one value per system colour");

}  // namespace

bool ColorToIdent(int32_t color, String& ident) {
  for (const auto& entry : kColorNames) {
    if (entry.Value == color) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(const String& ident, int32_t& color) {
  for (const auto& entry : kColorNames) {
    if (SameText(ident, entry.Name)) {
      color = entry.Value;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor color) {
  String name;
  if (ColorToIdent(color, name)) return name;
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto bits = static_cast<uint32_t>(color);
  String r = "$";
  for (int shift = 28; shift >= 0; shift -= 4) r += kHex[(bits >> shift) & 0xF];
  return r;
}

TColor StringToColor(const String& s) {
  int32_t color = 0;
  if (!IdentToColor(s, color)) color = StrToInt(s);
  return static_cast<TColor>(color);
}

void GetColorValues(const TGetStrProc& proc) {
  for (const auto& entry : kColorNames) proc(entry.Name);
}

// System indices outside the table paint black, as an unknown system colour does.
TColor ColorToRGB(TColor color) {
  if (color == clDefault) return ColorToRGB(clWindow);
  if (color == clNone) return clWhite;
  if (color < 0) {
    const size_t index = static_cast<uint32_t>(color) & 0xFF;
    return static_cast<TColor>(index < kSystemColors.size() ? kSystemColors[index] : 0);
  }
  return color;
}

// ---- Fonts ---------------------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TFontStyle, fsStrikeOut, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
DEFINE_SET_TYPEINFO(TFontStyles)
DEFINE_ENUM_TYPEINFO(TFontPitch, fpFixed, "fpDefault", "fpVariable", "fpFixed")
DEFINE_INTEGER_TYPEINFO(TFontCharset, 0, 255)

namespace {

struct TCharsetName {
  TFontCharset Value;
  const char* Name;
};
constexpr TCharsetName kCharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},         {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},     {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"}, {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},     {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},       {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},     {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},     {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},         {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

}  // namespace

bool CharsetToIdent(int32_t charset, String& ident) {
  for (const auto& entry : kCharsetNames) {
    if (entry.Value == charset) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToCharset(const String& ident, int32_t& charset) {
  for (const auto& entry : kCharsetNames) {
    if (SameText(ident, entry.Name)) {
      charset = entry.Value;
      return true;
    }
  }
  return false;
}

// Form descriptions write "Font.Charset = DEFAULT_CHARSET" and "Color = clBtnFace".
[[maybe_unused]] static const bool CharsetIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TFontCharset>(), &IdentToCharset);
[[maybe_unused]] static const bool ColorIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TColor>(), &IdentToColor);

PUBLISH(TFont) {
  c.Property("Charset", &TFont::Charset, &TFont::SetCharset);
  c.Property("Color", &TFont::Color, &TFont::SetColor);
  c.Property("Height", &TFont::Height, &TFont::SetHeight);
  c.Property<TFontName>("Name", &TFont::Name, &TFont::SetName);
  c.Property("Pitch", &TFont::Pitch, &TFont::SetPitch);
  c.Property("Size", &TFont::Size, &TFont::SetSize);
  c.Property("Style", &TFont::Style, &TFont::SetStyle);
}

namespace {

// a * b / c rounded half away from zero (c > 0), kept inside the 32-bit range.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  const int64_t product = int64_t{a} * b;
  const int64_t magnitude = ((product < 0 ? -product : product) + c / 2) / c;
  const int64_t r = product < 0 ? -magnitude : magnitude;
  return static_cast<int32_t>(std::clamp<int64_t>(r, -INT32_MAX, INT32_MAX));
}

template <class T>
bool Store(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::SetName(const String& name) {
  if (Store(Name_, name)) Changed();
}
void TFont::SetHeight(int32_t height) {
  if (Store(Height_, height)) Changed();
}
int32_t TFont::Size() const { return -MulDiv(Height_, 72, PixelsPerInch); }
void TFont::SetSize(int32_t size) { SetHeight(-MulDiv(size, PixelsPerInch, 72)); }
void TFont::SetStyle(TFontStyles style) {
  if (Store(Style_, style)) Changed();
}
void TFont::SetColor(TColor color) {
  if (Store(Color_, color)) Changed();
}
void TFont::SetCharset(TFontCharset charset) {
  if (Store(Charset_, charset)) Changed();
}
void TFont::SetPitch(TFontPitch pitch) {
  if (Store(Pitch_, pitch)) Changed();
}

void TFont::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TFont*>(source)) {
    bool changed = Store(Name_, other->Name_);
    changed |= Store(Height_, other->Height_);
    changed |= Store(Style_, other->Style_);
    changed |= Store(Color_, other->Color_);
    changed |= Store(Charset_, other->Charset_);
    changed |= Store(Pitch_, other->Pitch_);
    if (changed) Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TFont::Equals(const TFont& other) const {
  return Name_ == other.Name_ && Height_ == other.Height_ && Style_ == other.Style_ &&
         Color_ == other.Color_ && Charset_ == other.Charset_ && Pitch_ == other.Pitch_;
}

namespace {

// The installed families, read once the application object exists.
struct TFamilies {
  bool Ready = false;
  QHash<QString, QString> ByKey;  // folded name -> family
  QStringList Sorted;
  QString Sans, Serif, Mono;
};

QString FirstInstalled(const TFamilies& t, std::initializer_list<const char*> names,
                       QFont::StyleHint hint) {
  for (const char* name : names) {
    auto it = t.ByKey.find(QString::fromLatin1(name).toCaseFolded());
    if (it != t.ByKey.end()) return *it;
  }
  QFont probe;
  probe.setStyleHint(hint);
  probe.setFamilies({});
  return QFontInfo(probe).family();
}

const TFamilies& Families() {
  static TFamilies t;
  if (t.Ready || !QGuiApplication::instance()) return t;
  for (QString family : QFontDatabase::families()) {
    // Families offered by several foundries come as "Name [Foundry]".
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    if (bracket > 0) family.truncate(bracket);
    const QString key = family.toCaseFolded();
    if (t.ByKey.contains(key)) continue;
    t.ByKey.insert(key, family);
    t.Sorted << family;
  }
  t.Sorted.sort(Qt::CaseInsensitive);
  t.Sans = FirstInstalled(
      t, {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans", "Arial", "Helvetica"},
      QFont::SansSerif);
  t.Serif = FirstInstalled(
      t, {"DejaVu Serif", "Liberation Serif", "Noto Serif", "FreeSerif", "Times New Roman"},
      QFont::Serif);
  t.Mono = FirstInstalled(
      t, {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "FreeMono", "Courier New"},
      QFont::Monospace);
  t.Ready = true;
  return t;
}

bool OneOf(const String& face, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return SameText(face, n); });
}

constexpr const char* kDefaultFace = "MS Sans Serif";
// Sizes beyond this only cost time and memory; no screen shows them whole.
constexpr int kMaxPixelSize = 2048;

}  // namespace

QString FontFamilyFor(const String& face, TFontPitch pitch) {
  const TFamilies& t = Families();
  if (!t.Ready) return QString::fromStdString(face);
  if (!SameText(face, kDefaultFace)) {
    auto it = t.ByKey.find(QString::fromStdString(face).toCaseFolded());
    if (it != t.ByKey.end()) return *it;
    if (pitch == fpFixed || OneOf(face, {"Courier New", "Courier", "Fixedsys", "Terminal",
                                         "Lucida Console", "Consolas", "Monaco"}))
      return t.Mono;
    if (OneOf(face, {"Times New Roman", "Times", "MS Serif", "Georgia", "Book Antiqua", "Garamond",
                     "Century Schoolbook"}))
      return t.Serif;
  }
  return t.Sans;
}

QStringList InstalledFontFamilies() { return Families().Sorted; }

bool FontFaceExists(const String& face) {
  return SameText(Trim(face), kDefaultFace) ||
         Families().ByKey.contains(QString::fromStdString(Trim(face)).toCaseFolded());
}

QFont ToQFont(const TFont& font) {
  QFont f;
  f.setFamilies({FontFamilyFor(font.Name(), font.Pitch())});
  const int64_t height = font.Height();
  f.setPixelSize(height == 0 ? 11
                             : static_cast<int>(std::min<int64_t>(height < 0 ? -height : height,
                                                                  kMaxPixelSize)));
  const TFontStyles style = font.Style();
  f.setWeight(style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
  f.setItalic(style.Contains(fsItalic));
  f.setUnderline(style.Contains(fsUnderline));
  f.setStrikeOut(style.Contains(fsStrikeOut));
  if (font.Pitch() == fpFixed) f.setFixedPitch(true);
  return f;
}

void AssignQFont(TFont& font, const QFont& qfont) {
  TFont chosen;
  chosen.Assign(&font);
  const QString family = qfont.families().value(0, qfont.family());
  if (FontFamilyFor(font.Name(), font.Pitch()).compare(family, Qt::CaseInsensitive) != 0)
    chosen.SetName(family.toStdString());
  int pixels = qfont.pixelSize();
  if (pixels <= 0) pixels = static_cast<int>(qfont.pointSizeF() * TFont::PixelsPerInch / 72 + 0.5);
  chosen.SetHeight(-pixels);
  TFontStyles style;
  if (qfont.weight() >= QFont::DemiBold) style.Include(fsBold);
  if (qfont.italic()) style.Include(fsItalic);
  if (qfont.underline()) style.Include(fsUnderline);
  if (qfont.strikeOut()) style.Include(fsStrikeOut);
  chosen.SetStyle(style);
  font.Assign(&chosen);
}

QColor ToQColor(TColor color) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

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
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  static_assert(std::size(kStyles) == bsDiagCross + 1);
  return QBrush(ToQColor(brush.Color()), kStyles[brush.Style()]);
}

// A rectangle from its corners in either order; right and bottom excluded.
QRect Normalized(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

QRect QRectOf(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

struct TCanvas::Impl {
  QPainter* Bound = nullptr;
  TBitmap* Bitmap = nullptr;

  // Runs draw on the surface with a painter in a fresh state, then tells the canvas (and
  // its bitmap) of the change. A bitmap without pixels takes no drawing.
  template <class F>
  void Paint(TCanvas& canvas, F&& draw) {
    if (Bound) {
      struct Saved {
        QPainter* P;
        explicit Saved(QPainter* p) : P(p) {
          P->save();
          // Shapes are pixel-exact whatever the widget's painter was set up for.
          P->setRenderHint(QPainter::Antialiasing, false);
        }
        ~Saved() { P->restore(); }
      } saved(Bound);
      draw(*Bound);
    } else if (Bitmap) {
      TImageData& data = TGraphicAccess::MutableData(*Bitmap);
      if (data.Frames.empty() || data.Frames[0].isNull()) return;
      {
        QPainter p(&data.Frames[0]);
        draw(p);
      }
      canvas.Changed();
      TGraphicAccess::Modified(*Bitmap);
      return;
    } else {
      throw EInvalidOperation("Canvas does not allow drawing");
    }
    canvas.Changed();
  }

  // The image and the position in it that canvas point (x, y) stands for, if readable.
  const QImage* Surface(int x, int y, QPoint& at) const {
    if (Bound) {
      QPaintEngine* engine = Bound->paintEngine();
      QPaintDevice* device = engine ? engine->paintDevice() : Bound->device();
      if (!device || device->devType() != QInternal::Image) return nullptr;
      at = Bound->deviceTransform().map(QPoint(x, y));
      return static_cast<const QImage*>(device);
    }
    if (Bitmap) {
      const TImageData& data = TGraphicAccess::Data(*Bitmap);
      if (data.Frames.empty()) return nullptr;
      at = QPoint(x, y);
      return &data.Frames[0];
    }
    return nullptr;
  }
};

QPainter* TCanvasAccess::Painter(const TCanvas& canvas) { return canvas.D_->Bound; }
void TCanvasAccess::SetPainter(TCanvas& canvas, QPainter* painter) { canvas.D_->Bound = painter; }

TCanvas::TCanvas()
    : Font_(std::make_unique<TFont>()),
      Pen_(std::make_unique<TPen>()),
      Brush_(std::make_unique<TBrush>()),
      D_(std::make_unique<Impl>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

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
  return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void TCanvas::FillRect(const TRect& r) {
  D_->Paint(*this, [&](QPainter& p) {
    if (r.Width() > 0 && r.Height() > 0) p.fillRect(QRectOf(r), ToQBrush(*Brush_));
  });
}

void TCanvas::FrameRect(const TRect& r) {
  D_->Paint(*this, [&](QPainter& p) {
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
  D_->Paint(*this, [&](QPainter& p) {
    const QRect r = Normalized(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    if (Brush_->Style() != bsClear) p.fillRect(r, ToQBrush(*Brush_));
    const QPen pen = ToQPen(*Pen_);
    if (pen.style() == Qt::NoPen) return;
    if (pen.style() == Qt::SolidLine) {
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
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  D_->Paint(*this, [&](QPainter& p) {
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
  PenPos_ = {x, y};
  D_->Paint(*this, [&](QPainter& p) {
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
  D_->Paint(*this, [&](QPainter& p) {
    if (Brush_->Style() != bsClear)
      p.fillRect(QRect(x, y, width, fm.height()), ToQColor(Brush_->Color()));
    p.setFont(font);
    p.setPen(ToQColor(Font_->Color()));
    p.drawText(QPoint(x, y + fm.ascent()), s);
  });
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
  const QFont font = ToQFont(*Font_);
  const QFontMetrics fm(font);
  D_->Paint(*this, [&](QPainter& p) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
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
  if (!graphic || graphic->Empty()) return;
  graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  graphic->Draw(this, r);
}

TColor TCanvas::Pixels(int x, int y) const {
  QPoint at;
  const QImage* image = D_->Surface(x, y, at);
  if (!image || !image->valid(at)) return clNone;
  return FromQColor(image->pixelColor(at));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  D_->Paint(*this, [&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), ToQColor(color)); });
}

// ---- Graphics ------------------------------------------------------------------------

namespace {

// Icons list their sizes in a 16-bit count; no real icon has more than a few dozen.
constexpr int kMaxFrames = 64;
// Bytes kept for saving an unchanged graphic as it was read.
constexpr qint64 kMaxOriginal = 16 * 1024 * 1024;

QImage Drawable(const QImage& image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// Reads the images of device in format (any readable format when empty); false when the
// device holds no image of that format.
bool ReadFrames(QIODevice& device, const char* format, std::vector<QImage>& frames,
                QByteArray& readFormat) {
  QImageReader reader(&device, format);
  if (*format) reader.setAutoDetectImageFormat(false);
  if (!reader.canRead()) return false;
  readFormat = reader.format();
  const bool sizes = readFormat == "ico" || readFormat == "cur";
  const int count = sizes ? std::clamp(reader.imageCount(), 1, kMaxFrames) : 1;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
      if (i == 0) return false;
      break;
    }
    frames.push_back(Drawable(image));
  }
  return true;
}

QByteArray ToQBytes(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

std::vector<uint8_t> FromQBytes(const QByteArray& bytes) {
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

QImage TImageData::Main() const {
  if (Frames.empty()) return QImage();
  const QImage* best = &Frames[0];
  for (const QImage& f : Frames) {
    if (f.size() == QSize(32, 32)) return f;
    if (f.width() * f.height() > best->width() * best->height()) best = &f;
  }
  return *best;
}

QImage TImageData::Best(QSize size) const {
  const QImage* best = nullptr;
  for (const QImage& f : Frames) {
    if (f.width() < size.width() || f.height() < size.height()) continue;
    if (!best || f.width() * f.height() < best->width() * best->height()) best = &f;
  }
  if (best) return *best;
  const QImage* largest = nullptr;
  for (const QImage& f : Frames)
    if (!largest || f.width() * f.height() > largest->width() * largest->height()) largest = &f;
  return largest ? *largest : QImage();
}

const TImageData& TGraphicAccess::Data(const TGraphic& graphic) { return *graphic.Data_; }
TImageData& TGraphicAccess::MutableData(TGraphic& graphic) { return *graphic.Data_; }
void TGraphicAccess::Modified(TGraphic& graphic) {
  graphic.Data_->Original.clear();
  graphic.Changed();
}
void TGraphicAccess::SetImage(TGraphic& graphic, const QImage& image) {
  TImageData& data = *graphic.Data_;
  data = TImageData{};
  if (!image.isNull()) data.Frames.push_back(Drawable(image));
  graphic.Changed();
}

QIcon ToQIcon(const TGraphic* graphic) {
  QIcon icon;
  if (graphic)
    for (const QImage& f : TGraphicAccess::Data(*graphic).Frames)
      icon.addPixmap(QPixmap::fromImage(f));
  return icon;
}

PUBLISH(TGraphic) {}

TGraphic::TGraphic() : Data_(std::make_unique<TImageData>()) {}
TGraphic::~TGraphic() = default;

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

bool TGraphic::Empty() const { return Width() <= 0 || Height() <= 0; }

int TGraphic::Width() const {
  return Data_->Frames.empty() ? Data_->Pending.width() : Data_->Main().width();
}
int TGraphic::Height() const {
  return Data_->Frames.empty() ? Data_->Pending.height() : Data_->Main().height();
}

void TGraphic::SetWidth(int width) { Resize(width, Height()); }
void TGraphic::SetHeight(int height) { Resize(Width(), height); }

void TGraphic::Resize(int width, int height) {
  if (!Resizable()) throw EInvalidGraphicOperation("Cannot change the size of an icon");
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  const QImage old = Data_->Main();
  TImageData resized;
  if (width > 0 && height > 0) {
    QImage image(
        width, height,
        old.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!old.isNull()) {
      QPainter p(&image);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, old);
    }
    resized.Frames.push_back(image);
  } else {
    resized.Pending = QSize(width, height);
  }
  *Data_ = std::move(resized);
  Changed();
}

void TGraphic::SetTransparent(bool on) {
  if (Store(Transparent_, on)) Changed();
}

void TGraphic::Load(const std::vector<uint8_t>& bytes, const String& fileName, bool anyFormat) {
  TImageData data;
  if (!bytes.empty()) {
    QByteArray raw = ToQBytes(bytes);
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadFrames(buffer, anyFormat ? "" : FileFormat(), data.Frames, data.OriginalFormat)) {
      if (fileName.empty()) throw EInvalidGraphic(InvalidMessage());
      throw EInvalidGraphic(
          Format("%s: \"%s\" is not %s", {InvalidMessage(), fileName, FileKind()}));
    }
    if (raw.size() <= kMaxOriginal) data.Original = raw;
  }
  *Data_ = std::move(data);
  Changed();
}

void TGraphic::LoadFromFile(const String& fileName) {
  QFile file(QString::fromStdString(fileName));
  if (!file.exists())
    throw EInvalidGraphic(Format("Cannot open file \"%s\": there is no such file", {fileName}));
  if (!file.open(QIODevice::ReadOnly))
    throw EInvalidGraphic(
        Format("Cannot open file \"%s\": %s", {fileName, file.errorString().toStdString()}));
  // Read through the file rather than from a copy in memory: a large file costs only its
  // image, and the bytes are kept only when small.
  TImageData data;
  if (file.size() > 0) {
    if (!ReadFrames(file, FileFormat(), data.Frames, data.OriginalFormat))
      throw EInvalidGraphic(
          Format("%s: \"%s\" is not %s", {InvalidMessage(), fileName, FileKind()}));
    if (file.size() <= kMaxOriginal && file.seek(0)) data.Original = file.readAll();
  }
  *Data_ = std::move(data);
  Changed();
}

void TGraphic::LoadFromBytes(const std::vector<uint8_t>& bytes) { Load(bytes, "", false); }

std::vector<uint8_t> TGraphic::SaveToBytes() const {
  if (Empty()) return {};
  const QByteArray format = *FileFormat() ? QByteArray(FileFormat()) : QByteArray("png");
  if (!Data_->Original.isEmpty() && Data_->OriginalFormat == format)
    return FromQBytes(Data_->Original);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(Data_->Main()))
    throw EInvalidGraphic(
        Format("Cannot write the %s image: %s",
               {format.toUpper().toStdString(), writer.errorString().toStdString()}));
  return FromQBytes(out);
}

void TGraphic::SaveToFile(const String& fileName) const {
  const std::vector<uint8_t> bytes = SaveToBytes();
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()))
    throw EInvalidGraphic(
        Format("Cannot create file \"%s\": %s", {fileName, file.errorString().toStdString()}));
}

void TGraphic::ReadData(const std::vector<uint8_t>& data) {
  try {
    Load(data, "", true);
  } catch (const EInvalidGraphic&) {
    // Descriptions put a 4-byte little-endian length before a bitmap's file.
    if (data.size() < 4) throw;
    const uint32_t length = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t{data[3]} << 24);
    if (length != data.size() - 4) throw;
    Load(std::vector<uint8_t>(data.begin() + 4, data.end()), "", true);
  }
}

void TGraphic::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* picture = dynamic_cast<TPicture*>(source)) {
    if (picture->Graphic() == this) return;
    source = picture->Graphic();
    if (!source) {
      *Data_ = TImageData{};
      Changed();
      return;
    }
  }
  if (!source) {
    *Data_ = TImageData{};
    Changed();
    return;
  }
  if (auto* other = dynamic_cast<TGraphic*>(source)) {
    *Data_ = *other->Data_;
    Transparent_ = other->Transparent_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TGraphic::Equals(const TGraphic& other) const {
  if (Width() != other.Width() || Height() != other.Height()) return false;
  return Data_->Main().convertToFormat(QImage::Format_ARGB32) ==
         other.Data_->Main().convertToFormat(QImage::Format_ARGB32);
}

void TGraphic::Draw(TCanvas* canvas, const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  QImage image = Data_->Best(QSize(r.Width(), r.Height()));
  if (image.isNull()) return;
  if (Transparent() && !image.hasAlphaChannel()) {
    // The bottom-left pixel's colour is see-through.
    const QRgb key = image.pixel(0, image.height() - 1);
    const QImage mask = image.createMaskFromColor(key, Qt::MaskOutColor);
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
  }
  canvas->D_->Paint(*canvas, [&](QPainter& p) { p.drawImage(QRectOf(r), image); });
}

PUBLISH(TBitmap) {}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
  if (!Canvas_) {
    Canvas_ = std::make_unique<TCanvas>();
    Canvas_->D_->Bitmap = this;
  }
  return Canvas_.get();
}

TColor TBitmap::TransparentColor() const {
  const QImage image = TGraphicAccess::Data(*this).Main();
  if (image.isNull()) return clNone;
  return FromQColor(image.pixelColor(0, image.height() - 1));
}

void TBitmap::SetSize(int width, int height) { Resize(width, height); }

PUBLISH(TIcon) {}
PUBLISH(TPortableImage) {}

// ---- Pictures ------------------------------------------------------------------------

PUBLISH(TPicture) {}

namespace {

struct TFileFormat {
  String Extension;  // lower case, no dot
  String Description;
  TClass GraphicClass;
};

std::vector<TFileFormat>& FileFormats() {
  static std::vector<TFileFormat> formats = {
      {"bmp", "Bitmaps", TBitmap::StaticClass()},
      {"ico", "Icons", TIcon::StaticClass()},
      {"png", "Portable Network Graphics", TPortableImage::StaticClass()},
      {"jpg", "JPEG Image File", TPortableImage::StaticClass()},
      {"jpeg", "JPEG Image File", TPortableImage::StaticClass()},
      {"gif", "GIF Image", TPortableImage::StaticClass()},
  };
  return formats;
}

// What Qt's image readers on this machine call a format they read: its extension.
String ReaderFormatDescription(const String& ext) {
  static const std::pair<const char*, const char*> known[] = {
      {"cur", "Cursors"},
      {"icns", "Apple Icon Image"},
      {"mng", "Multiple-image Network Graphics"},
      {"pbm", "Portable Bitmap"},
      {"pgm", "Portable Graymap"},
      {"ppm", "Portable Pixmap"},
      {"svg", "Scalable Vector Graphics"},
      {"svgz", "Compressed Scalable Vector Graphics"},
      {"tga", "Targa Image"},
      {"tif", "TIFF Image"},
      {"tiff", "TIFF Image"},
      {"wbmp", "Wireless Bitmap"},
      {"webp", "WebP Image"},
      {"xbm", "X11 Bitmap"},
      {"xpm", "X11 Pixmap"},
  };
  for (const auto& [name, description] : known)
    if (ext == name) return description;
  return UpperCase(ext) + " Image";
}

// Every format that the image readers (plugins included) read is offered as well, after
// the registered ones. Asked once the Qt application exists: the plugins are found then.
void AddReaderFormats() {
  static bool added = false;
  if (added || !QCoreApplication::instance()) return;
  added = true;
  for (const QByteArray& name : QImageReader::supportedImageFormats()) {
    const String ext = LowerCase(name.toStdString());
    const bool known = std::any_of(FileFormats().begin(), FileFormats().end(),
                                   [&](const TFileFormat& f) { return f.Extension == ext; });
    if (!known)
      FileFormats().push_back({ext, ReaderFormatDescription(ext), TPortableImage::StaticClass()});
  }
}

const TFileFormat* FindFormat(const String& extension) {
  AddReaderFormats();
  for (const TFileFormat& f : FileFormats())
    if (SameText(f.Extension, extension)) return &f;
  return nullptr;
}

std::unique_ptr<TGraphic> NewGraphic(TClass cls) {
  std::unique_ptr<TObject> obj(cls->Create(nullptr));
  auto* graphic = dynamic_cast<TGraphic*>(obj.get());
  if (!graphic) throw EInvalidGraphic(Format("%s is not a graphic class", {cls->ClassName()}));
  obj.release();
  return std::unique_ptr<TGraphic>(graphic);
}

std::vector<const TFileFormat*> FormatsOf(TClass graphicClass) {
  AddReaderFormats();
  std::vector<const TFileFormat*> found;
  for (const TFileFormat& f : FileFormats())
    if (!graphicClass || f.GraphicClass->InheritsFrom(graphicClass)) found.push_back(&f);
  return found;
}

}  // namespace

void TPicture::RegisterFileFormat(const String& extension, const String& description,
                                  TClass graphicClass) {
  const String ext =
      LowerCase(!extension.empty() && extension[0] == '.' ? extension.substr(1) : extension);
  if (ext.empty()) throw EInvalidOperation("A picture file format needs an extension");
  if (!graphicClass || !graphicClass->InheritsFrom(TGraphic::StaticClass()) ||
      !graphicClass->Creatable())
    throw EInvalidOperation(Format("%s is not a graphic class that can be created",
                                   {graphicClass ? graphicClass->ClassName() : "nil"}));
  for (TFileFormat& f : FileFormats()) {
    if (f.Extension == ext) {
      f.Description = description;
      f.GraphicClass = graphicClass;
      return;
    }
  }
  FileFormats().push_back({ext, description, graphicClass});
}

String GraphicFileMask(TClass graphicClass) {
  String mask;
  for (const TFileFormat* f : FormatsOf(graphicClass)) {
    if (!mask.empty()) mask += ';';
    mask += "*." + f->Extension;
  }
  return mask;
}

String GraphicFilter(TClass graphicClass) {
  const String mask = GraphicFileMask(graphicClass);
  if (mask.empty()) return "";
  String filter = "All (" + mask + ")|" + mask;
  for (const TFileFormat* f : FormatsOf(graphicClass))
    filter += "|" + f->Description + " (*." + f->Extension + ")|*." + f->Extension;
  return filter;
}

String GraphicExtension(TClass graphicClass) {
  for (const TFileFormat& f : FileFormats())
    if (f.GraphicClass == graphicClass) return f.Extension;
  return "";
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  Graphic_ = std::move(graphic);
  if (Graphic_) Graphic_->OnChange = TNotifyEvent([this](TObject*) { Changed(); }, this);
  Changed();
}

void TPicture::SetGraphic(TGraphic* graphic) {
  if (graphic && graphic == Graphic_.get()) return;
  if (!graphic) {
    Hold(nullptr);
    return;
  }
  std::unique_ptr<TGraphic> copy = NewGraphic(graphic->ClassType());
  copy->Assign(graphic);
  Hold(std::move(copy));
}

template <class T>
T* TPicture::Force() {
  if (!Graphic_ || !Graphic_->Is<T>()) Hold(std::make_unique<T>());
  return static_cast<T*>(Graphic_.get());
}

TBitmap* TPicture::Bitmap() { return Force<TBitmap>(); }
TIcon* TPicture::Icon() { return Force<TIcon>(); }

int TPicture::Width() const { return Graphic_ ? Graphic_->Width() : 0; }
int TPicture::Height() const { return Graphic_ ? Graphic_->Height() : 0; }

void TPicture::LoadFromFile(const String& fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  const size_t dot = fileName.find_last_of('.');
  const String ext = dot == String::npos || (slash != String::npos && dot < slash)
                         ? String()
                         : fileName.substr(dot + 1);
  const TFileFormat* format = FindFormat(ext);
  if (!format) throw EInvalidGraphic(Format("Unknown picture file extension (.%s)", {ext}));
  std::unique_ptr<TGraphic> graphic = NewGraphic(format->GraphicClass);
  graphic->LoadFromFile(fileName);
  Hold(std::move(graphic));
}

void TPicture::SaveToFile(const String& fileName) const {
  if (Graphic_) Graphic_->SaveToFile(fileName);
}

void TPicture::ReadData(const std::vector<uint8_t>& data) {
  if (data.empty()) {
    Hold(nullptr);
    return;
  }
  // A graphic class name first, as descriptions write it.
  const size_t length = data[0];
  if (length > 0 && length < data.size()) {
    const String name(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(length));
    TClass cls = IsValidIdent(name) ? FindClass(name) : nullptr;
    if (cls && cls->InheritsFrom(TGraphic::StaticClass()) && cls->Creatable()) {
      std::unique_ptr<TGraphic> graphic = NewGraphic(cls);
      graphic->ReadData(
          std::vector<uint8_t>(data.begin() + 1 + static_cast<std::ptrdiff_t>(length), data.end()));
      Hold(std::move(graphic));
      return;
    }
  }
  // A bare image: its content says which kind of graphic holds it.
  QByteArray raw = ToQBytes(data);
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  std::unique_ptr<TGraphic> graphic;
  if (format == "ico" || format == "cur")
    graphic = std::make_unique<TIcon>();
  else if (format == "bmp")
    graphic = std::make_unique<TBitmap>();
  else
    graphic = std::make_unique<TPortableImage>();
  graphic->ReadData(data);
  Hold(std::move(graphic));
}

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    Hold(nullptr);
    return;
  }
  if (auto* other = dynamic_cast<TPicture*>(source)) {
    if (other != this) SetGraphic(other->Graphic());
    return;
  }
  if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
    SetGraphic(graphic);
    return;
  }
  TPersistent::Assign(source);
}

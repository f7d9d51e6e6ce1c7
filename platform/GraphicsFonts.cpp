// Graphics: fonts, their character sets, and the installed families that paint them.

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

// Holds a font's six attributes, tells its listener when one of them really changes, and turns
// them into a Qt font to paint with. Setters write through Store and call Changed on a difference;
// Size is not a field but a view of Height_. ToQFont asks FontFamilyFor for an installed family,
// which looks in a table that Families fills once, on first use after the application object
// exists. AssignQFont goes the other way, from a Qt font back to a TFont.
DEFINE_ENUM_TYPEINFO(TFontStyle, fsStrikeOut, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
DEFINE_SET_TYPEINFO(TFontStyles)
DEFINE_ENUM_TYPEINFO(TFontPitch, fpFixed, "fpDefault", "fpVariable", "fpFixed")
DEFINE_INTEGER_TYPEINFO(TFontCharset, 0, 255)

namespace {

constexpr TIdentMapEntry kCharsetNames[] = {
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
  return IntToIdent(charset, ident, kCharsetNames);
}

bool IdentToCharset(const String& ident, int32_t& charset) {
  return IdentToInt(ident, charset, kCharsetNames);
}

// Form descriptions write "Font.Charset = DEFAULT_CHARSET".
[[maybe_unused]] static const bool CharsetIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TFontCharset>(), &IdentToCharset);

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
  // Rounding works on the magnitude so that both signs round alike: 7 * 1 / 2 gives (7 + 1) / 2 =
  // 4, and -7 gives -4.
  const int64_t magnitude = ((product < 0 ? -product : product) + c / 2) / c;
  const int64_t r = product < 0 ? -magnitude : magnitude;
  // The lower bound is -INT32_MAX, not INT32_MIN, because Size and SetSize negate the result and
  // INT32_MIN has no positive counterpart.
  return static_cast<int32_t>(std::clamp<int64_t>(r, -INT32_MAX, INT32_MAX));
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
// Size is the negated height in points, 72 to the inch. At 96 pixels per inch, SetSize(8) stores
// -11 (10.67 rounded), and Size reads 11 * 72 / 96 = 8.25 back as 8. A positive height reads as a
// negative size.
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

// Copies the six attributes but not OnChange, and notifies once at the end however many of them
// differ. A source that is no TFont, null included, goes to the base class.
void TFont::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TFont*>(source)) {
    bool changed = Store(Name_, other->Name_);
    // The |= runs Store for every field; a short-circuiting || would stop copying after the first
    // difference.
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

// The order of names is the order of preference, and the result has the system's own spelling.
// When none is installed, a font with no family and just the style hint lets Qt pick one.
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

// Before the application object exists this returns an empty table with Ready false, and a later
// call tries again. Once filled, the table stays as it is, so fonts installed afterwards do not
// appear.
const TFamilies& Families() {
  static TFamilies t;
  if (t.Ready || !QGuiApplication::instance()) return t;
  for (QString family : QFontDatabase::families()) {
    // Families offered by several foundries come as "Name [Foundry]".
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    if (bracket > 0) family.truncate(bracket);
    const QString key = family.toCaseFolded();
    // After the cut, "Foo [A]" and "Foo [B]" are both "Foo"; the first one seen is kept, so Sorted
    // lists no duplicates.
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
    // Reached for faces that are not installed. A fixed pitch wins over the serif list, so
    // "Georgia" with fpFixed gets the monospace family.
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
  // Widened to 64 bits because negating INT32_MIN would overflow in 32. The sign is dropped: -11
  // and 11 both give 11 pixels, and 5000 is cut to 2048.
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
  // Changes are collected in a copy without a listener, and the last Assign moves them over with
  // at most one notification. Starting from the font's own values keeps colour, charset and pitch.
  TFont chosen;
  chosen.Assign(&font);
  const QString family = qfont.families().value(0, qfont.family());
  if (FontFamilyFor(font.Name(), font.Pitch()).compare(family, Qt::CaseInsensitive) != 0)
    chosen.SetName(family.toStdString());
  int pixels = qfont.pixelSize();
  // A Qt font sized in points reports a pixel size of -1, so pixels come from the points: 10
  // points at 96 pixels per inch give 13.33 + 0.5, cut to 13.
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

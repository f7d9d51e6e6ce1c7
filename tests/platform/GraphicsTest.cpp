// Fonts, canvases, bitmaps, icons and pictures: font attributes and their mapping to the
// installed fonts, exact pixels drawn on a bitmap's canvas and on a bound painter, and
// pictures read from real files and from form descriptions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Graphics.h"
#include "platform/GraphicsQt.h"
#include "platform/Published.h"

// A component with the graphics properties that controls and forms publish, for reading
// form descriptions.
class TGraphicsHolder : public TComponent {
  DECLARE_CLASS(TGraphicsHolder, TComponent)
 public:
  explicit TGraphicsHolder(TComponent* owner) : TComponent(owner) {}
  TFont* Font() const { return Font_.get(); }
  // The setters copy into the object that the holder already owns, so the caller keeps its own
  // object and pointers got from the getters stay valid.
  void SetFont(TFont* font) { Font_->Assign(font); }
  TPicture* Picture() const { return Picture_.get(); }
  void SetPicture(TPicture* picture) { Picture_->Assign(picture); }
  TBitmap* Glyph() const { return Glyph_.get(); }
  void SetGlyph(TBitmap* glyph) { Glyph_->Assign(glyph); }
  TIcon* Icon() const { return Icon_.get(); }
  void SetIcon(TIcon* icon) { Icon_->Assign(icon); }

 private:
  // The four objects are made together with the holder and are not replaced later, so the getters
  // can be used right after construction, before a form description has been read.
  std::unique_ptr<TFont> Font_ = std::make_unique<TFont>();
  std::unique_ptr<TPicture> Picture_ = std::make_unique<TPicture>();
  std::unique_ptr<TBitmap> Glyph_ = std::make_unique<TBitmap>();
  std::unique_ptr<TIcon> Icon_ = std::make_unique<TIcon>();
};

// These names are the ones that a form description uses before the dot, as in "Font.Color" or
// "Glyph.Data". Renaming one here breaks the descriptions in the tests below.
PUBLISH(TGraphicsHolder) {
  c.Property("Font", &TGraphicsHolder::Font, &TGraphicsHolder::SetFont);
  c.Property("Glyph", &TGraphicsHolder::Glyph, &TGraphicsHolder::SetGlyph);
  c.Property("Icon", &TGraphicsHolder::Icon, &TGraphicsHolder::SetIcon);
  c.Property("Picture", &TGraphicsHolder::Picture, &TGraphicsHolder::SetPicture);
}

// A host's own graphic kind: bitmaps under another extension.
class TTestGraphic : public TGraphic {
  DECLARE_CLASS(TTestGraphic, TGraphic)
 public:
  TTestGraphic() = default;

 protected:
  // The content is read as BMP whatever extension the class is registered for, so a copied .bmp
  // file serves as its test file.
  const char* FileFormat() const override { return "bmp"; }
  const char* InvalidMessage() const override { return "Test image is not valid"; }
  const char* FileKind() const override { return "a test file"; }
};

// The class publishes nothing of its own. The entry gives it the class information that goes with
// DECLARE_CLASS.
PUBLISH(TTestGraphic) {}

namespace {

// Runs the action and returns the message of the E it throws, so that a test can compare the text
// in one expression. An exception of another type is not caught here and fails the test that made
// the call.
template <class E, class F>
String ErrorOf(F action) {
  try {
    action();
  } catch (const E& e) {
    return e.Message;
  }
  // A fixed text stands for "nothing was thrown". Tests that don't care about the exact message
  // compare against it with EXPECT_NE, so it must differ from real messages.
  return "(no error)";
}

// Counts the notifications of an OnChange event.
struct ChangeCount {
  int Count = 0;
  TObject* Sender = nullptr;
  void Watch(TNotifyEvent& event) {
    // The assignment takes the place of a handler set earlier. The new handler holds the address
    // of this counter, so the counter must not be moved, and the watched object must not report
    // changes once the counter is gone.
    event = TNotifyEvent([this](TObject* sender) {
      ++Count;
      Sender = sender;
    });
  }
};

// The default format has no alpha channel. Tests that need one, as for icons, pass Format_ARGB32.
QImage Solid(int w, int h, QColor color, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  // A QImage made from a size alone has undefined pixels, so the fill is what makes the content
  // predictable.
  image.fill(color);
  return image;
}

// Encodes in memory, so tests can have valid image data without a file. The format is a Qt format
// name such as "bmp", "png" or "ico".
QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failed write is reported but doesn't stop the test, since ASSERT macros can't be used in a
  // function that returns a value. The caller then gets whatever was written, possibly nothing.
  EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
  return bytes;
}

// Copies the data as unsigned bytes, the form that ReadData takes. A char of -119 becomes 137.
std::vector<uint8_t> Bytes(const QByteArray& b) { return std::vector<uint8_t>(b.begin(), b.end()); }

// Reads four bytes, lowest first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300. The caller must make
// sure that at + 3 is still inside the array.
uint32_t Le32(const QByteArray& b, int at) {
  // The uint8_t casts keep bytes above 127 from being sign-extended over the other bits. The top
  // byte is widened to uint32_t before the shift, because shifting it as an int could run into the
  // sign bit.
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

// One ICO file holding every image given: Qt writes single-image icons, so their
// directory entries are joined and the data offsets moved.
QByteArray MultiIcon(const std::vector<QImage>& images) {
  const int count = static_cast<int>(images.size());
  // The length is given because the text contains zero bytes. Without it the array would end at
  // the first one and be empty.
  QByteArray head("\0\0\1\0", 4), entries, data;
  // The image count follows as two bytes, low byte first, which completes the six-byte header.
  head.append(char(count & 0xFF)).append(char(count >> 8));
  // Image data starts after the header and one 16-byte entry for each image. With three images
  // that is 6 + 16 * 3 = 54.
  uint32_t offset = 6 + 16 * count;
  for (const QImage& image : images) {
    const QByteArray one = Encode(image, "ico");
    // The single entry of a one-image icon comes directly after its six-byte header.
    QByteArray entry = one.mid(6, 16);
    // Within an entry the data size is at byte 8 and the data offset at byte 12, which are bytes
    // 14 and 18 of the file. They cut the image data out of the single icon.
    const QByteArray body = one.mid(Le32(one, 6 + 12), Le32(one, 6 + 8));
    // Just the offset, the last four bytes of the entry, is rewritten, low byte first. Size and
    // dimensions still hold, since the data is copied unchanged.
    for (int i = 0; i < 4; ++i) entry[12 + i] = char((offset >> (8 * i)) & 0xFF);
    entries += entry;
    data += body;
    // The next image starts where this one ends, so the images must be appended in the same order
    // as their entries.
    offset += body.size();
  }
  return head + entries + data;
}

// A white bitmap to draw on.
std::unique_ptr<TBitmap> WhiteBitmap(int w, int h) {
  auto bitmap = std::make_unique<TBitmap>();
  // The area gained by sizing comes out white, so no fill is needed. The tests count on this when
  // they take white to mean "not painted".
  bitmap->SetSize(w, h);
  return bitmap;
}

// The pixels of a canvas that have the colour.
std::vector<TPoint> PixelsOf(const TCanvas& canvas, int w, int h, TColor color) {
  // Collects row by row, from the top left. The comparison is exact, so blended edge pixels don't
  // count. A system colour must be turned into its RGB value first, because that is what Pixels
  // returns.
  std::vector<TPoint> found;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (canvas.Pixels(x, y) == color) found.push_back({x, y});
  return found;
}

// ---- Fonts ---------------------------------------------------------------------------

TEST(Font, DefaultsAreTheClassicDialogFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  // A negative height is the character height in pixels. Size 8 gives 8 * 96 / 72 = 10.67, rounded
  // to 11.
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clBlack);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Charset(), 1);
  EXPECT_EQ(font.Pitch(), fpDefault);
  EXPECT_TRUE(font.Style().Empty());
}

TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch) {
  struct Case {
    // Both tables keep this order, so in the second one the input is the second number and the
    // expected result the first.
    int32_t Height, Size;
  };
  // Height -> Size, rounded half away from zero.
  for (const Case& c : {Case{-11, 8}, Case{-9, 7}, Case{-12, 9}, Case{-13, 10}, Case{-15, 11},
                        Case{-16, 12}, Case{0, 0}, Case{16, -12}, Case{-1, 1}}) {
    // Each case starts from a new font, so a setter that did nothing would show up instead of
    // passing on the value of the case before.
    TFont font;
    font.SetHeight(c.Height);
    // The size is the negated height * 72 / 96. Height -9 gives 6.75, so 7, and -15 gives 11.25,
    // so 11. A positive height gives a negative size: 16 becomes -12.
    EXPECT_EQ(font.Size(), c.Size) << "Height " << c.Height;
  }
  // Size -> Height.
  for (const Case& c : {Case{-11, 8}, Case{-9, 7}, Case{-12, 9}, Case{-13, 10}, Case{-16, 12},
                        Case{-32, 24}, Case{0, 0}, Case{3, -2}}) {
    TFont font;
    font.SetSize(c.Size);
    // The way back multiplies by 96 / 72. Size 7 gives 9.33, so height -9, and size -2 gives 2.67,
    // so height 3.
    EXPECT_EQ(font.Height(), c.Height) << "Size " << c.Size;
  }
}

TEST(Font, ExtremeSizesStayInRange) {
  TFont font;
  font.SetSize(INT32_MAX);
  // The exact height would be about -2863311531, which doesn't fit in 32 bits. It is held at
  // -INT32_MAX rather than INT32_MIN, so it can still be negated.
  EXPECT_EQ(font.Height(), -INT32_MAX);
  font.SetHeight(INT32_MIN);
  // INT32_MIN has no positive counterpart in 32 bits, so the conversion must not negate it there.
  // The exact size, 1610612736, does fit.
  EXPECT_GT(font.Size(), 0);
}

TEST(Font, PublishesItsAttributesWithTheirTypes) {
  struct Row {
    const char* Name;
    const char* Type;
  };
  // The rows are compared by position, so the alphabetical order of the property list is part of
  // what is checked. A new published property needs a row at its place here.
  const std::vector<Row> expected = {{"Charset", "TFontCharset"}, {"Color", "TColor"},
                                     {"Height", "Integer"},       {"Name", "TFontName"},
                                     {"Pitch", "TFontPitch"},     {"Size", "Integer"},
                                     {"Style", "TFontStyles"}};
  const std::vector<PPropInfo> props = GetPropList(TFont::StaticClass()->ClassInfo());
  // A count mismatch ends the test here, because the loop below uses the same index for both
  // lists.
  ASSERT_EQ(props.size(), expected.size());
  for (size_t i = 0; i < props.size(); ++i) {
    EXPECT_EQ(props[i]->Name, expected[i].Name);
    EXPECT_EQ(props[i]->PropType->Name, expected[i].Type);
  }
  const TTypeData* charset = GetTypeData(TypeInfo<TFontCharset>());
  EXPECT_EQ(TypeInfo<TFontCharset>()->Kind, tkInteger);
  // The character set is an integer type limited to one unsigned byte, not an enumeration. The
  // next two checks pin the range that goes with it.
  EXPECT_EQ(charset->OrdType, otUByte);
  EXPECT_EQ(charset->MinValue, 0);
  EXPECT_EQ(charset->MaxValue, 255);
  // The pointers are compared, so the set must refer to the very type information that TypeInfo
  // gives for its element type.
  EXPECT_EQ(GetTypeData(TypeInfo<TFontStyles>())->CompType, TypeInfo<TFontStyle>());
  EXPECT_EQ(GetEnumName(TypeInfo<TFontStyle>(), fsStrikeOut), "fsStrikeOut");
  EXPECT_EQ(GetEnumName(TypeInfo<TFontPitch>(), fpFixed), "fpFixed");
}

TEST(Font, TypeInformationReadsAndWritesTheLiveFont) {
  TFont font;
  PTypeInfo info = font.ClassInfo();
  // A set property travels as a bit mask, with one bit for each element at the position of its
  // enumeration value.
  SetOrdProp(&font, GetPropInfo(info, "Style"), (1 << fsBold) | (1 << fsUnderline));
  EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsUnderline}));
  SetOrdProp(&font, GetPropInfo(info, "Size"), 12);
  // Size and height are two views of one value: 12 * 96 / 72 = 16, so writing Size through the
  // type information changes what Height reads.
  EXPECT_EQ(font.Height(), -16);
  EXPECT_EQ(GetOrdProp(&font, GetPropInfo(info, "Height")), -16);
  SetStrProp(&font, GetPropInfo(info, "Name"), "Courier New");
  EXPECT_EQ(font.Name(), "Courier New");
  SetOrdProp(&font, GetPropInfo(info, "Charset"), 204);
  EXPECT_EQ(font.Charset(), RUSSIAN_CHARSET);
  SetOrdProp(&font, GetPropInfo(info, "Color"), clRed);
  EXPECT_EQ(GetOrdProp(&font, GetPropInfo(info, "Color")), clRed);
  SetOrdProp(&font, GetPropInfo(info, "Pitch"), fpFixed);
  EXPECT_EQ(font.Pitch(), fpFixed);
}

TEST(Font, OnChangeFiresForRealChangesOnly) {
  TFont font;
  ChangeCount changes;
  changes.Watch(font.OnChange);
  // These three calls set what a new font already has. Size 8 works out to height -11 again, so it
  // isn't a change either.
  font.SetHeight(-11);
  font.SetName("MS Sans Serif");
  font.SetSize(8);
  EXPECT_EQ(changes.Count, 0);
  font.SetSize(10);
  font.SetColor(clBlue);
  font.SetStyle({fsItalic});
  font.SetCharset(ANSI_CHARSET);
  font.SetPitch(fpVariable);
  font.SetName("Arial");
  // One notification for each of the six setters above. Size 10 counts because it moves the height
  // from -11 to -13.
  EXPECT_EQ(changes.Count, 6);
  EXPECT_EQ(changes.Sender, &font);
}

TEST(Font, AssignCopiesEveryAttributeWithOneNotification) {
  TFont source;
  source.SetName("Arial");
  source.SetHeight(-16);
  source.SetStyle({fsBold, fsStrikeOut});
  source.SetColor(clNavy);
  source.SetCharset(GREEK_CHARSET);
  source.SetPitch(fpFixed);
  TFont dest;
  ChangeCount changes;
  changes.Watch(dest.OnChange);
  dest.Assign(&source);
  EXPECT_TRUE(dest.Equals(source));
  EXPECT_EQ(dest.Name(), "Arial");
  EXPECT_EQ(dest.Size(), 12);
  // All six attributes differ between the two fonts, so notifying from each setter would count 6
  // here.
  EXPECT_EQ(changes.Count, 1);
  dest.Assign(&source);
  // Assigning equal values again is no change, so the count stays.
  EXPECT_EQ(changes.Count, 1);

  TPen pen;
  // The message names the class of the source first and then that of the target. A pen is a
  // graphics object too, but fonts take their attributes from fonts.
  EXPECT_EQ(ErrorOf<EConvertError>([&] { dest.Assign(&pen); }), "Cannot assign a TPen to a TFont");
}

TEST(Font, ClassicFacesMapToInstalledFamilies) {
  const QStringList installed = InstalledFontFamilies();
  ASSERT_FALSE(installed.isEmpty());

  TFont font;
  const QFont dialog = ToQFont(font);
  // value(0) gives an empty string for an empty list instead of failing on the index, so a font
  // without a family ends as a failed check on the next line.
  const QString sans = dialog.families().value(0);
  EXPECT_TRUE(installed.contains(sans)) << sans.toStdString();
  // QFontInfo tells which font Qt really paints with. Equality means that the chosen family is
  // found and Qt doesn't put another in its place.
  EXPECT_EQ(QFontInfo(dialog).family(), sans);
  EXPECT_EQ(dialog.pixelSize(), 11);
  EXPECT_FALSE(dialog.bold());

  // Faces that are not installed paint with the sans family; classic fixed-pitch and
  // serif faces with the installed ones of their kind.
  font.SetName("No Such Face 4711");
  EXPECT_EQ(ToQFont(font).families().value(0), sans);
  font.SetName("Courier New");
  EXPECT_TRUE(QFontInfo(ToQFont(font)).fixedPitch());
  font.SetName("No Such Face 4711");
  font.SetPitch(fpFixed);
  // With an unknown name the pitch decides: fixed pitch leads to a fixed-pitch family instead of
  // the sans one used above for the same name.
  EXPECT_TRUE(QFontInfo(ToQFont(font)).fixedPitch());

  // An installed face is used as it stands, whatever its letter case.
  font.SetName(installed.last().toLower().toStdString());
  // The fixed pitch of the step before would still be set, so it goes back to the default and the
  // name alone decides.
  font.SetPitch(fpDefault);
  EXPECT_EQ(ToQFont(font).families().value(0), installed.last());
}

TEST(Font, QtFontCarriesHeightAndStyle) {
  TFont font;
  font.SetHeight(-20);
  font.SetStyle({fsBold, fsItalic, fsUnderline, fsStrikeOut});
  QFont q = ToQFont(font);
  // The sign is dropped on the way to Qt: height -20 becomes a pixel size of 20.
  EXPECT_EQ(q.pixelSize(), 20);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  EXPECT_TRUE(q.strikeOut());
  font.SetHeight(14);  // a cell height paints at that pixel size too
  EXPECT_EQ(ToQFont(font).pixelSize(), 14);
  font.SetHeight(0);
  // Qt accepts no pixel size of zero, so height 0 paints at the 11 pixels of a new font.
  EXPECT_EQ(ToQFont(font).pixelSize(), 11);
  font.SetHeight(-2000000000);
  // Huge heights are cut to a bound before they reach Qt, so a wrong value in a form can't ask for
  // enormous glyphs.
  EXPECT_LE(ToQFont(font).pixelSize(), 2048);
}

TEST(Font, FaceExistsForInstalledFamiliesAndTheDefaultFace) {
  // The default face counts as existing by its name, whether or not a family of that name is
  // installed, since it has a family that it paints with.
  EXPECT_TRUE(FontFaceExists("MS Sans Serif"));
  EXPECT_TRUE(FontFaceExists("ms sans serif"));
  EXPECT_TRUE(FontFaceExists(InstalledFontFamilies().first().toUpper().toStdString()));
  EXPECT_FALSE(FontFaceExists("No Such Face 4711"));
  EXPECT_FALSE(FontFaceExists(""));
}

TEST(Font, TakesBackAChosenQtFont) {
  TFont font;
  font.SetColor(clRed);
  ChangeCount changes;
  changes.Watch(font.OnChange);

  // The dialog shows the family that the face paints with: the face name stays.
  QFont chosen = ToQFont(font);
  chosen.setPixelSize(16);
  // Size and weight change but the family stays the one that ToQFont chose, which is how
  // AssignQFont can tell that the face itself was not replaced.
  chosen.setBold(true);
  AssignQFont(font, chosen);
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -16);
  EXPECT_EQ(font.Style(), TFontStyles{fsBold});
  // A QFont has no colour, so the font keeps the one it had.
  EXPECT_EQ(font.Color(), clRed);
  // Height and style both changed, yet they are reported together as one change.
  EXPECT_EQ(changes.Count, 1);

  // Another family, given in points, replaces the face.
  QFont other(InstalledFontFamilies().last());
  // Points convert at 96 pixels per inch, not at the resolution of the screen: 12 * 96 / 72 = 16,
  // hence the height of -16 below.
  other.setPointSize(12);
  other.setItalic(true);
  AssignQFont(font, other);
  EXPECT_EQ(font.Name(), InstalledFontFamilies().last().toStdString());
  EXPECT_EQ(font.Height(), -16);
  // The style is replaced, not added to: the bold set by the first choice is gone.
  EXPECT_EQ(font.Style(), TFontStyles{fsItalic});
}

TEST(Font, FormDescriptionsSetAttributesByName) {
  TGraphicsHolder holder(nullptr);
  ReadComponentText(&holder,
                    "object Holder: TGraphicsHolder\n"
                    "  Font.Charset = RUSSIAN_CHARSET\n"
                    "  Font.Color = clBtnFace\n"
                    "  Font.Height = -13\n"
                    "  Font.Name = 'Arial'\n"
                    "  Font.Style = [fsBold, fsItalic]\n"
                    "end\n");
  EXPECT_EQ(holder.Font()->Charset(), RUSSIAN_CHARSET);
  // The colour stays symbolic. It compares equal to clBtnFace itself, not to the RGB value that
  // the system colour stands for.
  EXPECT_EQ(holder.Font()->Color(), clBtnFace);
  // Height -13 gives 13 * 72 / 96 = 9.75, rounded to 10.
  EXPECT_EQ(holder.Font()->Size(), 10);
  EXPECT_EQ(holder.Font()->Name(), "Arial");
  EXPECT_EQ(holder.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
}

// ---- Pens and brushes ----------------------------------------------------------------

TEST(Brush, ColourMakesAClearBrushSolid) {
  TBrush brush;
  // The style is set before watching starts, so that this change isn't counted.
  brush.SetStyle(bsClear);
  ChangeCount changes;
  changes.Watch(brush.OnChange);
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), bsSolid);
  EXPECT_EQ(brush.Color(), clRed);
  // Setting the colour also changed the style, but both are reported as one change.
  EXPECT_EQ(changes.Count, 1);
  brush.SetColor(clRed);
  // The brush is solid by now and has this colour, so nothing is left to change.
  EXPECT_EQ(changes.Count, 1);
}

TEST(Pen, AssignAndNotifications) {
  TPen a, b;
  a.SetColor(clGreen);
  a.SetWidth(3);
  a.SetStyle(psDot);
  ChangeCount changes;
  changes.Watch(b.OnChange);
  b.Assign(&a);
  EXPECT_EQ(b.Color(), clGreen);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Style(), psDot);
  // Colour, width and style all arrive with a single notification, as with fonts.
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(GetEnumName(TypeInfo<TPenStyle>(), psInsideFrame), "psInsideFrame");
  EXPECT_EQ(GetEnumName(TypeInfo<TBrushStyle>(), bsDiagCross), "bsDiagCross");
}

// ---- Canvas --------------------------------------------------------------------------

class CanvasTest : public testing::Test {
 protected:
  // The bitmap must be declared before C, since members are initialised in this order and C refers
  // to the canvas that the bitmap owns. GoogleTest makes a new fixture for each test, so each one
  // starts on white.
  std::unique_ptr<TBitmap> Bitmap = WhiteBitmap(40, 30);
  TCanvas& C = *Bitmap->Canvas();
};

TEST_F(CanvasTest, FillRectPaintsExactlyTheRectangle) {
  C.Brush()->SetColor(clRed);
  C.FillRect(Rect(2, 3, 7, 9));
  const auto red = PixelsOf(C, 40, 30, clRed);
  // Right and bottom are not part of the rectangle: columns 2 to 6 and rows 3 to 8 are painted, 5
  // * 6 = 30 pixels.
  EXPECT_EQ(red.size(), 5u * 6u);
  for (TPoint p : red) EXPECT_TRUE(PtInRect(Rect(2, 3, 7, 9), p)) << p.X << "," << p.Y;
}

TEST_F(CanvasTest, FrameRectDrawsOnePixelInsideTheRectangle) {
  // The frame is drawn in the colour of the brush, not of the pen.
  C.Brush()->SetColor(clBlack);
  C.FrameRect(Rect(0, 0, 10, 10));
  const auto black = PixelsOf(C, 40, 30, clBlack);
  // Four sides of 10 pixels share four corners: 4 * 10 - 4 = 36.
  EXPECT_EQ(black.size(), 36u);
  for (TPoint p : black)
    EXPECT_TRUE(p.X == 0 || p.X == 9 || p.Y == 0 || p.Y == 9) << p.X << "," << p.Y;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(C.Pixels(i, 0), clBlack);
    EXPECT_EQ(C.Pixels(i, 9), clBlack);
    EXPECT_EQ(C.Pixels(0, i), clBlack);
    EXPECT_EQ(C.Pixels(9, i), clBlack);
    // Column 10 and row 10 lie just outside, so a frame that treated right and bottom as included
    // would show here.
    EXPECT_EQ(C.Pixels(10, i), clWhite);
    EXPECT_EQ(C.Pixels(i, 10), clWhite);
  }
}

TEST_F(CanvasTest, SwatchOfTheColourComboPaintsAsDrawn) {
  // Fill, then frame the same rectangle: a coloured interior inside a black border.
  const TRect w = Rect(3, 3, 17, 13);
  C.Brush()->SetColor(clLime);
  C.FillRect(w);
  C.Brush()->SetColor(clBlack);
  C.FrameRect(w);
  // The rectangle is 14 by 10. The frame takes one pixel on each side, which leaves 12 by 8 = 96
  // lime pixels and 140 - 96 = 44 black ones.
  EXPECT_EQ(PixelsOf(C, 40, 30, clLime).size(), 12u * 8u);
  EXPECT_EQ(PixelsOf(C, 40, 30, clBlack).size(), 14u * 10u - 12u * 8u);
  EXPECT_EQ(C.Pixels(4, 4), clLime);
  // The last pixel inside the rectangle, one less than right and bottom, belongs to the border.
  EXPECT_EQ(C.Pixels(16, 12), clBlack);
}

TEST_F(CanvasTest, EmptyRectanglesAndClearBrushesPaintNothing) {
  C.Brush()->SetColor(clRed);
  // No width, no height, and corners in the wrong order. FillRect and FrameRect don't swap the
  // corners, unlike Rectangle.
  for (TRect r : {Rect(5, 5, 5, 9), Rect(5, 5, 9, 5), Rect(9, 9, 5, 5)}) {
    C.FillRect(r);
    C.FrameRect(r);
  }
  // The style comes after the colour on purpose: setting a colour would make the brush solid
  // again.
  C.Brush()->SetStyle(bsClear);
  C.FillRect(Rect(0, 0, 10, 10));
  C.FrameRect(Rect(0, 0, 10, 10));
  EXPECT_TRUE(PixelsOf(C, 40, 30, clRed).empty());
}

TEST_F(CanvasTest, SystemColoursPaintTheirFixedValues) {
  C.Brush()->SetColor(clBtnFace);
  C.FillRect(Rect(0, 0, 1, 1));
  C.Brush()->SetColor(clHighlight);
  C.FillRect(Rect(1, 0, 2, 1));
  // A system colour is turned into its RGB value when it is painted, so that value is read back
  // and not clBtnFace itself.
  EXPECT_EQ(C.Pixels(0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(C.Pixels(1, 0), ColorToRGB(clHighlight));
}

TEST_F(CanvasTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  C.Pen()->SetColor(clBlue);
  C.Brush()->SetColor(clYellow);
  C.Rectangle(2, 2, 8, 6);
  // The shape is 6 wide and 4 high, again without right and bottom. Two rows of 6 and the two
  // remaining pixels of each side column make 16, and 4 * 2 = 8 are left to fill.
  EXPECT_EQ(PixelsOf(C, 40, 30, clBlue).size(), 2u * 6u + 2u * 2u);
  EXPECT_EQ(PixelsOf(C, 40, 30, clYellow).size(), 4u * 2u);
  EXPECT_EQ(C.Pixels(2, 2), clBlue);
  EXPECT_EQ(C.Pixels(7, 5), clBlue);
  EXPECT_EQ(C.Pixels(8, 5), clWhite);
  EXPECT_EQ(C.Pixels(3, 3), clYellow);
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  C.Pen()->SetColor(clRed);
  C.MoveTo(0, 5);
  C.LineTo(10, 5);
  // This line starts where the last one stopped, so it paints the corner at (10, 5) that the first
  // line left out.
  C.LineTo(10, 8);
  EXPECT_EQ((C.PenPos()), Point(10, 8));
  const auto red = PixelsOf(C, 40, 30, clRed);
  // Ten pixels for x 0 to 9 in row 5, then three for y 5 to 7 in column 10.
  EXPECT_EQ(red.size(), 13u);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(C.Pixels(x, 5), clRed) << x;
  EXPECT_EQ(C.Pixels(10, 8), clWhite);
}

// Every painted pixel lies in r, and (with an outline) the painted area reaches each of
// r's four edges.
void ExpectInkFills(const TCanvas& c, const TRect& r, bool outlined) {
  // The limits start reversed, so the first painted pixel sets all four of them. The loops cover
  // the 40 by 30 bitmap of CanvasTest, and white counts as unpainted.
  TRect ink = Rect(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (c.Pixels(x, y) == clWhite) continue;
      // Right and bottom are kept one past the last painted pixel, so the result can be compared
      // directly with a rectangle.
      ink = Rect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                 std::max(ink.Bottom, y + 1));
    }
  }
  // Without an outline the fill may stop short of the edges, so it is enough that nothing lies
  // outside. The caller checks the centre pixel itself, which covers a shape that painted nothing.
  if (!outlined) {
    EXPECT_TRUE(ink.Left >= r.Left && ink.Top >= r.Top && ink.Right <= r.Right &&
                ink.Bottom <= r.Bottom);
    return;
  }
  EXPECT_EQ(ink, r) << ink.Left << "," << ink.Top << "," << ink.Right << "," << ink.Bottom;
}

TEST_F(CanvasTest, ShapesStayInsideTheirRectangle) {
  struct Case {
    TPenStyle Pen;
    int Width;
    bool Ellipse;
  };
  // The wide pens matter most: centred on the edge, a 3-pixel line would reach a pixel beyond the
  // rectangle, so the outline must be moved inwards.
  for (const Case& s : {Case{psSolid, 1, true}, Case{psSolid, 3, true}, Case{psClear, 1, true},
                        Case{psDash, 1, false}, Case{psDot, 1, false}, Case{psSolid, 3, false},
                        Case{psInsideFrame, 2, false}}) {
    // All cases share one bitmap, so each begins by painting it white. Otherwise the ink of the
    // shape before would be measured too.
    C.Brush()->SetColor(clWhite);
    C.FillRect(Rect(0, 0, 40, 30));
    C.Pen()->SetStyle(s.Pen);
    C.Pen()->SetWidth(s.Width);
    C.Pen()->SetColor(clBlack);
    C.Brush()->SetColor(clRed);
    if (s.Ellipse)
      C.Ellipse(5, 5, 25, 15);
    else
      C.Rectangle(25, 15, 5, 5);  // corners in either order
    SCOPED_TRACE(testing::Message() << "pen " << int{s.Pen} << " width " << s.Width);
    ExpectInkFills(C, Rect(5, 5, 25, 15), s.Pen != psClear);
    EXPECT_EQ(C.Pixels(15, 10), clRed);
  }
}

TEST_F(CanvasTest, PixelsReadBackAndOutsideIsNone) {
  C.SetPixels(3, 4, clFuchsia);
  EXPECT_EQ(C.Pixels(3, 4), clFuchsia);
  EXPECT_EQ(C.Pixels(4, 4), clWhite);
  // Reading outside gives clNone, which is no real colour, so callers can tell it from a painted
  // pixel. Negative positions count as outside too.
  EXPECT_EQ(C.Pixels(-1, 0), clNone);
  EXPECT_EQ(C.Pixels(40, 0), clNone);
  C.SetPixels(400, 400, clRed);  // outside: nothing happens
  EXPECT_EQ(C.ClipRect(), Rect(0, 0, 40, 30));
}

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    // Large bold letters have strokes wide enough to contain fully covered pixels, which the
    // colour check needs because glyph edges may be blended.
    C.Font()->SetHeight(-24);
    C.Font()->SetStyle({fsBold});
    C.Font()->SetColor(clBlue);
  }
  std::unique_ptr<TBitmap> Bitmap = WhiteBitmap(160, 80);
  TCanvas& C = *Bitmap->Canvas();
};

TEST_F(TextTest, TextOutPlacesTheTextByItsTopLeftCorner) {
  // A solid brush would fill the box behind the text, and the loop below would count that as ink.
  C.Brush()->SetStyle(bsClear);
  const TSize extent = C.TextExtent("HH");
  const TRect box = Bounds(20, 15, extent.cx, extent.cy);
  C.TextOut(20, 15, "HH");
  // The pen position moves to the right end of the text on the same top line, so a further text
  // can carry on from there.
  EXPECT_EQ(C.PenPos(), Point(20 + extent.cx, 15));
  int ink = 0, blue = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 160; ++x) {
      const TColor c = C.Pixels(x, y);
      if (c == clWhite) continue;
      ++ink;
      EXPECT_TRUE(PtInRect(box, Point(x, y))) << "ink at " << x << "," << y;
      const auto rgb = static_cast<uint32_t>(c);
      // The lowest byte is red, then green, then blue. Edge pixels mix the text colour with white,
      // so about half coverage gives (127, 127, 255). Such a pixel counts as ink but not as blue.
      if ((rgb & 0xFF) < 80 && ((rgb >> 8) & 0xFF) < 80 && (rgb >> 16) > 180) ++blue;
    }
  }
  EXPECT_GT(ink, 20);
  EXPECT_GT(blue, 20);
}

TEST_F(TextTest, SolidBrushFillsTheTextBox) {
  C.Brush()->SetColor(clYellow);
  const TSize extent = C.TextExtent("Hi");
  C.TextOut(20, 15, "Hi");
  // The last column and row of the box. The extent is a size, so the pixel at 20 + cx already lies
  // outside.
  const int r = 20 + extent.cx - 1, b = 15 + extent.cy - 1;
  EXPECT_EQ(C.Pixels(20, 15), clYellow);
  EXPECT_EQ(C.Pixels(r, b), clYellow);
  // The four checks look one pixel beyond each side, so a box one pixel too large in some
  // direction is caught.
  EXPECT_EQ(C.Pixels(19, 15), clWhite);
  EXPECT_EQ(C.Pixels(20, 14), clWhite);
  EXPECT_EQ(C.Pixels(r + 1, b), clWhite);
  EXPECT_EQ(C.Pixels(r, b + 1), clWhite);
}

TEST_F(TextTest, TextRectClipsToItsRectangle) {
  C.Brush()->SetColor(clYellow);
  // The text begins inside the rectangle but is much wider than its 20 pixels, so it has to be cut
  // off at the right edge.
  C.TextRect(Rect(10, 10, 30, 30), 15, 12, "WWWWWW");
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 160; ++x) {
      if (C.Pixels(x, y) != clWhite) {
        EXPECT_TRUE(PtInRect(Rect(10, 10, 30, 30), Point(x, y)));
      }
    }
  }
  // The brush fills the whole rectangle, including the part to the left of and above the text's
  // start at (15, 12).
  EXPECT_EQ(C.Pixels(10, 10), clYellow);
  EXPECT_EQ(C.Pixels(29, 29), clYellow);
}

TEST(Canvas, MeasuresTextWithoutASurface) {
  // A canvas on its own has a font but nothing to draw on. Measuring needs just the font, so
  // layout code can use it before painting.
  TCanvas canvas;
  EXPECT_EQ(canvas.TextWidth(""), 0);
  EXPECT_GT(canvas.TextWidth("WW"), canvas.TextWidth("W"));
  const int small = canvas.TextHeight("Hg");
  canvas.Font()->SetHeight(-30);
  EXPECT_GT(canvas.TextHeight("Hg"), small);
  // The negative height leaves out the extra space of the cell, so a line is at least 30 pixels
  // high.
  EXPECT_GE(canvas.TextHeight("Hg"), 30);
  EXPECT_EQ(canvas.TextExtent("Hg").cy, canvas.TextHeight("Hg"));
}

TEST(Canvas, RefusesToDrawWithoutASurface) {
  TCanvas canvas;
  EXPECT_FALSE(canvas.CanDraw());
  EXPECT_EQ(ErrorOf<EInvalidOperation>([&] { canvas.FillRect(Rect(0, 0, 1, 1)); }),
            "Canvas does not allow drawing");
  EXPECT_EQ(ErrorOf<EInvalidOperation>([&] { canvas.TextOut(0, 0, "x"); }),
            "Canvas does not allow drawing");
  // Reading doesn't raise as drawing does. Without a surface each position counts as outside.
  EXPECT_EQ(canvas.Pixels(0, 0), clNone);
}

TEST(Canvas, BoundPainterDrawsInItsCoordinatesAndKeepsItsState) {
  QImage image = Solid(30, 30, Qt::white);
  QPainter painter(&image);
  // The painter is moved before it is bound, so the canvas origin falls on image pixel (10, 5).
  painter.translate(10, 5);
  const QPen pen(Qt::green);
  painter.setPen(pen);
  TCanvas canvas;
  ChangeCount changes;
  changes.Watch(canvas.OnChange);
  {
    // The inner block ends the binding while the painter is still active, so the state it leaves
    // behind can be checked.
    TCanvasBinding binding(canvas, painter);
    EXPECT_TRUE(canvas.CanDraw());
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(canvas.Pixels(0, 0), clRed);
    EXPECT_EQ(canvas.Pixels(2, 0), clWhite);
    // The 30 by 30 image seen from the moved origin: from 0 - 10 and 0 - 5 to 30 - 10 and 30 - 5.
    EXPECT_EQ(canvas.ClipRect(), Rect(-10, -5, 20, 25));
  }
  EXPECT_FALSE(canvas.CanDraw());
  // FillRect is the one drawing call. Setting the brush colour doesn't count as a change of the
  // canvas.
  EXPECT_EQ(changes.Count, 1);
  // The binding may change the painter's pen while it draws, but must hand the painter back as it
  // got it.
  EXPECT_EQ(painter.pen(), pen);
  // Ending the painter first makes sure that drawing is complete before the image is read.
  painter.end();
  EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(11, 6), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(12, 5), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

TEST(Canvas, BindingsNest) {
  QImage a = Solid(4, 4, Qt::white), b = Solid(4, 4, Qt::white);
  QPainter pa(&a), pb(&b);
  TCanvas canvas;
  // The brush belongs to the canvas and not to a binding, so this colour serves on both painters.
  canvas.Brush()->SetColor(clBlue);
  {
    TCanvasBinding outer(canvas, pa);
    {
      TCanvasBinding inner(canvas, pb);
      canvas.FillRect(Rect(0, 0, 1, 1));
    }
    // Once the inner binding has ended, the canvas draws on the outer painter again instead of
    // being left without a surface.
    canvas.FillRect(Rect(1, 1, 2, 2));
  }
  pa.end();
  pb.end();
  EXPECT_EQ(b.pixelColor(0, 0), QColor(Qt::blue));
  // Together with the next check this shows that the second fill went to image a and not to b.
  EXPECT_EQ(b.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(a.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(a.pixelColor(0, 0), QColor(Qt::white));
}

// A child widget that paints through a canvas bound to its painter, as controls do.
class PaintProbe : public QWidget {
 public:
  using QWidget::QWidget;
  // The starting values can't come from a finished paint, so a test can tell whether paintEvent
  // ran.
  TColor Read = clNone;
  TRect Clip;
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Switched on deliberately: the canvas must draw with hard edges even when the painter it is
    // given smooths them.
    painter.setRenderHint(QPainter::Antialiasing);
    TCanvas canvas;
    // Declared last, so it is destroyed first, while the canvas and the painter it connects still
    // exist.
    TCanvasBinding binding(canvas, painter);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Rect(0, 0, 3, 3));
    canvas.Brush()->SetColor(clBlue);
    // Without an outline the ellipse adds blue and no other colour to the widget.
    canvas.Pen()->SetStyle(psClear);
    canvas.Ellipse(10, 10, 30, 30);
    // Reads back during the paint. The position is the widget's own, although the widget sits at
    // (20, 30) in its window.
    Read = canvas.Pixels(1, 1);
    Clip = canvas.ClipRect();
    ++Paints;
  }
};

TEST(Canvas, DrawsInAWidgetsOwnCoordinatesDuringItsPaint) {
  QWidget window;
  window.resize(100, 100);
  // The window is the parent and deletes the probe.
  auto* child = new PaintProbe(&window);
  child->setGeometry(20, 30, 40, 40);
  window.show();
  // Showing is asynchronous on some platforms, and a widget that isn't exposed may not be painted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // repaint paints at once, whereas update would just queue a paint event.
  child->repaint();
  ASSERT_GT(child->Paints, 0);
  EXPECT_EQ(child->Read, clRed);
  // The clip is the child's own 40 by 40 area, not the window's 100 by 100.
  EXPECT_EQ(child->Clip, Rect(0, 0, 40, 40));
  // grab paints the widget once more, into a pixmap, so the same drawing is checked on a second
  // kind of surface.
  const QImage shot = child->grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(20, 20), QColor(Qt::blue));
  // No antialiasing from the widget's painter: every pixel is red, blue or background.
  const QColor background = shot.pixelColor(39, 39);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const QColor c = shot.pixelColor(x, y);
      EXPECT_TRUE(c == QColor(Qt::red) || c == QColor(Qt::blue) || c == background)
          << x << "," << y;
    }
  }
}

// ---- Bitmaps -------------------------------------------------------------------------

TEST(Bitmap, NewIsEmptyAndTakesItsSizeSideBySide) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetWidth(10);
  EXPECT_EQ(bitmap.Width(), 10);
  // A width alone gives no pixels. The bitmap stays empty until both sizes are above zero, but it
  // remembers the width.
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetHeight(6);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Height(), 6);
  EXPECT_EQ(bitmap.Canvas()->Pixels(9, 5), clWhite);
  bitmap.SetWidth(-3);
  // A negative size is taken as zero, which makes the bitmap empty again although its height is
  // still 6.
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_TRUE(bitmap.Empty());
  bitmap.Canvas()->FillRect(Rect(0, 0, 5, 5));  // nothing to draw on, no error
}

// A new bitmap is 0 x 0, not of a negative size: its picture says so, and asking it for
// the size it has already is no change.
TEST(Bitmap, NewIsZeroByZeroAndSizingItSoChangesNothing) {
  TPicture picture;
  TBitmap* bitmap = picture.Bitmap();
  EXPECT_EQ(bitmap->Width(), 0);
  EXPECT_EQ(bitmap->Height(), 0);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  ChangeCount changes;
  changes.Watch(bitmap->OnChange);
  bitmap->SetWidth(0);
  // -5 is taken as 0, the height that the bitmap already has, so this is no change.
  bitmap->SetHeight(-5);
  EXPECT_EQ(changes.Count, 0);
  bitmap->SetHeight(3);
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(picture.Height(), 3);
  // The picture reports the bitmap's sizes as they are, even while one of them is zero.
  EXPECT_EQ(picture.Width(), 0);
}

TEST(Bitmap, ResizingKeepsTheTopLeftContent) {
  auto bitmap = WhiteBitmap(4, 4);
  bitmap->Canvas()->SetPixels(1, 1, clRed);
  bitmap->Canvas()->SetPixels(3, 3, clBlue);
  // Wider and lower at once, so one call both adds and cuts an area.
  bitmap->SetSize(8, 2);
  EXPECT_EQ(bitmap->Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(bitmap->Canvas()->Pixels(7, 1), clWhite);
  // Row 3 no longer exists, so the blue pixel there reads as outside.
  EXPECT_EQ(bitmap->Canvas()->Pixels(3, 3), clNone);
}

TEST(Bitmap, CanvasDrawingTellsTheBitmap) {
  auto bitmap = WhiteBitmap(4, 4);
  ChangeCount changes;
  changes.Watch(bitmap->OnChange);
  bitmap->Canvas()->FillRect(Rect(0, 0, 2, 2));
  bitmap->Canvas()->SetPixels(3, 3, clRed);
  // One notification for each drawing call, however many pixels it paints.
  EXPECT_EQ(changes.Count, 2);
  // The sender is the bitmap, not its canvas, so a handler can work with the image that changed.
  EXPECT_EQ(changes.Sender, bitmap.get());
}

TEST(Bitmap, DrawAndStretchDrawCopyThePixels) {
  auto small = WhiteBitmap(2, 2);
  small->Canvas()->Brush()->SetColor(clRed);
  small->Canvas()->FillRect(Rect(0, 0, 2, 2));
  auto target = WhiteBitmap(20, 20);
  TCanvas& c = *target->Canvas();
  c.Draw(5, 6, small.get());
  // The 2 by 2 bitmap lands on columns 5 to 6 and rows 6 to 7.
  EXPECT_EQ(PixelsOf(c, 20, 20, clRed).size(), 4u);
  EXPECT_EQ(c.Pixels(5, 6), clRed);
  EXPECT_EQ(c.Pixels(6, 7), clRed);
  c.StretchDraw(Rect(10, 10, 18, 18), small.get());
  // The stretched copy fills 8 * 8 = 64 pixels and doesn't touch the four of the first copy.
  EXPECT_EQ(PixelsOf(c, 20, 20, clRed).size(), 4u + 64u);
  // Drawing no graphic or an empty one does nothing and raises nothing, so callers need no check
  // of their own.
  c.Draw(0, 0, nullptr);
  TBitmap empty;
  c.Draw(0, 0, &empty);
}

TEST(Bitmap, TransparentBitmapsLeaveTheirKeyColourOut) {
  auto glyph = WhiteBitmap(3, 3);
  glyph->Canvas()->Brush()->SetColor(clLime);
  glyph->Canvas()->FillRect(Rect(0, 0, 3, 3));
  glyph->Canvas()->SetPixels(1, 1, clRed);
  // No key colour was set. It comes from the bitmap's own pixels, where all but the middle one are
  // lime.
  EXPECT_EQ(glyph->TransparentColor(), clLime);
  auto target = WhiteBitmap(5, 5);
  glyph->SetTransparent(true);
  target->Canvas()->Draw(1, 1, glyph.get());
  EXPECT_EQ(target->Canvas()->Pixels(2, 2), clRed);
  EXPECT_TRUE(PixelsOf(*target->Canvas(), 5, 5, clLime).empty());
  glyph->SetTransparent(false);
  target->Canvas()->Draw(1, 1, glyph.get());
  // Now the whole bitmap is copied: nine pixels, less the red one in the middle.
  EXPECT_EQ(PixelsOf(*target->Canvas(), 5, 5, clLime).size(), 8u);
}

TEST(Icon, SizeCannotBeChanged) {
  TIcon icon;
  // An icon can hold several images of fixed sizes, so setting a width raises an error instead of
  // scaling.
  EXPECT_EQ(ErrorOf<EInvalidGraphicOperation>([&] { icon.SetWidth(16); }),
            "Cannot change the size of an icon");
}

// ---- Files ---------------------------------------------------------------------------

// A folder with small image files written by Qt.
class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without a folder nothing below can work, so the fixture stops here and the test body isn't
    // run.
    ASSERT_TRUE(Dir.isValid());
    Write("red.png", Encode(Solid(8, 8, Qt::red, QImage::Format_ARGB32), "png"));
    Write("green.bmp", Encode(Solid(16, 12, Qt::green), "bmp"));
    Write("blue.ico", Encode(Solid(32, 32, Qt::blue, QImage::Format_ARGB32), "ico"));
  }
  String Path(const char* name) const { return Dir.filePath(name).toStdString(); }
  void Write(const char* name, const QByteArray& bytes) const {
    QFile f(Dir.filePath(name));
    // An ASSERT leaves just this function. When the file can't be opened, the test itself goes on
    // with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed, and its data flushed, when f goes out of scope, so a later read finds
    // all of it.
    f.write(bytes);
  }
  QByteArray Read(const char* name) const {
    QFile f(Dir.filePath(name));
    // The function returns a value, so it can't use ASSERT. If the file doesn't open, the result
    // is empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  void Copy(const char* from, const char* to) const { Write(to, Read(from)); }
  // The folder and its files are deleted together with the fixture, so the tests can reuse the
  // same names.
  QTemporaryDir Dir;
};

TEST_F(FilesTest, PictureChoosesTheGraphicByExtension) {
  // The extension is compared without regard to letter case, which this copy checks.
  Copy("green.bmp", "upper.BMP");
  struct Case {
    const char* File;
    const char* Class;
    int Width, Height;
    QColor Color;
  };
  for (const Case& c : {Case{"red.png", "TPortableImage", 8, 8, Qt::red},
                        Case{"green.bmp", "TBitmap", 16, 12, Qt::green},
                        Case{"blue.ico", "TIcon", 32, 32, Qt::blue},
                        Case{"upper.BMP", "TBitmap", 16, 12, Qt::green}}) {
    TPicture picture;
    ChangeCount changes;
    changes.Watch(picture.OnChange);
    picture.LoadFromFile(Path(c.File));
    // The checks that follow use the graphic, so a missing one must end the test here.
    ASSERT_NE(picture.Graphic(), nullptr) << c.File;
    EXPECT_EQ(picture.Graphic()->ClassName(), c.Class) << c.File;
    EXPECT_EQ(picture.Width(), c.Width) << c.File;
    EXPECT_EQ(picture.Height(), c.Height) << c.File;
    // The last pixel is inside the image only if both sizes are right, so this checks the decoded
    // content as well as the dimensions.
    EXPECT_EQ(GraphicImage(picture.Graphic()).pixelColor(c.Width - 1, c.Height - 1), c.Color);
    // Creating the graphic, filling it and putting it into the picture are reported as one change.
    EXPECT_EQ(changes.Count, 1) << c.File;
  }
}

TEST_F(FilesTest, UnknownExtensionIsRefusedAndThePictureKept) {
  // The copies are valid PNG data. The picture goes by the name alone and doesn't look inside for
  // a known format.
  Copy("red.png", "red.xyz");
  Copy("red.png", "noext");
  TPicture picture;
  picture.LoadFromFile(Path("green.bmp"));
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(Path("red.xyz")); }),
            "Unknown picture file extension (.xyz)");
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(Path("noext")); }),
            "Unknown picture file extension (.)");
  // The extension is looked up before the held graphic is touched, so the failed loads leave the
  // bitmap in place.
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
  EXPECT_EQ(picture.Width(), 16);
}

TEST_F(FilesTest, GraphicsReadTheirOwnFormatWhateverTheExtension) {
  Copy("blue.ico", "blue.dat");
  Copy("green.bmp", "green.dat");
  TIcon icon;
  // The class is already chosen here, so no extension is needed to pick one and the content alone
  // counts.
  icon.LoadFromFile(Path("blue.dat"));
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(GraphicImage(&icon).pixelColor(5, 5), QColor(Qt::blue));
  TBitmap bitmap;
  bitmap.LoadFromFile(Path("green.dat"));
  EXPECT_EQ(bitmap.Height(), 12);
  // Qt::green is full green, (0, 255, 0), the colour that is named clLime here.
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clLime);
}

TEST_F(FilesTest, AFileOfAnotherKindIsRefusedAndTheImageKept) {
  TBitmap bitmap;
  bitmap.LoadFromFile(Path("green.bmp"));
  const String png = Path("red.png");
  // Loading a file is stricter than ReadData, which lets a bitmap take PNG data: a file must be of
  // the graphic's own format.
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { bitmap.LoadFromFile(png); }),
            "Bitmap image is not valid: \"" + png + "\" is not a BMP file");
  EXPECT_EQ(bitmap.Width(), 16);
  TIcon icon;
  const String bmp = Path("green.bmp");
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { icon.LoadFromFile(bmp); }),
            "Icon image is not valid: \"" + bmp + "\" is not an ICO file");
  EXPECT_TRUE(icon.Empty());
}

TEST_F(FilesTest, BrokenAndMissingFilesRaise) {
  Write("garbage.png", QByteArray("this is not an image at all"));
  // The header announces five images, which need 5 * 16 = 80 bytes of entries, but seven bytes
  // follow. The length 13 is given because of the zero bytes.
  Write("garbage.ico", QByteArray("\0\0\1\0\5\0garbage", 13));
  // Forty bytes end inside the headers, which take at least 14 + 40 bytes in the BMP files that Qt
  // writes.
  Write("short.bmp", Read("green.bmp").left(40));
  TPicture picture;
  const String garbage = Path("garbage.png");
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(garbage); }),
            "Image is not valid: \"" + garbage + "\" is not an image file of a known kind");
  EXPECT_NE(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(Path("garbage.ico")); }),
            "(no error)");
  EXPECT_NE(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(Path("short.bmp")); }),
            "(no error)");
  const String missing = Path("missing.bmp");
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(missing); }),
            "Cannot open file \"" + missing + "\": there is no such file");
  // The picture was empty before and stays so. No half-loaded graphic is left behind by the failed
  // attempts.
  EXPECT_EQ(picture.Graphic(), nullptr);
}

// An empty file is no image of any kind: each graphic, and a picture by any extension,
// refuses it and keeps the image it had.
TEST_F(FilesTest, AnEmptyFileIsRefusedAndTheImageKept) {
  for (const char* name : {"empty.ico", "empty.bmp", "empty.png", "empty.jpg", "EMPTY.ICO"})
    Write(name, QByteArray());
  struct Case {
    // A function rather than an object, so each case gets a new graphic of its class through the
    // common base.
    std::function<std::unique_ptr<TGraphic>()> Make;
    const char* Loaded;  // a valid file of the graphic's kind
    const char* Empty;
    const char* Message;
    const char* Kind;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_unique<TIcon>(); }, "blue.ico", "empty.ico", "Icon image is not valid",
       "an ICO file"},
      {[] { return std::make_unique<TIcon>(); }, "blue.ico", "EMPTY.ICO", "Icon image is not valid",
       "an ICO file"},
      {[] { return std::make_unique<TBitmap>(); }, "green.bmp", "empty.bmp",
       "Bitmap image is not valid", "a BMP file"},
      {[] { return std::make_unique<TBitmap>(); }, "green.bmp", "empty.ico",
       "Bitmap image is not valid", "a BMP file"},
      {[] { return std::make_unique<TPortableImage>(); }, "red.png", "empty.png",
       "Image is not valid", "an image file of a known kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Empty);
    std::unique_ptr<TGraphic> graphic = c.Make();
    // A valid image is loaded first, since keeping the old image can be shown only when there is
    // one.
    graphic->LoadFromFile(Path(c.Loaded));
    const int width = graphic->Width();
    ASSERT_GT(width, 0);
    int changes = 0;
    // Set after the valid load, so that just the refused one could be counted.
    graphic->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
    const String empty = Path(c.Empty);
    EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { graphic->LoadFromFile(empty); }),
              String(c.Message) + ": \"" + empty + "\" is empty, not " + c.Kind);
    EXPECT_EQ(graphic->Width(), width);
    EXPECT_EQ(changes, 0);
    // Bytes have no file name, so the message is the plain one. Here empty input is an error,
    // unlike in ReadData.
    EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] { graphic->LoadFromBytes({}); }), c.Message);
    EXPECT_EQ(graphic->Width(), width);
  }
  for (const char* name : {"empty.ico", "empty.bmp", "empty.png", "empty.jpg"}) {
    SCOPED_TRACE(name);
    TPicture picture;
    picture.LoadFromFile(Path("green.bmp"));
    TGraphic* held = picture.Graphic();
    EXPECT_NE(ErrorOf<EInvalidGraphic>([&] { picture.LoadFromFile(Path(name)); }), "(no error)");
    // The same object must still be there, not an equal copy, so pointers to the graphic stay good
    // after a failed load.
    EXPECT_EQ(picture.Graphic(), held);
    EXPECT_EQ(picture.Width(), 16);
  }
  // A description's empty data is still the empty graphic it always was.
  TIcon icon;
  icon.LoadFromFile(Path("blue.ico"));
  icon.ReadData({});
  EXPECT_TRUE(icon.Empty());
}

TEST_F(FilesTest, SavedGraphicsReadBackEqual) {
  auto bitmap = WhiteBitmap(5, 4);
  bitmap->Canvas()->SetPixels(2, 1, clRed);
  bitmap->SaveToFile(Path("out.bmp"));
  TBitmap again;
  again.LoadFromFile(Path("out.bmp"));
  EXPECT_TRUE(again.Equals(*bitmap));

  TPicture picture;
  picture.LoadFromFile(Path("red.png"));
  picture.SaveToFile(Path("out.png"));
  TPicture back;
  back.LoadFromFile(Path("out.png"));
  // The graphics are compared by content. They are separate objects read from two different files.
  EXPECT_TRUE(back.Graphic()->Equals(*picture.Graphic()));

  // Saving doesn't create missing folders. The failure is raised as EInvalidGraphic, like the
  // failures of loading.
  EXPECT_NE(ErrorOf<EInvalidGraphic>([&] { bitmap->SaveToFile(Path("no/such/dir/x.bmp")); }),
            "(no error)");
}

TEST_F(FilesTest, IconsKeepAllTheirSizes) {
  // The order is neither rising nor falling, so picking by position in the file would give a wrong
  // answer below.
  Write("two.ico", MultiIcon({Solid(16, 16, Qt::red, QImage::Format_ARGB32),
                              Solid(48, 48, Qt::green, QImage::Format_ARGB32),
                              Solid(32, 32, Qt::blue, QImage::Format_ARGB32)}));
  TIcon icon;
  icon.LoadFromFile(Path("two.ico"));
  EXPECT_EQ(icon.Width(), 32);  // the standard size first
  // An exact match is used when the icon has one.
  EXPECT_EQ(GraphicImage(&icon, QSize(16, 16)).pixelColor(0, 0), QColor(Qt::red));
  // 40 is as far from 32 as from 48. The larger image is taken, which shrinks rather than
  // magnifies.
  EXPECT_EQ(GraphicImage(&icon, QSize(40, 40)).pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(ToQIcon(&icon).availableSizes().size(), 3);
  icon.SaveToFile(Path("copy.ico"));
  TIcon copy;
  copy.LoadFromFile(Path("copy.ico"));
  // Saving writes all three images, not just the one that supplies the icon's width.
  EXPECT_EQ(ToQIcon(&copy).availableSizes().size(), 3);
}

TEST_F(FilesTest, DrawingAnIconUsesItsAlpha) {
  QImage ring = Solid(32, 32, Qt::transparent, QImage::Format_ARGB32);
  // One opaque pixel in a transparent image shows both sides at once: it must be painted and the
  // rest must leave the target alone.
  ring.setPixelColor(4, 4, Qt::red);
  Write("ring.ico", Encode(ring, "ico"));
  TIcon icon;
  icon.LoadFromFile(Path("ring.ico"));
  auto target = WhiteBitmap(40, 40);
  target->Canvas()->Draw(2, 2, &icon);
  // Pixel (4, 4) drawn from (2, 2) lands on (6, 6).
  EXPECT_EQ(target->Canvas()->Pixels(6, 6), clRed);
  EXPECT_EQ(PixelsOf(*target->Canvas(), 40, 40, clWhite).size(), 40u * 40u - 1u);
}

// ---- Pictures ------------------------------------------------------------------------

TEST_F(FilesTest, BitmapAndIconSwitchThePictureKind) {
  TPicture picture;
  picture.LoadFromFile(Path("red.png"));
  ChangeCount changes;
  changes.Watch(picture.OnChange);

  // The getter changes the picture: a picture that holds something other than a bitmap drops it
  // for a new, empty one. Check Graphic first if the content matters.
  TBitmap* bitmap = picture.Bitmap();
  EXPECT_EQ(picture.Graphic(), bitmap);
  EXPECT_TRUE(bitmap->Empty());
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(picture.Bitmap(), bitmap);  // already a bitmap: kept
  EXPECT_EQ(changes.Count, 1);

  // The same happens the other way. The picture no longer holds the bitmap, so the earlier pointer
  // must not be used after this.
  TIcon* icon = picture.Icon();
  EXPECT_EQ(picture.Graphic(), icon);
  EXPECT_EQ(picture.Graphic()->ClassName(), "TIcon");
  EXPECT_EQ(changes.Count, 2);

  TBitmap source;
  source.LoadFromFile(Path("green.bmp"));
  picture.SetBitmap(&source);
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
  EXPECT_EQ(picture.Width(), 16);
}

TEST_F(FilesTest, PictureForwardsChangesOfItsGraphic) {
  TPicture picture;
  // Sized before watching, so that just the drawing below is counted.
  picture.Bitmap()->SetSize(4, 4);
  ChangeCount changes;
  changes.Watch(picture.OnChange);
  picture.Bitmap()->Canvas()->FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(changes.Count, 1);
  // The drawing passes from canvas to bitmap to picture, and each step names itself as the sender.
  EXPECT_EQ(changes.Sender, &picture);
}

TEST_F(FilesTest, AssignCopiesPicturesAndGraphics) {
  TPicture original;
  original.LoadFromFile(Path("green.bmp"));

  TPicture copy;
  copy.Assign(&original);
  ASSERT_NE(copy.Graphic(), original.Graphic());
  EXPECT_EQ(copy.Graphic()->ClassName(), "TBitmap");
  EXPECT_TRUE(copy.Graphic()->Equals(*original.Graphic()));
  // A deep copy: drawing on the copy leaves the original alone.
  copy.Bitmap()->Canvas()->SetPixels(0, 0, clRed);
  // The original still shows the green of the file, so the two pictures share no pixels that
  // drawing could change.
  EXPECT_EQ(original.Bitmap()->Canvas()->Pixels(0, 0), clLime);

  TIcon icon;
  icon.LoadFromFile(Path("blue.ico"));
  copy.Assign(&icon);
  // The picture takes on the class of the graphic it is given, and its former bitmap is gone.
  EXPECT_EQ(copy.Graphic()->ClassName(), "TIcon");
  EXPECT_TRUE(copy.Graphic()->Equals(icon));

  // Assigning null empties the picture and isn't an error. An empty picture reports a width of 0.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Graphic(), nullptr);
  EXPECT_EQ(copy.Width(), 0);
  // Assigning a picture to itself must be harmless, here with nothing in it.
  copy.Assign(&copy);

  // Graphics take any other graphic's image, or a picture's.
  TBitmap bitmap;
  // The bitmap stays a bitmap and takes over the icon's image, unlike a picture, which changes its
  // kind.
  bitmap.Assign(&icon);
  EXPECT_EQ(bitmap.Width(), 32);
  EXPECT_EQ(GraphicImage(&bitmap).pixelColor(1, 1), QColor(Qt::blue));
  bitmap.Assign(&original);
  EXPECT_EQ(bitmap.Width(), 16);
  bitmap.Assign(&copy);  // an empty picture
  EXPECT_TRUE(bitmap.Empty());

  TFont font;
  EXPECT_EQ(ErrorOf<EConvertError>([&] { copy.Assign(&font); }),
            "Cannot assign a TFont to a TPicture");
}

TEST(PictureFormats, FilterListsTheRegisteredFormats) {
  EXPECT_EQ(GraphicFilter(TBitmap::StaticClass()), "All (*.bmp)|*.bmp|Bitmaps (*.bmp)|*.bmp");
  EXPECT_EQ(GraphicFilter(TIcon::StaticClass()), "All (*.ico)|*.ico|Icons (*.ico)|*.ico");
  const String all = GraphicFilter(TGraphic::StaticClass());
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  // The end is left open because more formats can follow, such as the one that another test
  // registers.
  EXPECT_EQ(all.rfind("All (*.bmp;*.ico;*.png;*.jpg;*.jpeg;*.gif", 0), 0u) << all;
  for (const char* entry :
       {"|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Portable Network Graphics (*.png)|*.png|"
        "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|GIF Image (*.gif)|*.gif"})
    EXPECT_NE(all.find(entry), String::npos) << all;
  EXPECT_EQ(GraphicFileMask(TIcon::StaticClass()), "*.ico");
  // The extension comes without a dot, while the mask has the star and the dot.
  EXPECT_EQ(GraphicExtension(TBitmap::StaticClass()), "bmp");
  // A class that isn't a graphic matches no format, and the filter is then empty, without even the
  // "All" entry.
  EXPECT_EQ(GraphicFilter(TFont::StaticClass()), "");
}

TEST_F(FilesTest, RegisteredFormatsAreLoadedAndListed) {
  // The dot and the capitals are dropped: the format is found and listed as "tqq". Registration is
  // static, so it isn't tied to the picture made below.
  TPicture::RegisterFileFormat(".TQQ", "Test pictures", TTestGraphic::StaticClass());
  Copy("green.bmp", "green.tqq");
  TPicture picture;
  picture.LoadFromFile(Path("green.tqq"));
  EXPECT_EQ(picture.Graphic()->ClassName(), "TTestGraphic");
  EXPECT_NE(GraphicFilter(TGraphic::StaticClass()).find("|Test pictures (*.tqq)|*.tqq"),
            String::npos);
  EXPECT_EQ(GraphicFilter(TTestGraphic::StaticClass()),
            "All (*.tqq)|*.tqq|Test pictures (*.tqq)|*.tqq");

  // The class must be a graphic, because a picture has to create and load it for a matching file.
  EXPECT_NE(ErrorOf<EInvalidOperation>(
                [] { TPicture::RegisterFileFormat("fnt", "Fonts", TFont::StaticClass()); }),
            "(no error)");
  // An extension is needed to find the format again, so an empty one is refused.
  EXPECT_NE(ErrorOf<EInvalidOperation>(
                [] { TPicture::RegisterFileFormat("", "None", TBitmap::StaticClass()); }),
            "(no error)");
}

// ---- Binary data of form descriptions ------------------------------------------------

String Hex(const QByteArray& bytes) { return bytes.toHex().toUpper().toStdString(); }

// Puts the size in front as four bytes, lowest first: 300 bytes get the prefix 2C 01 00 00.
QByteArray WithLength(const QByteArray& bytes) {
  QByteArray prefix(4, '\0');
  for (int i = 0; i < 4; ++i) prefix[i] = char((bytes.size() >> (8 * i)) & 0xFF);
  return prefix + bytes;
}

QByteArray WithClassName(const char* name, const QByteArray& bytes) {
  // One length byte, then the name without a closing zero, then the data: "TBitmap" starts with
  // 07. A name can have at most 255 characters.
  return QByteArray(1, char(qstrlen(name))) + name + bytes;
}

TEST(GraphicData, GraphicsReadAnyImageWithOrWithoutALength) {
  const QByteArray bmp = Encode(Solid(3, 2, Qt::green), "bmp");
  const QByteArray png = Encode(Solid(5, 5, Qt::red), "png");
  TBitmap bitmap;
  bitmap.ReadData(Bytes(WithLength(bmp)));
  EXPECT_EQ(bitmap.Width(), 3);
  // The length is optional and the format is found from the content, so a bitmap accepts bare PNG
  // data here.
  bitmap.ReadData(Bytes(png));
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Canvas()->Pixels(4, 4), clRed);
  TIcon icon;
  icon.ReadData(Bytes(Encode(Solid(16, 16, Qt::blue, QImage::Format_ARGB32), "ico")));
  EXPECT_EQ(icon.Width(), 16);
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] {
              icon.ReadData({1, 2, 3, 4, 5});
            }),
            "Icon image is not valid");
  // The bad data was refused before the held icon was given up.
  EXPECT_EQ(icon.Width(), 16);
  icon.ReadData({});
  EXPECT_TRUE(icon.Empty());
}

TEST(GraphicData, PictureReadsAClassNameOrABareImage) {
  const QByteArray bmp = Encode(Solid(3, 2, Qt::green), "bmp");
  TPicture picture;
  // The name picks the class, and what follows it is the data of that class, here in the form with
  // a length.
  picture.ReadData(Bytes(WithClassName("TBitmap", WithLength(bmp))));
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
  EXPECT_EQ(picture.Width(), 3);
  // Without a class name the picture finds the kind from the bytes themselves: ICO data gives an
  // icon, and PNG data below a portable image.
  picture.ReadData(Bytes(Encode(Solid(16, 16, Qt::blue, QImage::Format_ARGB32), "ico")));
  EXPECT_EQ(picture.Graphic()->ClassName(), "TIcon");
  picture.ReadData(Bytes(Encode(Solid(7, 7, Qt::red), "png")));
  EXPECT_EQ(picture.Graphic()->ClassName(), "TPortableImage");
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] {
              picture.ReadData({1, 2, 3, 4, 5});
            }),
            "Image is not valid");
  // Bytes that start as a bitmap file are judged as one.
  EXPECT_EQ(ErrorOf<EInvalidGraphic>([&] {
              // The first two bytes are "BM", the mark of a BMP file, so the error is the bitmap's
              // and not the general one above.
              picture.ReadData({0x42, 0x4D, 0, 0});
            }),
            "Bitmap image is not valid");
  // Neither failure replaced the 7 by 7 image.
  EXPECT_EQ(picture.Width(), 7);
  // Empty data is valid and leaves the picture without a graphic, where an icon would remain as an
  // empty object.
  picture.ReadData({});
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(GraphicData, FormDescriptionsCarryPictures) {
  const QByteArray bmp = Encode(Solid(3, 2, Qt::green), "bmp");
  const QByteArray ico = Encode(Solid(32, 32, Qt::blue, QImage::Format_ARGB32), "ico");
  const QByteArray png = Encode(Solid(6, 4, Qt::red), "png");
  TGraphicsHolder holder(nullptr);
  // The three properties use different forms: the glyph has a length, the icon is bare, and the
  // picture has a class name followed by an image without a length.
  ReadComponentText(&holder,
                    "object Holder: TGraphicsHolder\n"
                    "  Glyph.Data = {" +
                        Hex(WithLength(bmp)) +
                        "}\n"
                        "  Icon.Data = {" +
                        Hex(ico) +
                        "}\n"
                        "  Picture.Data = {" +
                        Hex(WithClassName("TPortableImage", png)) +
                        "}\n"
                        "end\n");
  EXPECT_EQ(holder.Glyph()->Width(), 3);
  EXPECT_EQ(holder.Icon()->Width(), 32);
  // The next checks use the graphic, so the test ends here if the description gave none.
  ASSERT_NE(holder.Picture()->Graphic(), nullptr);
  EXPECT_EQ(holder.Picture()->Graphic()->ClassName(), "TPortableImage");
  EXPECT_EQ(holder.Picture()->Width(), 6);
}

}  // namespace

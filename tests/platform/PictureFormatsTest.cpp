// Pictures in every format that the machine's image readers read, from real files that
// the test writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include "platform/ExtDlgs.h"
#include "platform/Graphics.h"
#include "platform/GraphicsQt.h"

namespace {

// Black on the left half, white on the right: survives one-bit and lossy formats.
QImage Halves() {
  // Columns 0 to 7 become black and 8 to 15 stay white. The load test samples columns 2 and 13,
  // well clear of the edge at 8, so blur from lossy compression there does not reach them.
  QImage image(16, 8, QImage::Format_RGB32);
  // A QImage made from a size alone has undefined pixels, so the fill must come before the black
  // half is drawn.
  image.fill(Qt::white);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width() / 2; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

// Each channel may differ by at most 47. That forgives compression noise, yet black and white, 255
// apart, can never pass for each other.
bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 48 && std::abs(a.green() - b.green()) < 48 &&
         std::abs(a.blue() - b.blue()) < 48;
}

// Lower case, because the tests below build file extensions and search strings from these names.
// The list depends on the Qt plugins installed on the machine.
std::vector<std::string> ReaderFormats() {
  std::vector<std::string> formats;
  for (const QByteArray& f : QImageReader::supportedImageFormats())
    formats.push_back(f.toLower().toStdString());
  return formats;
}

// Googletest builds a new fixture for each test, so each has a temporary directory of its own,
// which goes with its files when the fixture is destroyed.
class PictureFormatsTest : public testing::Test {
 protected:
  // Only joins the name to the directory; the file need not exist yet.
  String Path(const std::string& name) const {
    return Dir.filePath(QString::fromStdString(name)).toStdString();
  }
  QTemporaryDir Dir;
};

TEST_F(PictureFormatsTest, EveryFormatThatQtReadsIsOffered) {
  const std::vector<std::string> formats = ReaderFormats();
  // Those that users have most, from the plugins that install-deps installs.
  for (const char* wanted : {"tiff", "webp", "xbm", "pbm", "svg"})
    EXPECT_NE(std::find(formats.begin(), formats.end(), wanted), formats.end())
        << wanted << " cannot be read on this machine";
  const String filter = GraphicFilter(TGraphic::StaticClass());
  const String mask = GraphicFileMask(TGraphic::StaticClass());
  TOpenPictureDialog dialog(nullptr);
  for (const std::string& f : formats) {
    // The added semicolons let the first and last masks match like those in the middle, and keep a
    // short extension from matching inside a longer one: ";*.tif;" is not found in ";*.tiff;".
    EXPECT_NE((";" + mask + ";").find(";*." + f + ";"), String::npos) << f;
    // A filter entry is a description, a bar and a mask, so the pattern stands on both sides of
    // the bar, as in "(*.webp)|*.webp".
    EXPECT_NE(filter.find("(*." + f + ")|*." + f), String::npos) << f;
    EXPECT_NE(dialog.Filter().find("(*." + f + ")|*." + f), String::npos) << f;
  }
  // Each extension once, the registered ones first as before.
  EXPECT_EQ(mask.find("*.png"), mask.rfind("*.png"));
  // With position 0, rfind can match only at the very start, which makes this a test of the
  // prefix.
  EXPECT_EQ(mask.rfind("*.bmp;*.ico;*.png", 0), 0u) << mask;
}

TEST_F(PictureFormatsTest, FilesOfEveryWritableFormatLoadIntoAPicture) {
  const QImage source = Halves();
  const std::vector<std::string> readable = ReaderFormats();
  int written = 0;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    const std::string ext = format.toLower().toStdString();
    // A format that can be written but not read back has nothing to load it, so it is left out.
    if (std::find(readable.begin(), readable.end(), ext) == readable.end()) continue;
    // Upper-case names too: the extension's case plays no part.
    for (const std::string& name : {"halves." + ext, "HALVES2." + format.toUpper().toStdString()}) {
      // The format is given outright, so the writer does not have to work it out from the file
      // name.
      QImageWriter writer(QString::fromStdString(Path(name)), format);
      if (!writer.write(source)) continue;  // a writer that refuses this image
      ++written;
      TPicture picture;
      picture.LoadFromFile(Path(name));
      // An assertion that ends the test, since the graphic is used below.
      ASSERT_NE(picture.Graphic(), nullptr) << name;
      // Some formats hold fixed sizes only (icns): the picture holds what the file holds.
      const QImage held = QImageReader(QString::fromStdString(Path(name))).read();
      EXPECT_EQ(picture.Width(), held.width()) << name;
      EXPECT_EQ(picture.Height(), held.height()) << name;
      // The sample points below are meant for a 16 by 8 image, so a file that holds another size
      // is checked for its size only.
      if (held.size() != source.size()) continue;
      const QImage loaded = GraphicImage(picture.Graphic());
      // Column 2 lies in the black half and column 13 in the white one, so a mirrored or blank
      // image fails.
      EXPECT_TRUE(Near(loaded.pixelColor(2, 4), source.pixelColor(2, 4))) << name;
      EXPECT_TRUE(Near(loaded.pixelColor(13, 4), source.pixelColor(13, 4))) << name;
    }
  }
  // Without this the test would pass with nothing checked if no writer accepted the image.
  EXPECT_GT(written, 0);
}

TEST_F(PictureFormatsTest, ScalableVectorGraphicsLoadAtTheirOwnSize) {
  QFile file(Dir.filePath("shape.svg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const int width = 24, height = 10;
  // QString::arg replaces every occurrence of its marker, so one width and one height fill both
  // the drawing and the rectangle that covers it.
  file.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                     "<rect width=\"%1\" height=\"%2\" fill=\"#0000ff\"/></svg>")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  // Closing flushes the buffered text to disk before the picture reads the file.
  file.close();
  TPicture picture;
  picture.LoadFromFile(Path("shape.svg"));
  EXPECT_EQ(picture.Width(), width);
  EXPECT_EQ(picture.Height(), height);
  EXPECT_EQ(GraphicImage(picture.Graphic()).pixelColor(width / 2, height / 2), QColor(Qt::blue));
}

TEST_F(PictureFormatsTest, AFileThatIsNotOfItsFormatIsRefusedAndThePictureKept) {
  // The extension picks a real image format while the content is plain text, so the failure has to
  // come from reading the data.
  QFile file(Dir.filePath("broken.tiff"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not an image at all");
  file.close();
  TPicture picture;
  // Gives the picture something to lose: the failed load must leave this bitmap, 3 pixels wide, in
  // place.
  picture.Bitmap()->SetSize(3, 2);
  EXPECT_THROW(picture.LoadFromFile(Path("broken.tiff")), EInvalidGraphic);
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
  EXPECT_EQ(picture.Width(), 3);
}

}  // namespace

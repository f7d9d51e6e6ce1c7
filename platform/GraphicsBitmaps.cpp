// Graphics: the images behind bitmaps and icons, read, written and drawn through Qt's
// image readers and writers.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <algorithm>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

namespace {

// Icons list their sizes in a 16-bit count; no real icon has more than a few dozen.
constexpr int kMaxFrames = 64;
// Bytes kept for saving an unchanged graphic as it was read.
constexpr qint64 kMaxOriginal = 16 * 1024 * 1024;

// Frames are stored in one of two 32-bit formats. QPainter cannot paint on 8-bit palette images,
// and TCanvasPrivate::Paint opens a painter directly on the first frame, so such a bitmap has to
// be converted on reading.
QImage Drawable(const QImage& image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// Reads the images of device in format (any readable format when empty); false when the
// device holds no image of that format.
bool ReadFrames(QIODevice& device, const char* format, std::vector<QImage>& frames,
                QByteArray& readFormat) {
  QImageReader reader(&device, format);
  // With detection on, Qt treats a named format as a hint and may accept other content. Turning it
  // off makes the name binding; an empty name still needs detection.
  if (*format) reader.setAutoDetectImageFormat(false);
  if (!reader.canRead()) return false;
  readFormat = reader.format();
  const bool sizes = readFormat == "ico" || readFormat == "cur";
  // The count is held to 1..64: a reader that reports 0 still gets one read attempt, and 200
  // entries stop at 64. Formats other than icons and cursors load their first image.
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

std::vector<uint8_t> FromQBytes(const QByteArray& bytes) {
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

QByteArray ToQBytes(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// Picks the frame that stands for the whole graphic: the first of exactly 32x32, else the largest
// by area, the earlier one winning a tie. Square frames of 16, 48 and 32 give 32; 16 and 48 alone
// give 48. No frames give a null image.
QImage TImageData::Main() const {
  if (Frames.empty()) return QImage();
  const QImage* best = &Frames[0];
  for (const QImage& f : Frames) {
    if (f.size() == QSize(32, 32)) return f;
    if (f.width() * f.height() > best->width() * best->height()) best = &f;
  }
  return *best;
}

// Picks the smallest frame that covers the size in both directions, so that drawing shrinks rather
// than enlarges where it can. With square frames of 16, 32 and 48, a size of 20x20 picks 32; 64x64
// is covered by none and falls back to the largest, 48.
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

void TGraphicPrivate::Modified() {
  // SaveToBytes prefers these bytes to encoding, so they must go once the pixels have changed, or
  // a save would write the picture as it was read.
  Images.Original.clear();
  Q_.Changed();
}

void TGraphicPrivate::SetImage(const QImage& image) {
  Images = TImageData{};
  if (!image.isNull()) Images.Frames.push_back(Drawable(image));
  Q_.Changed();
}

QIcon ToQIcon(const TGraphic* graphic) {
  QIcon icon;
  if (graphic)
    for (const QImage& f : TGraphicPrivate::Of(graphic).Images.Frames)
      icon.addPixmap(QPixmap::fromImage(f));
  return icon;
}

PUBLISH(TGraphic) {}

TGraphic::TGraphic() : D_(std::make_unique<TGraphicPrivate>(*this)) {}
TGraphic::~TGraphic() = default;

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

bool TGraphic::Empty() const { return Width() <= 0 || Height() <= 0; }

int TGraphic::Width() const {
  // Without frames the size comes from Pending, which lets width and height be set one at a time.
  // From 0x0, SetWidth(100) stores 100x0 and the graphic stays Empty; SetHeight(50) then reads the
  // 100 back and creates a 100x50 image.
  return D_->Images.Frames.empty() ? D_->Images.Pending.width() : D_->Images.Main().width();
}
int TGraphic::Height() const {
  return D_->Images.Frames.empty() ? D_->Images.Pending.height() : D_->Images.Main().height();
}

void TGraphic::SetWidth(int width) { Resize(width, Height()); }
void TGraphic::SetHeight(int height) { Resize(Width(), height); }

void TGraphic::Resize(int width, int height) {
  if (!Resizable()) throw EInvalidGraphicOperation("Cannot change the size of an icon");
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  const QImage old = D_->Images.Main();
  TImageData resized;
  if (width > 0 && height > 0) {
    QImage image(
        width, height,
        old.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!old.isNull()) {
      QPainter p(&image);
      // Source mode copies the old pixels with their alpha instead of blending them over the
      // white. Going from 10x10 to 20x10 leaves ten white columns on the right; a smaller size
      // crops.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, old);
    }
    resized.Frames.push_back(image);
  } else {
    resized.Pending = QSize(width, height);
  }
  D_->Images = std::move(resized);
  Changed();
}

void TGraphic::SetTransparent(bool on) {
  if (Store(Transparent_, on)) Changed();
}

void TGraphic::Load(const std::vector<uint8_t>& bytes, const String& fileName, bool anyFormat) {
  // Reading goes into a local first, so a failed read throws with the current images untouched and
  // no change reported. Empty bytes succeed and leave the graphic without frames.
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
  D_->Images = std::move(data);
  Changed();
}

void TGraphic::LoadFromFile(const String& fileName) {
  QFile file(QString::fromStdString(fileName));
  if (!file.exists())
    throw EInvalidGraphic(Format("Cannot open file \"%s\": there is no such file", {fileName}));
  if (!file.open(QIODevice::ReadOnly))
    throw EInvalidGraphic(
        Format("Cannot open file \"%s\": %s", {fileName, file.errorString().toStdString()}));
  // An empty file holds no image: loading it is refused like any other file that is not
  // one, rather than emptying the graphic.
  if (file.size() == 0)
    throw EInvalidGraphic(
        Format("%s: \"%s\" is empty, not %s", {InvalidMessage(), fileName, FileKind()}));
  // Read through the file rather than from a copy in memory: a large file costs only its
  // image, and the bytes are kept only when small.
  TImageData data;
  if (!ReadFrames(file, FileFormat(), data.Frames, data.OriginalFormat))
    throw EInvalidGraphic(Format("%s: \"%s\" is not %s", {InvalidMessage(), fileName, FileKind()}));
  // Reading the image moved the file position, so it goes back to the start first. If that fails
  // the load still succeeds, and a later save encodes the main frame instead.
  if (file.size() <= kMaxOriginal && file.seek(0)) data.Original = file.readAll();
  D_->Images = std::move(data);
  Changed();
}

void TGraphic::LoadFromBytes(const std::vector<uint8_t>& bytes) {
  // The bytes of an empty file: no image, as LoadFromFile says (ReadData's empty data, by
  // contrast, is a description's empty graphic).
  if (bytes.empty()) throw EInvalidGraphic(InvalidMessage());
  Load(bytes, "", false);
}

std::vector<uint8_t> TGraphic::SaveToBytes() const {
  if (Empty()) return {};
  const QByteArray format = *FileFormat() ? QByteArray(FileFormat()) : QByteArray("png");
  // The bytes as read are reused only if they are in the format to be written. ReadData accepts
  // any readable format, so PNG data can sit in a class whose FileFormat is bmp and must then be
  // encoded anew.
  if (!D_->Images.Original.isEmpty() && D_->Images.OriginalFormat == format)
    return FromQBytes(D_->Images.Original);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(D_->Images.Main()))
    throw EInvalidGraphic(
        Format("Cannot write the %s image: %s",
               {format.toUpper().toStdString(), writer.errorString().toStdString()}));
  return FromQBytes(out);
}

void TGraphic::SaveToFile(const String& fileName) const {
  // Encoding comes before the file is opened, because opening truncates it: an image that cannot
  // be encoded leaves an existing file as it was.
  const std::vector<uint8_t> bytes = SaveToBytes();
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()))
    throw EInvalidGraphic(
        Format("Cannot create file \"%s\": %s", {fileName, file.errorString().toStdString()}));
}

void TGraphic::ReadData(const std::vector<uint8_t>& data) {
  // "{}" is what an empty graphic writes.
  if (data.empty()) {
    Assign(nullptr);
    return;
  }
  try {
    Load(data, "", true);
  } catch (const EInvalidGraphic&) {
    // Descriptions put a 4-byte little-endian length before a bitmap's file.
    if (data.size() < 4) throw;
    // The bytes 46 01 00 00 (hex) give 0x146 = 326, which is accepted only if data holds 330
    // bytes. Otherwise the first attempt's exception is rethrown.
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
      D_->Images = TImageData{};
      Changed();
      return;
    }
  }
  if (!source) {
    D_->Images = TImageData{};
    Changed();
    return;
  }
  if (auto* other = dynamic_cast<TGraphic*>(source)) {
    // QImage shares its pixels until one side is modified, so this is cheap even for large images,
    // and painting on one graphic does not show in the other.
    D_->Images = other->D_->Images;
    Transparent_ = other->Transparent_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TGraphic::Equals(const TGraphic& other) const {
  if (Width() != other.Width() || Height() != other.Height()) return false;
  // Both main frames are brought to one format first, since the same picture may be held with or
  // without an alpha channel. Other frames and Transparent_ do not count.
  return D_->Images.Main().convertToFormat(QImage::Format_ARGB32) ==
         other.D_->Images.Main().convertToFormat(QImage::Format_ARGB32);
}

void TGraphic::Draw(TCanvas* canvas, const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  QImage image = D_->Images.Best(QSize(r.Width(), r.Height()));
  if (image.isNull()) return;
  if (Transparent() && !image.hasAlphaChannel()) {
    // The bottom-left pixel's colour is see-through.
    const QRgb key = image.pixel(0, image.height() - 1);
    const QImage mask = image.createMaskFromColor(key, Qt::MaskOutColor);
    // The mask is black where a pixel has the key colour and white elsewhere. In greyscale these
    // become alpha 0 and 255, which only a format with an alpha channel can hold.
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
  }
  TCanvasPrivate::Of(canvas).DrawImage(QRectOf(r), image);
}

PUBLISH(TBitmap) {}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
  if (!Canvas_) {
    // The canvas is made on first use and belongs to the bitmap, so the returned pointer is valid
    // only while the bitmap lives. The back pointer directs its drawing into the bitmap's first
    // frame.
    Canvas_ = std::make_unique<TCanvas>();
    TCanvasPrivate::Of(Canvas_.get()).Bitmap = this;
  }
  return Canvas_.get();
}

TColor TBitmap::TransparentColor() const {
  const QImage image = GraphicImage(this);
  if (image.isNull()) return clNone;
  return FromQColor(image.pixelColor(0, image.height() - 1));
}

void TBitmap::SetSize(int width, int height) { Resize(width, height); }

PUBLISH(TIcon) {}
PUBLISH(TPortableImage) {}

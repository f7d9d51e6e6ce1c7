// Graphics: pictures, which hold a graphic of any registered kind, and the file formats
// that choose the kind.

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

// Keeps a picture's one graphic, or none, and picks the graphic's class from a file extension, a
// class name in stored data or the image bytes themselves. A shared table maps extensions to
// classes; Qt's reader formats join it on the first search or filter request made after the
// application exists. Loading, reading and assigning fill a new graphic first and then pass it to
// Hold, which replaces the old one, listens to its changes and notifies OnChange.
PUBLISH(TPicture) {}

namespace {

struct TFileFormat {
  String Extension;  // lower case, no dot
  String Description;
  TClass GraphicClass;
};

// Built on the first call, so registrations made during static initialisation already find the
// built-in entries. Adding an entry may move the vector, so pointers into it hold just until the
// table next grows.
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

// The object stays owned while its type is checked, so it is freed when the cast fails and the
// exception leaves. cls must not be null.
std::unique_ptr<TGraphic> NewGraphic(TClass cls) {
  std::unique_ptr<TObject> obj(cls->Create(nullptr));
  auto* graphic = dynamic_cast<TGraphic*>(obj.get());
  if (!graphic) throw EInvalidGraphic(Format("%s is not a graphic class", {cls->ClassName()}));
  obj.release();
  return std::unique_ptr<TGraphic>(graphic);
}

// A null class selects every format; otherwise derived classes count too. AddReaderFormats runs
// first because its insertions would invalidate the pointers collected here.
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
  // One leading dot is dropped and case is folded, so ".PCX" is stored as "pcx" and "." is refused
  // as empty.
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

// For bmp and ico alone this gives "All (*.bmp;*.ico)|*.bmp;*.ico|Bitmaps (*.bmp)|*.bmp|Icons
// (*.ico)|*.ico".
String GraphicFilter(TClass graphicClass) {
  const String mask = GraphicFileMask(graphicClass);
  if (mask.empty()) return "";
  String filter = "All (" + mask + ")|" + mask;
  for (const TFileFormat* f : FormatsOf(graphicClass))
    filter += "|" + f->Description + " (*." + f->Extension + ")|*." + f->Extension;
  return filter;
}

// Takes the first entry with exactly this class, not a derived one; with the built-in table
// TPortableImage gives png, which stands before jpg.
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

// Takes ownership. The old graphic is destroyed here, so pointers to it that Bitmap, Icon or
// Graphic returned earlier become invalid. The listener runs last and sees the new graphic, or
// none.
void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  Graphic_ = std::move(graphic);
  if (Graphic_) Graphic_->OnChange = TNotifyEvent([this](TObject*) { Changed(); }, this);
  Changed();
}

// Stores a copy; the caller keeps its own object. The graphic already held is left alone, since
// replacing it with its copy would invalidate the caller's pointer.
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

// Asking for a kind the picture does not hold replaces its graphic with a new T, so calling Bitmap
// on a picture with an icon discards the icon and notifies OnChange.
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
  // A dot before the last separator belongs to a folder: "dir.v2/photo" has no extension, and the
  // lookup then ends in the exception below.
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
  // The first byte is the length of the name: 7, then "TBitmap", then the image from offset 8. The
  // bound keeps the name inside the data and permits an empty image after it.
  if (length > 0 && length < data.size()) {
    const String name(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(length));
    // Bare images get here too: a BMP starts with B, which is 66, but the 66 bytes after it
    // include binary values that make no valid identifier, so it falls through to the content
    // check.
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
  // Content that Qt does not recognise yields an empty format and also goes to TPortableImage.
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

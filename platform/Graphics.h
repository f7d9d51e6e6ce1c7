// Graphics: colours with their names, and (below) fonts, canvases and pictures.
//
// Sections: Colours | Fonts | Pens and brushes | Canvas | Graphics (TGraphic, TBitmap,
// TIcon, TPortableImage) | Pictures. Qt-side access lives in platform/GraphicsQt.h.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Classes.h"
#include "platform/Events.h"
#include "platform/SysUtils.h"
#include "platform/TypInfo.h"
#include "platform/Types.h"

// ---- Colours -------------------------------------------------------------------------

// A colour is 0x00BBGGRR (low byte red); values with the top bit set are system colours,
// whose low byte is the system colour index, resolved by ColorToRGB.
constexpr uint32_t clSystemColor = 0x80000000u;

enum TColor : int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clScrollBar = static_cast<int32_t>(clSystemColor + 0),
  clBackground = static_cast<int32_t>(clSystemColor + 1),
  clActiveCaption = static_cast<int32_t>(clSystemColor + 2),
  clInactiveCaption = static_cast<int32_t>(clSystemColor + 3),
  clMenu = static_cast<int32_t>(clSystemColor + 4),
  clWindow = static_cast<int32_t>(clSystemColor + 5),
  clWindowFrame = static_cast<int32_t>(clSystemColor + 6),
  clMenuText = static_cast<int32_t>(clSystemColor + 7),
  clWindowText = static_cast<int32_t>(clSystemColor + 8),
  clCaptionText = static_cast<int32_t>(clSystemColor + 9),
  clActiveBorder = static_cast<int32_t>(clSystemColor + 10),
  clInactiveBorder = static_cast<int32_t>(clSystemColor + 11),
  clAppWorkSpace = static_cast<int32_t>(clSystemColor + 12),
  clHighlight = static_cast<int32_t>(clSystemColor + 13),
  clHighlightText = static_cast<int32_t>(clSystemColor + 14),
  clBtnFace = static_cast<int32_t>(clSystemColor + 15),
  clBtnShadow = static_cast<int32_t>(clSystemColor + 16),
  clGrayText = static_cast<int32_t>(clSystemColor + 17),
  clBtnText = static_cast<int32_t>(clSystemColor + 18),
  clInactiveCaptionText = static_cast<int32_t>(clSystemColor + 19),
  clBtnHighlight = static_cast<int32_t>(clSystemColor + 20),
  cl3DDkShadow = static_cast<int32_t>(clSystemColor + 21),
  cl3DLight = static_cast<int32_t>(clSystemColor + 22),
  clInfoText = static_cast<int32_t>(clSystemColor + 23),
  clInfoBk = static_cast<int32_t>(clSystemColor + 24),
  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,  // "the control's own default"; has no name in the table
};
DECLARE_TYPEINFO(TColor)

// The identifier ("clBtnFace") when the value has one, else "$" and 8 upper-case hex digits.
String ColorToString(TColor color);
// An identifier (case ignored), else StrToInt's reading ("$00FF0000"); raises as StrToInt.
TColor StringToColor(const String& s);
bool ColorToIdent(int32_t color, String& ident);
bool IdentToColor(const String& ident, int32_t& color);
// Offers all 42 colour names in table order.
void GetColorValues(const TGetStrProc& proc);
// The 0x00BBGGRR value to paint with: system colours get the fixed classic scheme
// (clBtnFace light grey, clHighlight dark blue, ...); clDefault paints as clWindow and
// clNone as white (nothing to show through on a plain surface); anything else unchanged.
TColor ColorToRGB(TColor color);

// ---- Fonts ---------------------------------------------------------------------------

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };
// A named 8-bit character-set number; the face decides the glyphs here, so it is stored only.
enum TFontCharset : uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
  MAC_CHARSET = 77,
  SHIFTJIS_CHARSET = 128,
  HANGEUL_CHARSET = 129,
  GB2312_CHARSET = 134,
  CHINESEBIG5_CHARSET = 136,
  GREEK_CHARSET = 161,
  TURKISH_CHARSET = 162,
  HEBREW_CHARSET = 177,
  ARABIC_CHARSET = 178,
  BALTIC_CHARSET = 186,
  RUSSIAN_CHARSET = 204,
  THAI_CHARSET = 222,
  EASTEUROPE_CHARSET = 238,
  OEM_CHARSET = 255,
};
DECLARE_TYPEINFO(TFontStyle)
DECLARE_TYPEINFO(TFontStyles)
DECLARE_TYPEINFO(TFontPitch)
DECLARE_TYPEINFO(TFontCharset)
// Names of the character sets ("DEFAULT_CHARSET"), which form descriptions may write.
bool CharsetToIdent(int32_t charset, String& ident);
bool IdentToCharset(const String& ident, int32_t& charset);

// A text font. Height is in pixels: negative is the character height (what the screen
// shows); a positive height (a cell height, classically) paints at the same pixel size,
// and 0 at 11. Size is in points at 96 pixels per inch, derived from Height (Size 8 is
// Height -11). Any face name is kept; painting maps "MS Sans Serif" and faces that are
// not installed to an installed family (platform/GraphicsQt.h: FontFamilyFor).
class TFont : public TPersistent {
  DECLARE_CLASS(TFont, TPersistent)
 public:
  static constexpr int PixelsPerInch = 96;
  TFont() = default;

  const String& Name() const { return Name_; }
  void SetName(const String& name);
  int32_t Height() const { return Height_; }
  void SetHeight(int32_t height);
  int32_t Size() const;  // -Height * 72 / 96, rounded half away from zero
  void SetSize(int32_t size);
  TFontStyles Style() const { return Style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  TFontCharset Charset() const { return Charset_; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return Pitch_; }
  void SetPitch(TFontPitch pitch);

  // Copies every attribute of another font, with one OnChange when anything differs.
  void Assign(TPersistent* source) override;
  bool Equals(const TFont& other) const;

  TNotifyEvent OnChange;

 private:
  void Changed();
  String Name_ = "MS Sans Serif";
  int32_t Height_ = -11;
  TFontStyles Style_;
  TColor Color_ = clBlack;
  TFontCharset Charset_ = DEFAULT_CHARSET;
  TFontPitch Pitch_ = fpDefault;
};

// ---- Pens and brushes ----------------------------------------------------------------

enum TPenStyle : uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};
enum TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
DECLARE_TYPEINFO(TPenStyle)
DECLARE_TYPEINFO(TBrushStyle)

// Outlines and lines. A width below 1 draws one pixel wide.
class TPen : public TPersistent {
  DECLARE_CLASS(TPen, TPersistent)
 public:
  TPen() = default;
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  int32_t Width() const { return Width_; }
  void SetWidth(int32_t width);
  TPenStyle Style() const { return Style_; }
  void SetStyle(TPenStyle style);
  void Assign(TPersistent* source) override;
  TNotifyEvent OnChange;

 private:
  void Changed();
  TColor Color_ = clBlack;
  int32_t Width_ = 1;
  TPenStyle Style_ = psSolid;
};

// Fills. Setting a colour while the style is bsClear makes the brush solid again, so that
// "set the colour, then fill" always paints.
class TBrush : public TPersistent {
  DECLARE_CLASS(TBrush, TPersistent)
 public:
  TBrush() = default;
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return Style_; }
  void SetStyle(TBrushStyle style);
  void Assign(TPersistent* source) override;
  TNotifyEvent OnChange;

 private:
  void Changed();
  TColor Color_ = clWhite;
  TBrushStyle Style_ = bsSolid;
};

// ---- Canvas --------------------------------------------------------------------------

class TGraphic;
class TBitmap;
class TCanvasPrivate;

// A drawing surface: a bitmap's image (TBitmap::Canvas) or, for the length of a paint, a
// control's painter (bound through platform/GraphicsQt.h). Rectangles exclude their right
// and bottom edges. Drawing on a canvas that is bound to nothing raises EInvalidOperation
// "Canvas does not allow drawing"; measuring text needs no surface.
class TCanvas : public TPersistent {
  DECLARE_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() const { return Font_.get(); }
  void SetFont(TFont* font) { Font_->Assign(font); }  // copies
  TPen* Pen() const { return Pen_.get(); }
  void SetPen(TPen* pen) { Pen_->Assign(pen); }
  TBrush* Brush() const { return Brush_.get(); }
  void SetBrush(TBrush* brush) { Brush_->Assign(brush); }
  TPoint PenPos() const { return PenPos_; }
  void SetPenPos(TPoint pos) { PenPos_ = pos; }
  // True while there is a surface to draw on.
  bool CanDraw() const;
  // The area that drawing can reach, in canvas coordinates.
  TRect ClipRect() const;

  // Fills r with the brush (nothing for bsClear).
  void FillRect(const TRect& r);
  // A one-pixel border in the brush colour along the inside of r.
  void FrameRect(const TRect& r);
  // Outline with the pen inside the rectangle, interior with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void MoveTo(int x, int y) { PenPos_ = {x, y}; }
  // A line with the pen from PenPos up to, not including, (x, y); PenPos moves there.
  void LineTo(int x, int y);
  // Text with its top-left corner at (x, y) in the font's colour. With a solid brush the
  // text's box (TextExtent) is first filled with the brush colour; with bsClear the
  // text is drawn over what is there. PenPos moves to the end of the text.
  void TextOut(int x, int y, const String& text);
  // As TextOut, but clipped to r, and a solid brush fills all of r.
  void TextRect(const TRect& r, int x, int y, const String& text);
  int TextWidth(const String& text) const;
  int TextHeight(const String& text) const;
  TSize TextExtent(const String& text) const;
  // A graphic at its own size with its top-left corner at (x, y); none or empty draws nothing.
  void Draw(int x, int y, TGraphic* graphic);
  // A graphic scaled to fill r.
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // The colour at (x, y); clNone where it cannot be read (outside, or a surface that
  // keeps no pixels, such as a window being painted).
  TColor Pixels(int x, int y) const;
  void SetPixels(int x, int y, TColor color);

  // Told after each drawing operation (a bitmap's canvas tells its bitmap).
  TNotifyEvent OnChange;

 private:
  friend class TCanvasPrivate;
  void Changed();
  std::unique_ptr<TFont> Font_;
  std::unique_ptr<TPen> Pen_;
  std::unique_ptr<TBrush> Brush_;
  std::unique_ptr<TCanvasPrivate> D_;  // the surface it draws on (platform/GraphicsQt.h)
  TPoint PenPos_;
};

// ---- Graphics ------------------------------------------------------------------------

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
 public:
  using Exception::Exception;
};

class TGraphicPrivate;  // the images behind a graphic (platform/GraphicsQt.h)
class TPicture;

// A picture of some kind: a bitmap, an icon or an image file.
class TGraphic : public TPersistent {
  DECLARE_CLASS(TGraphic, TPersistent)
 public:
  ~TGraphic() override;

  bool Empty() const;  // no image, or one without area
  int Width() const;
  int Height() const;
  // Bitmaps and images change size keeping their top-left content (new area white);
  // icons refuse with EInvalidGraphicOperation. Negative sizes count as 0.
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  // Drawn with see-through parts: an icon's and an image's own alpha; a bitmap's pixels
  // of its transparent colour (its bottom-left pixel).
  virtual bool Transparent() const { return Transparent_; }
  virtual void SetTransparent(bool on);

  // Reads the file in this graphic's own format, whatever its extension; raises
  // EInvalidGraphic when the file is missing, empty or not of that format, and then keeps
  // the image that it had.
  void LoadFromFile(const String& fileName);
  // Writes the image in this graphic's format; raises EInvalidGraphic when it cannot.
  void SaveToFile(const String& fileName) const;
  // The bytes of a file of this graphic's format; raises EInvalidGraphic as LoadFromFile.
  void LoadFromBytes(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> SaveToBytes() const;
  // Bytes from a form description: an image of any readable format, also behind the
  // 4-byte length that descriptions put before a bitmap's file; none empties the graphic.
  void ReadData(const std::vector<uint8_t>& data) override;

  // Takes the image of another graphic of any kind, of a picture's graphic, or none
  // (nil or an empty picture empties this one).
  void Assign(TPersistent* source) override;
  // Same size and same pixels.
  bool Equals(const TGraphic& other) const;

  TNotifyEvent OnChange;

 protected:
  TGraphic();
  virtual void Changed();
  // Draws the image scaled into r.
  virtual void Draw(TCanvas* canvas, const TRect& r);
  // What LoadFromFile reads: the reader's format name ("bmp"), or "" for any image.
  virtual const char* FileFormat() const = 0;
  // Error texts: "Bitmap image is not valid" and "a BMP file".
  virtual const char* InvalidMessage() const = 0;
  virtual const char* FileKind() const = 0;
  virtual bool Resizable() const { return true; }
  void Resize(int width, int height);

 private:
  friend class TGraphicPrivate;
  void Load(const std::vector<uint8_t>& bytes, const String& fileName, bool anyFormat);
  std::unique_ptr<TGraphicPrivate> D_;
  bool Transparent_ = false;
};

// An image of pixels that can be drawn on through its Canvas. A new bitmap is empty.
class TBitmap : public TGraphic {
  DECLARE_CLASS(TBitmap, TGraphic)
 public:
  TBitmap();
  ~TBitmap() override;
  // The canvas that draws into this bitmap; drawing fires the bitmap's OnChange.
  TCanvas* Canvas();
  // The colour treated as see-through when Transparent: the bottom-left pixel.
  TColor TransparentColor() const;
  void SetSize(int width, int height);

 protected:
  const char* FileFormat() const override { return "bmp"; }
  const char* InvalidMessage() const override { return "Bitmap image is not valid"; }
  const char* FileKind() const override { return "a BMP file"; }

 private:
  std::unique_ptr<TCanvas> Canvas_;
};

// An icon: one or more images of different sizes (from an ICO file); Width and Height
// are those of the 32 x 32 image if it has one, else of its largest.
class TIcon : public TGraphic {
  DECLARE_CLASS(TIcon, TGraphic)
 public:
  TIcon() = default;
  bool Transparent() const override { return true; }
  void SetTransparent(bool) override {}

 protected:
  const char* FileFormat() const override { return "ico"; }
  const char* InvalidMessage() const override { return "Icon image is not valid"; }
  const char* FileKind() const override { return "an ICO file"; }
  bool Resizable() const override { return false; }
};

// An image file of any kind that the platform reads (PNG, JPEG, GIF, ...), recognised by
// its content; saved as PNG.
class TPortableImage : public TGraphic {
  DECLARE_CLASS(TPortableImage, TGraphic)
 public:
  TPortableImage() = default;
  bool Transparent() const override { return true; }
  void SetTransparent(bool) override {}

 protected:
  const char* FileFormat() const override { return ""; }
  const char* InvalidMessage() const override { return "Image is not valid"; }
  const char* FileKind() const override { return "an image file of a known kind"; }
};

// ---- Pictures ------------------------------------------------------------------------

// Holds one graphic of any kind, or none. The graphic belongs to the picture: a pointer
// from Graphic, Bitmap or Icon is valid until the picture changes its kind.
class TPicture : public TPersistent {
  DECLARE_CLASS(TPicture, TPersistent)
 public:
  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return Graphic_.get(); }
  // Holds a copy of graphic (of the same class); none empties the picture.
  void SetGraphic(TGraphic* graphic);
  // The picture's bitmap; a picture holding another kind, or nothing, first switches to
  // a new empty bitmap. Likewise Icon.
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* bitmap) { Bitmap()->Assign(bitmap); }
  TIcon* Icon();
  void SetIcon(TIcon* icon) { Icon()->Assign(icon); }
  int Width() const;  // 0 when empty
  int Height() const;

  // Chooses the graphic class by the file's extension among the registered formats
  // (case ignored) and loads the file; raises EInvalidGraphic "Unknown picture file
  // extension (.xyz)" when no format claims it, or as the graphic's LoadFromFile. On an
  // error the picture keeps what it held.
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;  // nothing for an empty picture
  // Bytes from a form description: a graphic class name (length byte, then the name)
  // followed by that graphic's data, or a bare image of any readable format.
  void ReadData(const std::vector<uint8_t>& data) override;
  // Copies another picture or graphic; nil empties the picture.
  void Assign(TPersistent* source) override;

  // Adds a file format for LoadFromFile and GraphicFilter: extension without the dot,
  // a description and a creatable TGraphic class. A known extension gets the new class.
  static void RegisterFileFormat(const String& extension, const String& description,
                                 TClass graphicClass);

  TNotifyEvent OnChange;

 private:
  void Changed();
  void Hold(std::unique_ptr<TGraphic> graphic);
  template <class T>
  T* Force();
  std::unique_ptr<TGraphic> Graphic_;
};

// Besides the registered formats (bmp, ico, png, jpg, jpeg, gif and those added with
// RegisterFileFormat), every format that the machine's image readers read (tiff, webp,
// svg, xbm, pbm, ... as plugins provide) counts as registered, held by a TPortableImage.

// Open-dialog filter of every registered format whose class is graphicClass or descends
// from it: "All (*.bmp;*.ico)|*.bmp;*.ico|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico";
// empty when none is.
String GraphicFilter(TClass graphicClass);
// "*.bmp;*.ico" for the same formats.
String GraphicFileMask(TClass graphicClass);
// The first extension registered for exactly that class, without the dot; empty if none.
String GraphicExtension(TClass graphicClass);

// Graphics: colours and their names, and the colours that Qt paints with. Fonts, canvases,
// bitmaps and pictures each have a file of their own (GraphicsFonts.cpp, ...).

#include "platform/Graphics.h"

#include <array>

#include "platform/GraphicsQt.h"
#include "platform/Published.h"

DEFINE_INTEGER_TYPEINFO(TColor, INT32_MIN, INT32_MAX)

namespace {

// The one colour-name table: conversions, pick lists and the form reader all use it.
constexpr TIdentMapEntry kColorNames[] = {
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

bool ColorToIdent(int32_t color, String& ident) { return IntToIdent(color, ident, kColorNames); }

bool IdentToColor(const String& ident, int32_t& color) {
  return IdentToInt(ident, color, kColorNames);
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

// Form descriptions write "Color = clBtnFace".
[[maybe_unused]] static const bool ColorIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TColor>(), &IdentToColor);

QColor ToQColor(TColor color) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

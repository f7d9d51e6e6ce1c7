// Graphics: colours with their names, and (below) fonts, canvases and pictures.
//
// Sections: Colours
#pragma once

#include <climits>
#include <cstdint>
#include <functional>

#include "platform/SysUtils.h"
#include "platform/TypInfo.h"

// ---- Colours -------------------------------------------------------------------------

// Receives the names of a name table one at a time (colour and cursor pick lists).
using TGetStrProc = std::function<void(const String&)>;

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

// Colour and cursor names: the tables behind the conversions and the pick lists, the
// readings of unnamed values, system colour resolution and the named integer types.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace {

// The order matters: the tests compare it with the pick list and index into it. Entries 0 to 15
// are plain colours, 16 to 40 the system colours, and 41 is clNone.
const std::vector<String> kColorTable = {
    "clBlack",        "clMaroon",      "clGreen",         "clOlive",
    "clNavy",         "clPurple",      "clTeal",          "clGray",
    "clSilver",       "clRed",         "clLime",          "clYellow",
    "clBlue",         "clFuchsia",     "clAqua",          "clWhite",
    "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
    "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
    "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
    "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
    "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
    "clInfoBk",       "clNone"};

// The twenty names in the order the pick list gives them. crSize is left out here and added where
// the conversions are tested.
const std::vector<String> kOfferedCursors = {
    "crDefault", "crArrow",    "crCross",    "crIBeam",   "crSizeNESW",
    "crSizeNS",  "crSizeNWSE", "crSizeWE",   "crUpArrow", "crHourGlass",
    "crDrag",    "crNoDrop",   "crHSplit",   "crVSplit",  "crMultiDrag",
    "crSQLWait", "crNo",       "crAppStart", "crHelp",    "crHandPoint"};

// Runs a function that hands out names through a callback and keeps them in call order, so
// comparing the result also catches a wrong order, a missing name or a duplicate.
template <class F>
std::vector<String> Collect(F getValues) {
  std::vector<String> names;
  getValues([&](const String& s) { names.push_back(s); });
  return names;
}

// Gives the message of the conversion error, or a marker text when the conversion succeeds, so
// that a missing error shows up as a plain mismatch. Other exceptions pass through and fail the
// test.
String ErrorOf(const String& text, TColor (*convert)(const String&)) {
  try {
    convert(text);
  } catch (const EConvertError& e) {
    return e.Message;
  }
  return "(no error)";
}

// ---- Colours -------------------------------------------------------------------------

TEST(ColorNames, OfferedInTableOrder) { EXPECT_EQ(Collect(GetColorValues), kColorTable); }

TEST(ColorNames, ValuesFollowTheTable) {
  struct Case {
    const char* Name;
    uint32_t Value;
  };
  // Red sits in the lowest byte and blue in the third, so clRed is 0x0000FF and clBlue 0xFF0000.
  const Case cases[] = {
      {"clBlack", 0x000000},    {"clMaroon", 0x000080},    {"clNavy", 0x800000},
      {"clSilver", 0xC0C0C0},   {"clRed", 0x0000FF},       {"clBlue", 0xFF0000},
      {"clAqua", 0xFFFF00},     {"clWhite", 0xFFFFFF},     {"clScrollBar", 0x80000000},
      {"clWindow", 0x80000005}, {"clBtnFace", 0x8000000F}, {"clInfoBk", 0x80000018},
      {"clNone", 0x1FFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    int32_t v = 0;
    ASSERT_TRUE(IdentToColor(c.Name, v));
    // Compared as unsigned, since the system colours have the top bit set and are negative as
    // int32_t.
    EXPECT_EQ(static_cast<uint32_t>(v), c.Value);
  }
  // The system colours sit at 0x80000000 plus their index, in table order.
  for (size_t i = 16; i < 41; ++i) {
    int32_t v = 0;
    ASSERT_TRUE(IdentToColor(kColorTable[i], v));
    // For example, clWindow is entry 21, so it must be 0x80000000 + 5.
    EXPECT_EQ(static_cast<uint32_t>(v), 0x80000000u + (i - 16)) << kColorTable[i];
  }
}

TEST(ColorNames, EveryNameReadsBackToItself) {
  for (const String& name : kColorTable) {
    SCOPED_TRACE(name);
    const TColor c = StringToColor(name);
    // This also shows that no two names share a value: the reverse lookup could give only one of
    // them back.
    EXPECT_EQ(ColorToString(c), name);
    // Names are read in any letter case, while the way back gives the spelling of the table.
    EXPECT_EQ(StringToColor(UpperCase(name)), c);
    EXPECT_EQ(StringToColor(LowerCase(name)), c);
    String ident;
    ASSERT_TRUE(ColorToIdent(c, ident));
    EXPECT_EQ(ident, name);
  }
}

TEST(ColorNames, UnnamedValuesAreHexadecimal) {
  struct Case {
    const char* Text;
    uint32_t Value;
    const char* Shown;
  };
  // A value that has a name is shown by it however it was written: 255 is 0xFF and reads as clRed.
  // Others become eight hexadecimal digits, so $ABCDEF is padded and -1 shows all bits set.
  const Case cases[] = {
      {"$00FF0000", 0xFF0000, "clBlue"},      {"$00123456", 0x123456, "$00123456"},
      {"$80000019", 0x80000019, "$80000019"},  // past the last system colour
      {"$20000000", 0x20000000, "$20000000"},  // clDefault has no name
      {"$ABCDEF", 0xABCDEF, "$00ABCDEF"},     {"255", 0x0000FF, "clRed"},
      {"-1", 0xFFFFFFFF, "$FFFFFFFF"},        {"0", 0, "clBlack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TColor color = StringToColor(c.Text);
    EXPECT_EQ(static_cast<uint32_t>(color), c.Value);
    EXPECT_EQ(ColorToString(color), c.Shown);
    EXPECT_EQ(StringToColor(ColorToString(color)), color);
  }
  String ident = "untouched";
  EXPECT_FALSE(ColorToIdent(0x123456, ident));
  int32_t v = 7;
  EXPECT_FALSE(IdentToColor("clNotAColour", v));
  EXPECT_FALSE(IdentToColor("", v));
}

TEST(ColorNames, UnknownTextIsAnIntegerError) {
  // Besides unknown names, this covers empty text, a space inside a name, a name without its
  // prefix, and nine hexadecimal digits, which do not fit in 32 bits. The message quotes the text
  // unchanged.
  for (const char* text : {"clNotAColour", "", "cl Red", "$123456789", "Red"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf(text, StringToColor), "'" + String(text) + "' is not a valid integer value");
  }
}

TEST(ColorToRGB, SystemColoursHaveTheClassicScheme) {
  struct Case {
    TColor Color;
    uint32_t Rgb;
  };
  // Plain colours come back unchanged. clDefault and clNone resolve to white, and an index past
  // the last system colour resolves to black.
  const Case cases[] = {
      {clBtnFace, 0xC0C0C0},
      {clHighlight, 0x800000},
      {clHighlightText, 0xFFFFFF},
      {clWindow, 0xFFFFFF},
      {clWindowText, 0x000000},
      {clBtnShadow, 0x808080},
      {clBtnHighlight, 0xFFFFFF},
      {clInfoBk, 0xE1FFFF},
      {clActiveCaption, 0x800000},
      {clRed, 0x0000FF},
      {clBlack, 0x000000},
      {static_cast<TColor>(0x123456), 0x123456},
      {clDefault, 0xFFFFFF},
      {clNone, 0xFFFFFF},
      {static_cast<TColor>(static_cast<int32_t>(0x80000019u)), 0x000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ColorToString(c.Color));
    EXPECT_EQ(static_cast<uint32_t>(ColorToRGB(c.Color)), c.Rgb);
  }
  for (size_t i = 16; i < 41; ++i) {
    const uint32_t rgb = static_cast<uint32_t>(ColorToRGB(StringToColor(kColorTable[i])));
    // The top byte must be clear: what comes back is a real colour, no longer a system index.
    EXPECT_LE(rgb, 0xFFFFFFu) << kColorTable[i];
  }
}

// ---- Cursors -------------------------------------------------------------------------

TEST(CursorNames, OfferedWithoutTheLastEntry) {
  EXPECT_EQ(Collect(GetCursorValues), kOfferedCursors);
}

TEST(CursorNames, ConversionsKnowAllTwentyOne) {
  std::vector<String> all = kOfferedCursors;
  all.push_back("crSize");
  for (const String& name : all) {
    SCOPED_TRACE(name);
    const TCursor c = StringToCursor(name);
    EXPECT_EQ(CursorToString(c), name);
    EXPECT_EQ(StringToCursor(LowerCase(name)), c);
  }
  struct Case {
    TCursor Cursor;
    const char* Text;
  };
  // Ties the constants to their names; the loop above only shows that names and values agree with
  // each other.
  const Case cases[] = {{crDefault, "crDefault"},     {crArrow, "crArrow"},
                        {crSize, "crSize"},           {crHourGlass, "crHourGlass"},
                        {crHandPoint, "crHandPoint"}, {crSQLWait, "crSQLWait"}};
  for (const auto& c : cases) EXPECT_EQ(CursorToString(c.Cursor), c.Text);
  EXPECT_EQ(static_cast<int>(crHourGlass), -11);
  EXPECT_EQ(static_cast<int>(crSize), -5);
  int32_t v = 0;
  ASSERT_TRUE(IdentToCursor("CRHOURGLASS", v));
  EXPECT_EQ(v, -11);
  EXPECT_FALSE(IdentToCursor("crNone", v));
}

TEST(CursorNames, UnnamedValuesAreDecimalAndSixteenBit) {
  struct Case {
    const char* Text;
    int Value;
    const char* Shown;
  };
  // Only the low 16 bits are kept, read as signed: 65525 - 65536 = -11, which is crHourGlass, and
  // 32768 turns into -32768. Values without a name are shown in decimal, not in hexadecimal as
  // colours are.
  const Case cases[] = {
      {"5", 5, "5"},
      {"-1", -1, "-1"},
      {"-11", -11, "crHourGlass"},
      {"-22", -22, "-22"},
      {"32767", 32767, "32767"},
      {"32768", -32768, "-32768"},
      {"65535", -1, "-1"},
      {"65525", -11, "crHourGlass"},
      {"$FFF5", -11, "crHourGlass"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TCursor cursor = StringToCursor(c.Text);
    EXPECT_EQ(static_cast<int>(cursor), c.Value);
    EXPECT_EQ(CursorToString(cursor), c.Shown);
  }
  String ident;
  EXPECT_FALSE(CursorToIdent(5, ident));
  EXPECT_FALSE(CursorToIdent(65525, ident));  // the identifiers name 16-bit values only
  // Text too large for an integer is an error, unlike 65535 above, which wraps to -1.
  for (const char* text : {"crBogus", "", "99999999999"}) {
    SCOPED_TRACE(text);
    // Written out here because ErrorOf takes only functions that return a colour.
    try {
      StringToCursor(text);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, "'" + String(text) + "' is not a valid integer value");
    }
  }
}

// ---- Named integer types -------------------------------------------------------------

TEST(NamedIntegerTypes, CarryTheirNamesAndRanges) {
  struct Case {
    PTypeInfo Info;
    const char* Name;
    TOrdType Ord;
    int32_t Min, Max;
  };
  // The ordinal type and the range must agree: a cursor is a signed 16-bit value, the other two
  // are signed 32-bit ones.
  const Case cases[] = {
      {TypeInfo<TColor>(), "TColor", otSLong, INT32_MIN, INT32_MAX},
      {TypeInfo<TCursor>(), "TCursor", otSWord, -32768, 32767},
      {TypeInfo<TModalResult>(), "TModalResult", otSLong, INT32_MIN, INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Stops here on a null pointer, as the checks below read through it.
    ASSERT_NE(c.Info, nullptr);
    EXPECT_EQ(c.Info->Kind, tkInteger);
    EXPECT_EQ(c.Info->Name, c.Name);
    EXPECT_EQ(GetTypeData(c.Info)->OrdType, c.Ord);
    EXPECT_EQ(GetTypeData(c.Info)->MinValue, c.Min);
    EXPECT_EQ(GetTypeData(c.Info)->MaxValue, c.Max);
  }
  // TColor has the same range as a plain 32-bit integer, yet needs type information of its own, so
  // that the two can be told apart.
  EXPECT_NE(TypeInfo<TColor>(), TypeInfo<int32_t>());
  EXPECT_EQ(static_cast<int>(mrCancel), 2);
  EXPECT_EQ(static_cast<int>(mrYesToAll), 10);
}

}  // namespace

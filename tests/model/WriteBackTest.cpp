// Write-back: every line of the write table with its read-back, the character-code and
// set-text rules, the failure paths with their messages and unchanged values, class
// editors and component handles, and the hook chain.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "model/PropUni.h"
#include "model/PropUniRegistry.h"
#include "tests/model/PropUniFixtures.h"

namespace {

// What the object holds: an ordinal, a text or a float, read through the type information.
using Held = std::variant<int32_t, String, long double>;

// The result of GetPropInfo is used unchecked, so prop must name an existing property. Two Held
// values are equal only if they hold the same alternative, so an expected float has to arrive as a
// long double and an expected text as a String.
Held Read(TObject* obj, const String& prop) {
  PPropInfo p = GetPropInfo(obj, prop);
  switch (p->PropType->Kind) {
    case tkFloat:
      return GetFloatProp(obj, p);
    case tkString:
    case tkLString:
    case tkWString:
      return GetStrProp(obj, p);
    default:
      return GetOrdProp(obj, p);
  }
}

// The result starts as "stale" so that a writer that returns without setting it is noticed;
// properties with no write rule are expected to clear it to empty. With passInfo false the writer
// gets a null PPropInfo and has to find the property by name.
String Write(TObject* obj, const String& prop, const String& value, bool passInfo = true) {
  TComponentProperties snap(obj);
  String result = "stale";
  snap.SetPropValue(obj, prop, value, passInfo ? GetPropInfo(obj, prop) : nullptr, result);
  return result;
}

struct Case {
  const char* Prop;
  String Value;
  String Result;
  Held Stored;
};

void CheckWrites(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Every case must behave alike with the property's record supplied and with it looked up by
    // name. A new object each time keeps one write from affecting the next.
    for (bool passInfo : {true, false}) {
      TFxAll obj;
      EXPECT_EQ(Write(&obj, c.Prop, c.Value, passInfo), c.Result) << c.Prop << " <- " << c.Value;
      EXPECT_EQ(Read(&obj, c.Prop), c.Stored) << c.Prop << " <- " << c.Value;
    }
  }
}

TEST(WriteBack, Integers) {
  // A leading $ marks hexadecimal, so "$10" is 16. 300 is 0x12C and an eight-bit property keeps
  // 0x2C, which reads back as 44; -1 stored in U8 reads back as 255.
  CheckWrites({{"S32", "42", "42", 42},
               {"S32", "-7", "-7", -7},
               {"S32", " 12 ", "12", 12},
               {"S32", "$10", "16", 16},
               {"S32", "-2147483648", "-2147483648", INT32_MIN},
               {"S16", "-32768", "-32768", -32768},
               {"U16", "65535", "65535", 65535},
               {"U8", "255", "255", 255},
               // The property keeps its own width; the read-back shows what it kept.
               {"S8", "300", "44", 44},
               {"U8", "-1", "255", 255},
               {"ModalResult", "6", "6", 6},
               {"s32", "5", "5", 5}});
}

TEST(WriteBack, ColoursAndCursors) {
  // A colour is accepted by name in whatever case, as hexadecimal or as decimal, and returned in
  // the form of its row: "$00FF0000" comes back as clBlue and "16" as "$00000010". Paint is
  // written as a plain number.
  CheckWrites({{"Color", "clRed", "clRed", clRed},
               {"Color", "CLRED", "clRed", clRed},
               {"Color", "$00FF0000", "clBlue", clBlue},
               {"Color", "$00123456", "$00123456", 0x123456},
               {"Color", "16", "$00000010", 16},
               {"ColorCursor", "clRed", "clRed", clRed},
               {"Paint", "255", "255", 255},
               {"Cursor", "crHourGlass", "crHourGlass", -11},
               {"Cursor", "-11", "crHourGlass", -11},
               {"Cursor", "5", "5", 5},
               {"DragCursor", "crDrag", "crDrag", -12},
               {"WideCursor", "crHandPoint", "crHandPoint", -21}});
}

TEST(WriteBack, Characters) {
  // A text that starts with # gives a code, with blanks ignored, so "# 6 5" is 65. Otherwise the
  // text is trimmed and its first code point counts; if nothing is left, the code is 0. The euro
  // sign decodes as 0x20AC, which is 8364.
  CheckWrites({{"Letter", "A", "A", 65},
               {"Letter", "#9", "#9", 9},
               {"Letter", "# 6 5", "A", 65},
               {"Letter", "AB", "A", 65},
               {"Letter", " B ", "B", 66},
               {"Letter", "", "#0", 0},
               {"Letter", "   ", "#0", 0},
               {"Letter", "#255", "#255", 255},
               {"Letter", "#127", "\x7f", 127},
               {"Letter", "\xc3\xa9", "#233", 233},  // é is one code point
               {"Wide", "A", "A", 65},
               {"Wide", "\xc4\x80", "#256", 256},         // Ā
               {"Wide", "\xe2\x82\xac!", "#8364", 8364},  // € and the rest ignored
               {"Wide", "#65535", "#65535", 65535},
               {"Wide", "", "#0", 0}});
}

TEST(WriteBack, EnumerationsAndBooleans) {
  // Enumeration names match in whatever case, but a boolean is true only for the exact text
  // "True"; "true" stores False without an error.
  CheckWrites({{"Shade", "shGreen", "shGreen", 1},
               {"Shade", "SHBLUE", "shBlue", 2},
               {"Shade", "shred", "shRed", 0},
               {"Flag", "True", "True", 1},
               {"Flag", "true", "False", 0},
               {"Flag", "False", "False", 0},
               {"Flag", "yes", "False", 0},
               {"Flag", "", "False", 0}});
}

TEST(WriteBack, Floats) {
  // A comp rounds to a whole number, so 12345.6 gives 12346, and a currency to four decimals, so
  // 1.23456 gives 1.2346. The returned text need not equal the row's: the same single shows as 0.1
  // in a row.
  CheckWrites({{"Dbl", "1.5", "1.5", 1.5L},
               {"Dbl", " -2.25e3 ", "-2250", -2250.0L},
               {"Ext", "0.1", "0.1", 0.1L},
               // Fifteen digits whatever the type, so a single shows its binary value.
               {"Single", "0.1", "0.100000001490116", static_cast<long double>(0.1f)},
               {"CompValue", "12345.6", "12346", 12346.0L},
               {"Money", "1.23456", "1.2346", 1.2346L}});
}

// ---- Floats at their type's limits ----------------------------------------------------

// The row's text, and the longest text that its editor takes.
std::pair<String, size_t> RowOf(TObject* obj, const String& prop) {
  TComponentProperties snap(obj);
  const int i = snap.PropList->IndexOf(prop);
  // A missing row fails the caller's width check, because the eight characters of this text exceed
  // the width 0.
  if (i < 0) return {"(no row)", 0};
  const auto* row = static_cast<TEProperty*>(snap.PropList->GetObject(i));
  return {row->ValueText, row->MaxLength};
}

struct LimitCase {
  const char* Prop;
  const char* What;
  std::function<void(TFxAll&)> Set;
  bool Exact;  // the row's text names this very value (else the value that it rounds to)
};

// The text that a row shows, and the text that an edit returns, write back without an error.
// The returned text is a fixed point: written again it returns itself and keeps its value.
// Where the row's digits suffice (the limits among them), the row's text names the value
// itself.
TEST(WriteBack, FloatTextsWriteBackAtEachTypesLimits) {
  using F = std::numeric_limits<float>;
  using D = std::numeric_limits<double>;
  using E = std::numeric_limits<long double>;
  // Where Exact is false, the row may name a neighbour of the value. 0.1 + 0.2 needs 17 digits to
  // differ from 0.3 and a double's row has 16; the comp of 19 digits is shown with 18.
  const std::vector<LimitCase> cases = {
      {"Single", "max", [](TFxAll& o) { o.Single = F::max(); }, true},
      {"Single", "lowest", [](TFxAll& o) { o.Single = F::lowest(); }, true},
      {"Single", "denorm_min", [](TFxAll& o) { o.Single = F::denorm_min(); }, true},
      {"Single", "-denorm_min", [](TFxAll& o) { o.Single = -F::denorm_min(); }, true},
      {"Single", "min", [](TFxAll& o) { o.Single = F::min(); }, false},
      {"Single", "1/3", [](TFxAll& o) { o.Single = 1.0f / 3; }, false},
      {"Dbl", "max", [](TFxAll& o) { o.Dbl = D::max(); }, true},
      {"Dbl", "lowest", [](TFxAll& o) { o.Dbl = D::lowest(); }, true},
      {"Dbl", "denorm_min", [](TFxAll& o) { o.Dbl = D::denorm_min(); }, true},
      {"Dbl", "min", [](TFxAll& o) { o.Dbl = D::min(); }, false},
      {"Dbl", "0.1+0.2", [](TFxAll& o) { o.Dbl = 0.1 + 0.2; }, false},
      {"Ext", "max", [](TFxAll& o) { o.Ext = E::max(); }, true},
      {"Ext", "lowest", [](TFxAll& o) { o.Ext = E::lowest(); }, true},
      {"Ext", "denorm_min", [](TFxAll& o) { o.Ext = E::denorm_min(); }, true},
      {"Ext", "-denorm_min", [](TFxAll& o) { o.Ext = -E::denorm_min(); }, true},
      {"Ext", "1E+4000", [](TFxAll& o) { o.Ext = 1e4000L; }, true},
      {"Ext", "min", [](TFxAll& o) { o.Ext = E::min(); }, false},
      {"CompValue", "max", [](TFxAll& o) { o.CompValue = Comp{INT64_MAX}; }, true},
      {"CompValue", "min", [](TFxAll& o) { o.CompValue = Comp{INT64_MIN}; }, true},
      {"CompValue", "18 digits", [](TFxAll& o) { o.CompValue = Comp{123456789012345678}; }, true},
      {"CompValue", "19 digits", [](TFxAll& o) { o.CompValue = Comp{1234567890123456789}; }, false},
      {"Money", "max", [](TFxAll& o) { o.Money = Currency{INT64_MAX}; }, true},
      {"Money", "min", [](TFxAll& o) { o.Money = Currency{INT64_MIN}; }, true},
      {"Money", "smallest", [](TFxAll& o) { o.Money = Currency{-1}; }, true},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(String(c.Prop) + " at " + c.What);
    TFxAll obj;
    c.Set(obj);
    PPropInfo prop = GetPropInfo(&obj, c.Prop);
    const long double held = GetFloatProp(&obj, prop);
    const auto [shown, width] = RowOf(&obj, c.Prop);
    EXPECT_LE(shown.size(), width) << shown;  // the editor takes the whole text
    String returned, again, third;
    ASSERT_NO_THROW(returned = Write(&obj, c.Prop, shown)) << shown;
    EXPECT_LE(returned.size(), width) << returned;
    if (c.Exact) {
      EXPECT_EQ(GetFloatProp(&obj, prop), held) << shown;
    }
    // The returned text has fifteen digits, which can round a limit upwards: the largest double
    // comes back as 1.79769313486232E+308, slightly more than the type can hold, and this text
    // must still be accepted.
    ASSERT_NO_THROW(again = Write(&obj, c.Prop, returned)) << returned;
    EXPECT_EQ(again, returned);
    // Taken after the second write, because rounding to the returned digits may have moved the
    // value once. From here on another write must move neither the text nor the value.
    const long double kept = GetFloatProp(&obj, prop);
    ASSERT_NO_THROW(third = Write(&obj, c.Prop, again)) << again;
    EXPECT_EQ(third, again);
    EXPECT_EQ(GetFloatProp(&obj, prop), kept) << again;
  }
}

TEST(WriteBack, Strings) {
  // Short holds twenty characters, so the 23 given are cut after "j" without an error, and the
  // returned text shows the cut.
  CheckWrites(
      {{"Caption", "h\xc3\xa9llo", "h\xc3\xa9llo", String("h\xc3\xa9llo")},
       {"Caption", "", "", String()},
       {"Short", "abc", "abc", String("abc")},
       {"Short", "0123456789abcdefghijKLM", "0123456789abcdefghij", String("0123456789abcdefghij")},
       {"WideText",
        "w\xc3\xa9"
        "de",
        "w\xc3\xa9"
        "de",
        String("w\xc3\xa9"
               "de")},
       {"Name", "Button1", "Button1", String("Button1")}});
}

TEST(WriteBack, Sets) {
  const int32_t sys = 1, min = 2, help = 8;
  // Brackets are dropped wherever they stand, and items that are empty or name nothing are skipped
  // without an error. The stored set is compared as a bit pattern: "[Gamma,Alpha]" sets bits 2 and
  // 0, which is 5, and comes back in ordinal order.
  CheckWrites({{"Icons", "[biMinimize,biSystemMenu]", "[biSystemMenu,biMinimize]", sys | min},
               // Items are not trimmed: " biSystemMenu" names nothing.
               {"Icons", "[biMinimize, biSystemMenu]", "[biMinimize]", min},
               {"Icons", "[]", "[]", 0},
               {"Icons", "", "[]", 0},
               {"Icons", "biHelp", "[biHelp]", help},
               {"Icons", "[BIHELP]", "[biHelp]", help},
               {"Icons", "[[biHelp]],]", "[biHelp]", help},
               {"Icons", "[nope,,biHelp,]", "[biHelp]", help},
               {"Letters", "[Gamma,Alpha]", "[Alpha,Gamma]", 5},
               // Ordinals above 31 fit no set and are skipped.
               {"Wides", "[w32,w1,w33,w31]", "[w1,w31]", static_cast<int32_t>(0x80000002u)}});
}

TEST(WriteBack, WriteMethodsThatChangeTheValueAreReadBack) {
  // The write method of Clamped limits the value to 0 to 100. The returned text is read from the
  // property after the write and not copied from the input, so 150 comes back as "100".
  CheckWrites({{"Clamped", "150", "100", 100},
               {"Clamped", "-3", "0", 0},
               {"Clamped", "50", "50", 50},
               {"Positive", "9", "9", 9}});
}

struct Failure {
  const char* Prop;
  String Value;
  String Message;
};

void CheckFailures(const std::vector<Failure>& cases) {
  for (const Failure& c : cases) {
    TFxAll obj;
    obj.Popup = nullptr;
    // The value is taken before the attempt, so the last check shows that a refused write has left
    // the property as it was.
    const Held before = Read(&obj, c.Prop);
    try {
      Write(&obj, c.Prop, c.Value);
      ADD_FAILURE() << c.Prop << " <- " << c.Value << " did not raise";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.Message) << c.Prop << " <- " << c.Value;
    }
    EXPECT_EQ(Read(&obj, c.Prop), before) << c.Prop << " <- " << c.Value;
  }
}

TEST(WriteBack, TextsThatDoNotConvertRaiseAndStoreNothing) {
  // The message depends on the step that fails. 1.2E+4932 is beyond an extended and fails as text,
  // while 1.8E+308 converts and then overflows the double. For "#" and "#x" the quoted part is
  // what follows the #. The largest single shows as 3.4028235E+38, so 3.4028236E+38 is the next
  // eight-digit text up and is refused.
  CheckFailures({
      {"S32", "abc", "'abc' is not a valid integer value"},
      {"S32", "", "'' is not a valid integer value"},
      {"S32", "12x", "'12x' is not a valid integer value"},
      // Outside 32 bits: raised, never wrapped.
      {"S32", "2147483648", "'2147483648' is not a valid integer value"},
      {"S32", "-2147483649", "'-2147483649' is not a valid integer value"},
      {"S32", "99999999999999999999", "'99999999999999999999' is not a valid integer value"},
      {"ModalResult", "mrYes", "'mrYes' is not a valid integer value"},
      {"Color", "clNoSuch", "'clNoSuch' is not a valid integer value"},
      {"Cursor", "crNoSuch", "'crNoSuch' is not a valid integer value"},
      {"Letter", "#", "'' is not a valid integer value"},
      {"Letter", "#x", "'x' is not a valid integer value"},
      {"Dbl", "x", "'x' is not a valid floating point value"},
      {"Dbl", "", "'' is not a valid floating point value"},
      {"Single", "1e39", "Floating point overflow"},
      // Beyond the rounding of the limit's own text: still too large.
      {"Single", "3.4028236E+38", "Floating point overflow"},
      {"Dbl", "1.8E+308", "Floating point overflow"},
      {"Dbl", "-1.79769313486233E+308", "Floating point overflow"},
      {"Ext", "1.2E+4932", "'1.2E+4932' is not a valid floating point value"},
      {"CompValue", "9.22337203685479E+18", "Floating point overflow"},
      {"Money", "922337203685479", "Floating point overflow"},
  });
}

TEST(WriteBack, CharacterCodesThatDoNotFitAreRefused) {
  // A code that parses but is out of range is refused with the whole text quoted, # included. The
  // limits are 255 for Letter and 65535 for Wide; F0 9F 98 80 decodes to U+1F600, which needs more
  // than sixteen bits.
  CheckFailures({
      {"Letter", "\xc4\x80", "'\xc4\x80' is not a valid Char value"},  // Ā is 256
      {"Letter", "#256", "'#256' is not a valid Char value"},
      {"Letter", "#300", "'#300' is not a valid Char value"},
      {"Letter", "#-1", "'#-1' is not a valid Char value"},
      {"Letter", "\xff", "'\xff' is not a valid Char value"},          // not UTF-8
      {"Letter", "\xc3", "'\xc3' is not a valid Char value"},          // cut short
      {"Letter", "\xc0\x81", "'\xc0\x81' is not a valid Char value"},  // overlong
      {"Wide", "\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80' is not a valid WideChar value"},
      {"Wide", "#65536", "'#65536' is not a valid WideChar value"},
      {"Wide", "\xed\xa0\x80", "'\xed\xa0\x80' is not a valid WideChar value"},  // surrogate
  });
}

TEST(WriteBack, EnumerationTextsThatNameNoValueAreRefused) {
  // Unlike the text for a number or a character, an enumeration text is not trimmed, and an
  // ordinal such as "1" is not taken for a name.
  CheckFailures({
      {"Shade", "shPurple", "'shPurple' is not a valid TFxShade value"},
      {"Shade", "", "'' is not a valid TFxShade value"},
      {"Shade", " shRed", "' shRed' is not a valid TFxShade value"},
      {"Shade", "1", "'1' is not a valid TFxShade value"},
  });
}

TEST(WriteBack, RefusalsOfWriteMethodsPassWithTheirOwnMessage) {
  CheckFailures({
      {"Positive", "-5", "Positive must not be negative"},
      {"Name", "1abc", "'1abc' is not a valid component name"},
  });
  TFxAll obj;
  // CheckFailures catches the base class and so cannot tell whether the exception type survived;
  // this check can. The 1 below is the value that a new object starts with.
  EXPECT_THROW(Write(&obj, "Positive", "-5"), EFxRefused);
  EXPECT_EQ(obj.Positive(), 1);
}

TEST(WriteBack, NothingForUnknownPropertiesEventsAndKindsWithoutRule) {
  TFxAll obj;
  obj.OnNotify = TFxNotifyEvent(&obj, &TFxAll::Handler);
  EXPECT_EQ(Write(&obj, "NoSuchProperty", "1", false), "");
  // An event cannot be written as text: both calls return empty and the handler set above stays
  // assigned.
  EXPECT_EQ(Write(&obj, "OnNotify", "", true), "");
  EXPECT_EQ(Write(&obj, "OnNotify", "Handler", false), "");
  EXPECT_TRUE(static_cast<bool>(obj.OnNotify));
  TFxOddKinds odd;  // its accessors raise if anything is read or stored
  for (const char* name : {"OddVariant", "OddTFxArray", "OddTFxRecord", "OddIFxThing"})
    EXPECT_EQ(Write(&odd, name, "1"), "") << name;
}

// ---- Class-typed properties ----------------------------------------------------------

TObject* gEditedObject = nullptr;
// The editors are plain routines without state of their own, so what they were called with is left
// in globals for the test to read.
PPropInfo gEditedProp = nullptr;
int gEditorCalls = 0;

void GrowFont(TObject* obj, PPropInfo prop) {
  ++gEditorCalls;
  gEditedObject = obj;
  gEditedProp = prop;
  static_cast<TFxFont*>(GetObjectProp(obj, prop))->Size += 10;
}

// Replaces the object that the property holds, where GrowFont changes it in place. The cast
// requires obj to be a TFxAll, so this routine may be registered only for classes that are edited
// through one.
void PickOtherPopup(TObject* obj, PPropInfo prop) {
  ++gEditorCalls;
  SetObjectProp(obj, prop, static_cast<TFxAll*>(obj)->FindComponent("Chosen"));
}

TEST(WriteBack, ClassEditorRunsAndTheValueIsIgnored) {
  TRegistriesAside aside;
  RegisterClassEditor("tfxfont", GrowFont);
  RegisterClassEditor("TFxFont", PickOtherPopup);  // never found: the first one wins
  RegisterClassEditor("TFxPopup", PickOtherPopup);
  TFxAll obj;
  gEditorCalls = 0;
  for (const String value : {"whatever", "", "12"})
    EXPECT_EQ(Write(&obj, "Font", value), "(TFxFont)");
  EXPECT_EQ(gEditorCalls, 3);
  EXPECT_EQ(gEditedObject, &obj);
  EXPECT_EQ(gEditedProp, GetPropInfo(&obj, "Font"));
  // Size starts at 8 and each of the three writes runs the editor once: 8 + 3 * 10 = 38.
  EXPECT_EQ(obj.Font->Size, 38);

  auto* chosen = new TFxPopup(&obj);
  // The editor finds the component by this name among those owned by obj, so owner and name must
  // be set before the write.
  chosen->SetName("Chosen");
  EXPECT_EQ(Write(&obj, "Popup", "not a number"), "(TFxPopup)");
  EXPECT_EQ(obj.Popup, chosen);
  EXPECT_EQ(gEditorCalls, 4);
}

TEST(WriteBack, ClassWithoutEditorTakesAComponentHandle) {
  TFxAll obj;
  auto* popup = new TFxPopup(&obj);
  auto* child = new TFxPopupChild(&obj);
  // Without an editor the text is the decimal handle of a component, and 0 clears the property. A
  // component of a descendant class is accepted, and the returned text still names the declared
  // class TFxPopup.
  const String popupHandle = IntToStr(popup->ComponentHandle());
  EXPECT_EQ(Write(&obj, "Popup", popupHandle), "(TFxPopup)");
  EXPECT_EQ(obj.Popup, popup);
  EXPECT_EQ(Write(&obj, "Popup", IntToStr(child->ComponentHandle())), "(TFxPopup)");
  EXPECT_EQ(obj.Popup, child);
  EXPECT_EQ(Write(&obj, "Popup", "0"), "(TFxPopup)");
  EXPECT_EQ(obj.Popup, nullptr);
  EXPECT_EQ(Write(&obj, "Popup", " " + popupHandle + " "), "(TFxPopup)");
  EXPECT_EQ(obj.Popup, popup);
}

// A number that is not a live component of the property's class stores nothing: not an
// address, not a freed component, not a component of another class.
TEST(WriteBack, ClassWithoutEditorRefusesAnythingButALiveComponentOfItsClass) {
  TFxAll obj;
  auto* popup = new TFxPopup(&obj);
  auto* other = new TFxAll(&obj);
  auto* gone = new TFxPopup(nullptr);
  // Read while the component is alive; after the delete the text is a well-formed number that
  // names nothing.
  const String goneHandle = IntToStr(gone->ComponentHandle());
  delete gone;
  obj.Popup = popup;
  const auto address = reinterpret_cast<uintptr_t>(popup);
  // There are two ways to fail: texts that are no 32-bit integer, among them the full address in a
  // 64-bit program, and integers that name no live TFxPopup. The mask keeps the low 31 bits of the
  // address, so that number gets past the conversion and is refused at the second step.
  const struct {
    String Value;
    String Message;
  } cases[] = {
      {"abc", "'abc' is not a valid integer value"},
      {"", "'' is not a valid integer value"},
      {IntToStr(static_cast<int64_t>(address)),
       "'" + IntToStr(static_cast<int64_t>(address)) + "' is not a valid integer value"},
      {IntToStr(static_cast<int32_t>(address & 0x7FFFFFFF)),
       "'" + IntToStr(static_cast<int32_t>(address & 0x7FFFFFFF)) +
           "' is not a valid TFxPopup value"},
      {goneHandle, "'" + goneHandle + "' is not a valid TFxPopup value"},
      {IntToStr(other->ComponentHandle()),
       "'" + IntToStr(other->ComponentHandle()) + "' is not a valid TFxPopup value"},
      {"-1", "'-1' is not a valid TFxPopup value"},
  };
  for (const auto& c : cases) {
    try {
      Write(&obj, "Popup", c.Value);
      ADD_FAILURE() << c.Value << " was accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, c.Message);
    }
    EXPECT_EQ(obj.Popup, popup) << c.Value;
  }
}

// ---- Hook chain ----------------------------------------------------------------------

struct HookLog {
  int Queries = 0;
  int Customs = 0;
  bool Answer = false;
  TObject* Obj = nullptr;
  String Name, Value;
  PPropInfo Info = nullptr;
} gHooks;

bool Query(TObject* obj, const String& name, const String& value, PPropInfo info) {
  ++gHooks.Queries;
  gHooks.Obj = obj;
  gHooks.Name = name;
  gHooks.Value = value;
  gHooks.Info = info;
  return gHooks.Answer;
}

// Stores nothing in the object, so S32 staying 0 shows that the default writer did not run as
// well.
void Custom(TObject*, const String&, const String& value, PPropInfo, String& result) {
  ++gHooks.Customs;
  result = "custom:" + value;
}

void LeaveResult(TObject*, const String&, const String&, PPropInfo, String&) { ++gHooks.Customs; }

TEST(WriteBack, HookChain) {
  // The custom writer runs only when both hooks are set and the query answers true. A custom
  // writer without a query is not called, and a true answer without a custom writer falls back to
  // the default write.
  const struct {
    bool HasQuery;
    bool Answer;
    bool HasCustom;
    bool CustomWrites;
  } cases[] = {
      {false, false, false, false}, {false, false, true, false}, {true, false, false, false},
      {true, false, true, false},   {true, true, false, false},  {true, true, true, true},
  };
  for (const auto& c : cases) {
    TFxAll obj;
    TComponentProperties snap(&obj);
    // Cleared first, then given its answer; the other way round the reset would wipe the answer.
    gHooks = {};
    gHooks.Answer = c.Answer;
    snap.OnQueryWrite = c.HasQuery ? Query : nullptr;
    snap.OnCustomWrite = c.HasCustom ? Custom : nullptr;
    String result;
    PPropInfo info = GetPropInfo(&obj, "S32");
    snap.SetPropValue(&obj, "S32", "77", info, result);
    const String label = IntToStr(c.HasQuery) + IntToStr(c.Answer) + IntToStr(c.HasCustom);
    EXPECT_EQ(gHooks.Queries, c.HasQuery ? 1 : 0) << label;
    EXPECT_EQ(gHooks.Customs, c.CustomWrites ? 1 : 0) << label;
    EXPECT_EQ(result, c.CustomWrites ? "custom:77" : "77") << label;
    EXPECT_EQ(obj.S32, c.CustomWrites ? 0 : 77) << label;
    if (c.HasQuery) {
      EXPECT_EQ(gHooks.Obj, &obj);
      EXPECT_EQ(gHooks.Name, "S32");
      EXPECT_EQ(gHooks.Value, "77");
      EXPECT_EQ(gHooks.Info, info);
    }
  }
}

TEST(WriteBack, CustomWriterOwnsTheResultAndGetsNoPropInfoWhenNoneWasGiven) {
  TFxAll obj;
  TComponentProperties snap(&obj);
  gHooks = {};
  gHooks.Answer = true;
  snap.OnQueryWrite = Query;
  snap.OnCustomWrite = LeaveResult;
  String result = "left alone";
  // The null goes to the query unchanged instead of being looked up first. The result keeps its
  // text because neither SetPropValue nor this writer touches it, so a custom writer has to set it
  // itself.
  snap.SetPropValue(&obj, "S32", "5", nullptr, result);
  EXPECT_EQ(result, "left alone");
  EXPECT_EQ(gHooks.Info, nullptr);
  EXPECT_EQ(obj.S32, 0);
}

TEST(WriteBack, DefaultWriterIsCallableOnItsOwn) {
  TFxAll obj;
  String result = "stale";
  DefaultWriteProp(&obj, "Shade", "shBlue", nullptr, result);
  EXPECT_EQ(result, "shBlue");
  EXPECT_EQ(obj.Shade, shBlue);
  ParseSetText(&obj, GetPropInfo(&obj, "Letters"), "Beta]");
  EXPECT_EQ(obj.Letters, TFxLetters({fxBeta}));
}

TEST(WriteBack, StripChar) {
  // Each occurrence of the one character goes, at the ends and in between, and other characters
  // stay: removing [ from "[[x]]" leaves "x]]".
  const struct {
    String Source;
    char Ch;
    String Result;
  } cases[] = {{"a b  c ", ' ', "abc"}, {"", ' ', ""},       {"   ", ' ', ""},
               {"[[x]]", '[', "x]]"},   {"abc", 'z', "abc"}, {"aaa", 'a', ""}};
  for (const auto& c : cases) EXPECT_EQ(StripChar(c.Source, c.Ch), c.Result) << c.Source;
}

}  // namespace

// The snapshot: every line of the value-text table, float precision by type, set, class
// and event-signature texts, list order and ownership, and a read that fails half-way.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/PropUni.h"
#include "model/PropUniRegistry.h"
#include "tests/model/PropUniFixtures.h"

namespace {

// A null list and an absent name both give null, since a snapshot has no list at all for a group
// without rows. The cast holds because the lists keep TEProperty objects beside their names.
TEProperty* Row(TStringList* list, const String& name) {
  const int i = list ? list->IndexOf(name) : -1;
  return i < 0 ? nullptr : static_cast<TEProperty*>(list->GetObject(i));
}

struct Expect {
  const char* Prop;
  String Text;
  int MaxLength;
  int32_t Min, Max;
};

// Takes a fresh snapshot on each call, so a test can change the object and call again. A missing
// row ends the helper at once but not the calling test, as ASSERT_NE merely returns from this
// function.
void CheckRows(TObject* obj, const std::vector<Expect>& cases) {
  TComponentProperties snap(obj);
  for (const Expect& e : cases) {
    TEProperty* row = Row(snap.PropList, e.Prop);
    ASSERT_NE(row, nullptr) << e.Prop;
    EXPECT_EQ(row->ValueText, e.Text) << e.Prop;
    EXPECT_EQ(row->MaxLength, e.MaxLength) << e.Prop;
    EXPECT_EQ(row->MinValue, e.Min) << e.Prop;
    EXPECT_EQ(row->MaxValue, e.Max) << e.Prop;
    // A property row points at the type information's own record and leaves EventInfo null; event
    // rows do the reverse.
    EXPECT_EQ(row->PropInfo, GetPropInfo(obj, e.Prop)) << e.Prop;
    EXPECT_EQ(row->EventInfo, nullptr) << e.Prop;
  }
}

TEST(Snapshot, IntegerRowsByOrdinalType) {
  TFxAll obj;
  obj.S8 = -128;
  obj.U8 = 255;
  obj.S16 = -300;
  obj.U16 = 65535;
  obj.S32 = INT32_MIN;
  obj.U32 = 7;
  obj.SetClamped(42);
  // The widths fit the longest text of each type's range: "-128" takes 4 characters, "-32768" 6
  // and "-2147483648" 11. The U32 row also has the width 11, with INT32_MAX as its upper bound.
  CheckRows(&obj, {{"S8", "-128", 4, -128, 127},
                   {"U8", "255", 3, 0, 255},
                   {"S16", "-300", 6, -32768, 32767},
                   {"U16", "65535", 5, 0, 65535},
                   {"S32", "-2147483648", 11, INT32_MIN, INT32_MAX},
                   {"U32", "7", 11, 0, INT32_MAX},
                   {"Clamped", "42", 11, INT32_MIN, INT32_MAX},
                   {"ModalResult", "0", 11, INT32_MIN, INT32_MAX}});
}

TEST(Snapshot, ColourAndCursorRowsGoByTheNameOnly) {
  TFxAll obj;
  obj.Color = clRed;
  obj.Paint = clRed;  // colour type, name without the word: a number
  // Both words occur in this name and the colour rule comes first, so the row shows clBlue.
  obj.ColorCursor = clBlue;
  obj.Cursor = crHourGlass;
  obj.DragCursor = static_cast<TCursor>(5);
  obj.WideCursor = 0x1FFF5;  // low 16 bits are -11
  TComponentProperties snap(&obj);
  CheckRows(&obj, {{"Color", "clRed", 0, 0, 0},
                   {"Paint", "255", 11, INT32_MIN, INT32_MAX},
                   {"ColorCursor", "clBlue", 0, 0, 0},
                   {"Cursor", "crHourGlass", 0, 0, 0},
                   {"DragCursor", "5", 0, 0, 0},
                   {"WideCursor", "crHourGlass", 0, 0, 0}});
  // A colour without a name is shown as eight hexadecimal digits, whereas Paint, an ordinary
  // number by its name, shows 0x10 as 16.
  obj.Color = static_cast<TColor>(0x00123456);
  obj.Paint = static_cast<TColor>(0x10);
  CheckRows(&obj, {{"Color", "$00123456", 0, 0, 0}, {"Paint", "16", 11, INT32_MIN, INT32_MAX}});
  obj.Color = static_cast<TColor>(0x10);
  CheckRows(&obj, {{"Color", "$00000010", 0, 0, 0}});
}

TEST(Snapshot, CharRows) {
  // Codes 32 to 127 show as the character and the rest as # and the decimal code. The widths 4 and
  // 6 fit the longest such texts, "#255" and "#65535".
  const struct {
    int Code;
    String Text;
  } cases[] = {{65, "A"},     {32, " "},     {9, "#9"},     {0, "#0"}, {31, "#31"},
               {127, "\x7f"}, {128, "#128"}, {255, "#255"}, {126, "~"}};
  for (const auto& c : cases) {
    TFxAll obj;
    // Where char is signed, 255 becomes -1 here; the expected "#255" requires the row to read the
    // code as unsigned.
    obj.Letter = static_cast<char>(c.Code);
    obj.Wide = static_cast<char16_t>(c.Code);
    CheckRows(&obj, {{"Letter", c.Text, 4, 0, 0}, {"Wide", c.Text, 6, 0, 0}});
  }
  TFxAll obj;
  obj.Wide = u'\u20AC';
  CheckRows(&obj, {{"Wide", "#8364", 6, 0, 0}});
  obj.Wide = u'\uFFFF';
  CheckRows(&obj, {{"Wide", "#65535", 6, 0, 0}});
}

TEST(Snapshot, EnumerationAndBooleanRows) {
  TFxAll obj;
  obj.Shade = shBlue;
  CheckRows(&obj, {{"Shade", "shBlue", 0, 0, 2}, {"Flag", "False", 0, 0, 0}});
  obj.Flag = true;
  obj.Shade = shRed;
  CheckRows(&obj, {{"Shade", "shRed", 0, 0, 2}, {"Flag", "True", 0, 0, 0}});
  // A value without a name shows as its number, so the row still tells what is stored.
  obj.Shade = static_cast<TFxShade>(7);
  CheckRows(&obj, {{"Shade", "7", 0, 0, 2}});
}

TEST(Snapshot, FloatRowsUsePrecisionByType) {
  // The widths take the longest text of each type: -1.797693134862316E+308 for a double.
  TFxAll obj;
  obj.Dbl = 0.1;
  obj.Ext = 0.1L;
  // As a binary value this is about 0.100000001490116. Rounded to a single's eight digits and with
  // the trailing zeros dropped, it reads 0.1 again.
  obj.Single = 0.1f;
  obj.CompValue = Comp{123456789012345678};
  obj.Money = Currency{15000};  // 1.5
  CheckRows(&obj, {{"Dbl", "0.1", 23, 0, 0},
                   {"Ext", "0.1", 26, 0, 0},  // an extended's own 18 digits
                   {"Single", "0.1", 22, 0, 0},
                   {"CompValue", "123456789012345678", 24, 0, 0},  // all 18 digits
                   {"Money", "1.5", 22, 0, 0}});
  obj.Single = 1.0f / 3.0f;
  obj.Dbl = 1.0 / 3.0;
  obj.Ext = 1.0L / 3.0L;
  CheckRows(&obj, {{"Single", "0.33333334", 22, 0, 0},
                   {"Dbl", "0.3333333333333333", 23, 0, 0},
                   {"Ext", "0.333333333333333333", 26, 0, 0}});
  obj.Dbl = 0.000001;         // below 0.00001: scientific
  // The nearest single is 123456792; its nine integer digits exceed the eight of the precision, so
  // the text is 1.2345679E+8.
  obj.Single = 123456789.0f;  // more integer digits than the precision: scientific
  obj.Ext = 1.5e20L;
  CheckRows(&obj, {{"Dbl", "1E-6", 23, 0, 0},
                   {"Single", "1.2345679E+8", 22, 0, 0},
                   {"Ext", "1.5E+20", 26, 0, 0}});
  obj.Ext = 0.000001L;
  CheckRows(&obj, {{"Ext", "1E-6", 26, 0, 0}});
  // An extended that a double cannot hold shows its value, not an infinity.
  obj.Ext = 1e4000L;
  CheckRows(&obj, {{"Ext", "1E+4000", 26, 0, 0}});
}

TEST(Snapshot, StringRows) {
  TFxAll obj;
  obj.SetName("Fixture1");
  obj.Short = "short";
  obj.Caption = "h\xc3\xa9llo";
  obj.WideText = u"w\u00e9de";
  // Row texts are UTF-8, so the wide é comes out as the bytes C3 A9. The expected literal is cut
  // after \xa9 because the letters d and e would otherwise be read as further hexadecimal digits.
  CheckRows(&obj, {{"Name", "Fixture1", 63, 0, 0},
                   {"Short", "short", 20, 0, 0},
                   {"Caption", "h\xc3\xa9llo", 0, 0, 0},
                   {"WideText",
                    "w\xc3\xa9"
                    "de",
                    0, 0, 0}});
  TFxShortName shortName;
  shortName.Name = "abc";
  // A property called Name has the width 63 in both classes, while name2 has 12.
  CheckRows(&shortName, {{"Name", "abc", 63, 0, 0}, {"name2", "", 12, 0, 0}});
}

TEST(Snapshot, SetRows) {
  TFxAll obj;
  obj.Letters = {fxAlpha, fxGamma};
  // The order given here does not matter: the text follows the ordinals, so biSystemMenu, ordinal
  // 0, precedes biMinimize, ordinal 1.
  obj.Icons = {fxMinimize, fxSystemMenu};
  // Bits 0, 1 and 31 are set. The row's upper bound of 33 is that of the element type, which has
  // more values than the set's 32 bits can hold.
  obj.Wides = TFxWides::FromBits(0x80000003u);
  CheckRows(&obj, {{"Letters", "[Alpha,Gamma]", 0, 0, 2},
                   {"Icons", "[biSystemMenu,biMinimize]", 0, 0, 3},
                   {"Wides", "[w0,w1,w31]", 0, 0, 33}});
  obj.Letters = {};
  CheckRows(&obj, {{"Letters", "[]", 0, 0, 2}});
}

TEST(Snapshot, ClassRowsCarryTheObjectAndTheirEditor) {
  TFxAll obj;
  {
    TComponentProperties snap(&obj);
    TEProperty* font = Row(snap.PropList, "Font");
    EXPECT_EQ(font->ValueText, "(TFxFont)");
    EXPECT_EQ(font->ObjectValue, obj.Font);
    EXPECT_EQ(font->ClassEditor, nullptr);
    TEProperty* popup = Row(snap.PropList, "Popup");
    // The property holds null here and its text still reads (TFxPopup): the text comes from the
    // declared type, not from an object.
    EXPECT_EQ(popup->ValueText, "(TFxPopup)");
    EXPECT_EQ(popup->ObjectValue, nullptr);
    EXPECT_EQ(popup->MaxLength, 0);
  }
  TRegistriesAside aside;
  TPropertyEdit* editor = RegisterClassEditor("TFXFONT", [](TObject*, PPropInfo) {});
  TFxPopup popup(nullptr);
  obj.Popup = &popup;
  TComponentProperties snap(&obj);
  EXPECT_EQ(Row(snap.PropList, "Font")->ClassEditor, editor);
  EXPECT_EQ(Row(snap.PropList, "Popup")->ObjectValue, &popup);
  EXPECT_EQ(Row(snap.PropList, "Popup")->ClassEditor, nullptr);
}

// The class editor goes by type name and the value names by property name, whatever the
// kind or the class.
TEST(Snapshot, RegistryRecordsAttachToEveryMatchingRow) {
  TRegistriesAside aside;
  TPropertyEdit* intEditor = RegisterClassEditor("integer", [](TObject*, PPropInfo) {});
  const String names[] = {"dark", "light"};
  // Attaching names does not translate the row: Shade still reads "shRed" rather than "dark", and
  // ModalResult reads "6" rather than "mrYes".
  TFilteredProp* shadeNames = RegisterFilteredProp("SHADE", names, 0, 1);
  TFilteredProp* modal = RegisterFilteredProp("ModalResult", ModalResultNames, 0, 10);
  TFxAll obj;
  obj.ModalResult = mrYes;
  TComponentProperties snap(&obj);
  // S32 and Clamped share the type name that "integer" matches without regard to case; S16 has
  // another type name and gets no editor, although it holds an integer too.
  EXPECT_EQ(Row(snap.PropList, "S32")->ClassEditor, intEditor);
  EXPECT_EQ(Row(snap.PropList, "Clamped")->ClassEditor, intEditor);
  EXPECT_EQ(Row(snap.PropList, "S16")->ClassEditor, nullptr);
  EXPECT_EQ(Row(snap.PropList, "Shade")->ValueNames, shadeNames);
  EXPECT_EQ(Row(snap.PropList, "Shade")->ValueText, "shRed");
  EXPECT_EQ(Row(snap.PropList, "ModalResult")->ValueNames, modal);
  EXPECT_EQ(Row(snap.PropList, "ModalResult")->ValueText, "6");
  EXPECT_EQ(Row(snap.PropList, "Letter")->ValueNames, nullptr);
  EXPECT_EQ(Row(snap.EventList, "OnNotify")->ValueNames, nullptr);
}

TEST(Snapshot, StartedModalResultEntryServesEveryModalResultRow) {
  TFxAll obj;
  TComponentProperties snap(&obj);
  EXPECT_EQ(Row(snap.PropList, "ModalResult")->ValueNames, FindFilteredProp("ModalResult"));
  // Needed beside the check above, which two nulls would also pass.
  EXPECT_NE(Row(snap.PropList, "ModalResult")->ValueNames, nullptr);
}

TEST(Snapshot, KindsWithoutTextGiveEmptyRowsAndAreNotRead) {
  TFxOddKinds obj;
  // The accessors of this class raise when called, so getting past the constructor already shows
  // that no value was read.
  TComponentProperties snap(&obj);
  EXPECT_EQ(snap.PropCount, 4);
  EXPECT_EQ(snap.EventCount, 0);
  EXPECT_EQ(snap.EventList, nullptr);
  for (int i = 0; i < snap.PropCount; ++i) {
    auto* row = static_cast<TEProperty*>(snap.PropList->GetObject(i));
    EXPECT_EQ(row->ValueText, "") << snap.PropList->Get(i);
    EXPECT_EQ(row->MaxLength, 0);
    EXPECT_EQ(row->MinValue, 0);
    EXPECT_EQ(row->MaxValue, 0);
    EXPECT_EQ(row->ObjectValue, nullptr);
  }
}

TEST(Snapshot, EventSignatures) {
  TFxAll obj;
  // For procedures and functions the text is the type name in brackets, the routine kind, then
  // each parameter's flag words, name and type; the result type of a function is not shown.
  // Without parameters, as in OnBare, two blanks remain between the brackets.
  const struct {
    const char* Event;
    String Text;
  } cases[] = {
      {"OnNotify", "(TFxNotifyEvent) Procedure ( Address Sender: TObject )"},
      {"OnKeyPress", "(TFxKeyPressEvent) Procedure ( Address Sender: TObject; Var Key: Char )"},
      {"OnHelp", "(TFxHelpEvent) Function ( Command: Word; Data: Integer; Var CallHelp: Boolean )"},
      {"OnConstRef",
       "(TFxConstRefEvent) Procedure ( Address Sender: TObject; Const Reference Text: String )"},
      {"OnBare", "(TFxBareEvent) Procedure (  )"},
      {"OnSafe", "(TFxSafeEvent) Safe Procedure ( Code: Integer )"},
      {"OnSafeFunc", "(TFxSafeFuncEvent) Safe Function ( Code: Integer )"},
      {"OnCtor", "A: Integer; B: Integer )"},
      {"OnEveryFlag",
       "(TFxEveryFlagEvent) Procedure ( Var Const Array Address Reference Out All: Integer )"},
  };
  {
    TComponentProperties snap(&obj);
    for (const auto& c : cases) {
      TEProperty* row = Row(snap.EventList, c.Event);
      ASSERT_NE(row, nullptr) << c.Event;
      EXPECT_EQ(row->ValueText, c.Text) << c.Event;
      EXPECT_EQ(row->EventInfo, GetPropInfo(&obj, c.Event));
      EXPECT_EQ(row->PropInfo, nullptr);
      EXPECT_EQ(row->MaxLength, 0);
      EXPECT_EQ(row->ClassEditor, nullptr);
    }
  }
  obj.OnNotify = TFxNotifyEvent(&obj, &TFxAll::Handler);
  obj.OnBare = TFxBareEvent([] {});
  // OnNotify holds a bound method and OnBare a lambda, and both count as assigned. The mark is per
  // event: OnHelp, left empty, keeps its bare signature.
  TComponentProperties snap(&obj);
  EXPECT_EQ(Row(snap.EventList, "OnNotify")->ValueText,
            "(TFxNotifyEvent) Procedure ( Address Sender: TObject ) [Assigned]");
  EXPECT_EQ(Row(snap.EventList, "OnBare")->ValueText, "(TFxBareEvent) Procedure (  ) [Assigned]");
  EXPECT_EQ(Row(snap.EventList, "OnHelp")->ValueText,
            "(TFxHelpEvent) Function ( Command: Word; Data: Integer; Var CallHelp: Boolean )");
}

TEST(Snapshot, ListsFollowThePropertyListOrder) {
  TFxAll obj;
  TComponentProperties snap(&obj);
  const std::vector<PPropInfo> props = GetPropList(obj.ClassInfo(), tkProperties);
  const std::vector<PPropInfo> events = GetPropList(obj.ClassInfo(), tkMethods);
  // These checks must stop the test on a mismatch, because the loops below use the size of one
  // list to index the other.
  ASSERT_EQ(snap.PropCount, static_cast<int32_t>(props.size()));
  ASSERT_EQ(snap.EventCount, static_cast<int32_t>(events.size()));
  ASSERT_EQ(snap.PropList->Count(), snap.PropCount);
  ASSERT_EQ(snap.EventList->Count(), snap.EventCount);
  EXPECT_EQ(snap.EventCount, 9);
  for (size_t i = 0; i < props.size(); ++i) {
    EXPECT_EQ(snap.PropList->Get(static_cast<int>(i)), props[i]->Name);
    EXPECT_EQ(static_cast<TEProperty*>(snap.PropList->GetObject(static_cast<int>(i)))->PropInfo,
              props[i]);
  }
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(snap.EventList->Get(static_cast<int>(i)), events[i]->Name);
  // "Color" is a prefix of "ColorCursor" and comes first; "CompValue" after both.
  EXPECT_LT(snap.PropList->IndexOf("Color"), snap.PropList->IndexOf("ColorCursor"));
  EXPECT_LT(snap.PropList->IndexOf("ColorCursor"), snap.PropList->IndexOf("CompValue"));
  // A new snapshot has no hooks, so its writes go to the default writer until a caller sets both.
  EXPECT_EQ(snap.OnQueryWrite, nullptr);
  EXPECT_EQ(snap.OnCustomWrite, nullptr);
}

TEST(Snapshot, NoPropertiesOrNoEventsMeansNoList) {
  TFxEmpty empty;
  TComponentProperties none(&empty);
  EXPECT_EQ(none.PropCount, 0);
  EXPECT_EQ(none.EventCount, 0);
  // No rows means a null list rather than an empty one, so callers must test the pointer or the
  // count before using it.
  EXPECT_EQ(none.PropList, nullptr);
  EXPECT_EQ(none.EventList, nullptr);

  TFxEventsOnly events;
  TComponentProperties eventsOnly(&events);
  EXPECT_EQ(eventsOnly.PropCount, 0);
  EXPECT_EQ(eventsOnly.PropList, nullptr);
  EXPECT_EQ(eventsOnly.EventCount, 1);
  ASSERT_NE(eventsOnly.EventList, nullptr);
  EXPECT_EQ(eventsOnly.EventList->Get(0), "OnNotify");
}

// The rows built before the failure are freed (the leak checker sees any that are not).
TEST(Snapshot, AFailingReadEndsTheConstructionAndPassesOn) {
  TFxBrokenRead obj;
  // FAIL returns from the test instead of throwing, so the handler below cannot swallow it. The
  // handler names the reader's own exception type, so an error wrapped in an unrelated type would
  // get past it and fail the test.
  try {
    TComponentProperties snap(&obj);
    FAIL() << "the read error did not pass";
  } catch (const EFxRefused& e) {
    EXPECT_EQ(e.Message, "cannot read Broken");
  }
}

}  // namespace

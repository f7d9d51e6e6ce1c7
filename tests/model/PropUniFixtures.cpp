/*
 * Gives the fixture classes their run-time descriptions, so that the property model can be tried
 * on each kind of property and event. Enums, sets and event types are described first, and the
 * PUBLISH blocks then tie names to fields, getters and setters whose types use those descriptions.
 * Some setters alter, copy or refuse what they are given, and one getter always throws, which
 * gives tests both changed values and failures. TFxOddKinds has no members to publish, so its
 * properties are put together by hand.
 */
#include "tests/model/PropUniFixtures.h"

#include <iterator>
#include <memory>

#include "platform/Published.h"

// The second argument is the highest enumerator and the names follow by ordinal from 0, so shBlue,
// which is 2, needs three names and fxW33 needs 34. Leaving one out would shift all names after
// it. The names need not match the enumerators: fxHelp is published as biHelp.
DEFINE_ENUM_TYPEINFO(TFxShade, shBlue, "shRed", "shGreen", "shBlue")
DEFINE_ENUM_TYPEINFO(TFxIcon, fxHelp, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
DEFINE_SET_TYPEINFO(TFxIcons)
DEFINE_ENUM_TYPEINFO(TFxLetter, fxGamma, "Alpha", "Beta", "Gamma")
DEFINE_SET_TYPEINFO(TFxLetters)
DEFINE_ENUM_TYPEINFO(TFxWide, fxW33, "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9",
                     "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20",
                     "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31",
                     "w32", "w33")
DEFINE_SET_TYPEINFO(TFxWides)

DEFINE_METHOD_TYPEINFO(TFxNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})
DEFINE_METHOD_TYPEINFO(TFxKeyPressEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfVar), "Key", "Char"})
DEFINE_FUNCTION_TYPEINFO(TFxHelpEvent, "Boolean", {0, "Command", "Word"}, {0, "Data", "Integer"},
                         {FlagBit(pfVar), "CallHelp", "Boolean"})
DEFINE_METHOD_TYPEINFO(TFxConstRefEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {TParamFlags(FlagBit(pfConst) | FlagBit(pfReference)), "Text", "String"})
DEFINE_METHOD_TYPEINFO(TFxBareEvent, mkProcedure)
DEFINE_METHOD_TYPEINFO(TFxSafeEvent, mkSafeProcedure, {0, "Code", "Integer"})
DEFINE_METHOD_TYPEINFO(TFxSafeFuncEvent, mkSafeFunction, {0, "Code", "Integer"})
DEFINE_METHOD_TYPEINFO(TFxCtorEvent, mkConstructor, {0, "A", "Integer"}, {0, "B", "Integer"})
// Flags in reverse of the order in which they are written.
DEFINE_METHOD_TYPEINFO(TFxEveryFlagEvent, mkProcedure,
                       {TParamFlags(FlagBit(pfOut) | FlagBit(pfReference) | FlagBit(pfAddress) |
                                    FlagBit(pfArray) | FlagBit(pfConst) | FlagBit(pfVar)),
                        "All", "Integer"})

PUBLISH(TFxFont) { c.Property("Size", &TFxFont::Size); }
PUBLISH(TFxPopup) {}
PUBLISH(TFxPopupChild) {}

// The font is made here and freed in the destructor, so Font must keep pointing at an object this
// class owns.
TFxAll::TFxAll(TComponent* owner) : TComponent(owner), Font(new TFxFont) {}
TFxAll::~TFxAll() { delete Font; }

// The check comes before the store, so a refused value leaves the old one in place: after writing
// -1 to a new object, Positive still reads 1. Zero is accepted.
void TFxAll::SetPositive(int32_t v) {
  if (v < 0) throw EFxRefused("Positive must not be negative");
  Positive_ = v;
}

// Keeps owning its font: a different font is copied in, as a font property does.
void TFxAll::SetFont(TFxFont* f) {
  // Null is ignored. Otherwise only Size is copied, so the pointer stays the same and the caller
  // keeps its own font.
  if (f) Font->Size = f->Size;
}

PUBLISH(TFxAll) {
  c.Property("S8", &TFxAll::S8);
  c.Property("U8", &TFxAll::U8);
  c.Property("S16", &TFxAll::S16);
  c.Property("U16", &TFxAll::U16);
  c.Property("S32", &TFxAll::S32);
  c.Property("U32", &TFxAll::U32);
  // Type and name vary separately in this group: Color and Paint share TColor, while ColorCursor
  // and WideCursor are plain int32_t. Renaming or retyping one changes the case it stands for.
  c.Property("Color", &TFxAll::Color);
  c.Property("Paint", &TFxAll::Paint);
  c.Property("ColorCursor", &TFxAll::ColorCursor);
  c.Property("Cursor", &TFxAll::Cursor);
  c.Property("DragCursor", &TFxAll::DragCursor);
  c.Property("WideCursor", &TFxAll::WideCursor);
  c.Property("ModalResult", &TFxAll::ModalResult);
  c.Property("Letter", &TFxAll::Letter);
  c.Property("Wide", &TFxAll::Wide);
  c.Property("Shade", &TFxAll::Shade);
  c.Property("Flag", &TFxAll::Flag);
  c.Property("Icons", &TFxAll::Icons);
  c.Property("Letters", &TFxAll::Letters);
  c.Property("Wides", &TFxAll::Wides);
  c.Property("Single", &TFxAll::Single);
  c.Property("Dbl", &TFxAll::Dbl);
  c.Property("Ext", &TFxAll::Ext);
  c.Property("CompValue", &TFxAll::CompValue);
  c.Property("Money", &TFxAll::Money);
  // The field is a String, so the type has to be given explicitly for the property to be published
  // as a short string of 20.
  c.Property<ShortString<20>>("Short", &TFxAll::Short);
  c.Property("Caption", &TFxAll::Caption);
  c.Property("WideText", &TFxAll::WideText);
  // Writes must go through SetFont. Publishing the field directly would let a write replace the
  // owned pointer, losing the old font and deleting a foreign one later.
  c.Property("Font", &TFxAll::GetFont, &TFxAll::SetFont);
  // A plain pointer that the destructor leaves alone, unlike Font.
  c.Property("Popup", &TFxAll::Popup);
  // Reading back can differ from what was written: 150 is stored as 100 and -5 as 0.
  c.Property("Clamped", &TFxAll::Clamped, &TFxAll::SetClamped);
  c.Property("Positive", &TFxAll::Positive, &TFxAll::SetPositive);
  c.Event("OnNotify", &TFxAll::OnNotify);
  c.Event("OnKeyPress", &TFxAll::OnKeyPress);
  c.Event("OnHelp", &TFxAll::OnHelp);
  c.Event("OnConstRef", &TFxAll::OnConstRef);
  c.Event("OnBare", &TFxAll::OnBare);
  c.Event("OnSafe", &TFxAll::OnSafe);
  c.Event("OnSafeFunc", &TFxAll::OnSafeFunc);
  c.Event("OnCtor", &TFxAll::OnCtor);
  c.Event("OnEveryFlag", &TFxAll::OnEveryFlag);
  c.Method("Handler", &TFxAll::Handler);
}

PUBLISH(TFxEmpty) {}

PUBLISH(TFxEventsOnly) { c.Event("OnNotify", &TFxEventsOnly::OnNotify); }

PUBLISH(TFxShortName) {
  c.Property<ShortString<20>>("Name", &TFxShortName::Name);
  // The published name differs from the field's, and the length of 12 tells this type apart from
  // the 20 of Name.
  c.Property<ShortString<12>>("name2", &TFxShortName::LowerName);
}

TClass TFxOddKinds::StaticClass() {
  static const TMetaClass mc("TFxOddKinds", TObject::StaticClass(), nullptr, [](TMetaClass& m) {
    const struct {
      TTypeKind Kind;
      const char* Name;
    } kinds[] = {{tkVariant, "Variant"},
                 {tkArray, "TFxArray"},
                 {tkRecord, "TFxRecord"},
                 {tkInterface, "IFxThing"}};
    static PTypeInfo types[std::size(kinds)];  // type records live for the run
    for (size_t i = 0; i < std::size(kinds); ++i) {
      const auto& k = kinds[i];
      // An ordinal record serves here just to carry the kind and the name; no member stands behind
      // its size and range.
      types[i] = MakeOrdinalInfo(k.Kind, k.Name, otSLong, 0, 0);
      auto prop = std::make_unique<TPropInfo>();
      prop->PropType = types[i];
      // Gives OddVariant, OddTFxArray, OddTFxRecord and OddIFxThing.
      prop->Name = String("Odd") + k.Name;
      prop->Declarer = &m;
      prop->Access = std::make_unique<TPropAccess>();
      // Ownership passes to the class here, so prop must be filled completely before this call and
      // is empty after it.
      m.AddProperty(std::move(prop));
    }
  });
  return &mc;
}

String TFxBrokenRead::Broken() const { throw EFxRefused("cannot read Broken"); }

PUBLISH(TFxBrokenRead) {
  // Published as AFine, not Fine, so it comes before Broken by alphabet as well as by declaration.
  c.Property("AFine", &TFxBrokenRead::Fine);
  // The null setter leaves the property without a write method.
  c.Property("Broken", &TFxBrokenRead::Broken, nullptr);
}

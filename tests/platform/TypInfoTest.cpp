// Type information: what a class publishes, in which order, with which type data, and
// generic reading and writing of every kind of property through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Published.h"

// ---- Fixture types -------------------------------------------------------------------

enum TTiFruit : uint8_t { tfApple, tfBanana, tfCherry };
DECLARE_TYPEINFO(TTiFruit)
using TTiFruits = TSet<TTiFruit>;
DECLARE_TYPEINFO(TTiFruits)
enum TTiLevel : int16_t {};  // a named 16-bit integer type
DECLARE_TYPEINFO(TTiLevel)

struct TTiNotifyEvent : TEvent<void(TObject*)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TTiNotifyEvent)
struct TTiKeyEvent : TEvent<void(TObject*, uint16_t&, TTiFruits)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TTiKeyEvent)
struct TTiQueryEvent : TEvent<bool(const String&)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TTiQueryEvent)

DEFINE_ENUM_TYPEINFO(TTiFruit, tfCherry, "tfApple", "tfBanana", "tfCherry")
DEFINE_SET_TYPEINFO(TTiFruits)
DEFINE_INTEGER_TYPEINFO(TTiLevel, -1000, 1000)
DEFINE_METHOD_TYPEINFO(TTiNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})
DEFINE_METHOD_TYPEINFO(TTiKeyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"},
                       {FlagBit(pfVar), "Key", "Word"}, {0, "Fruits", "TTiFruits"})
DEFINE_FUNCTION_TYPEINFO(TTiQueryEvent, "Boolean",
                         {TParamFlags(FlagBit(pfConst) | FlagBit(pfReference)), "Text", "String"})

// One property of every kind, plus write methods that refuse or change a value.
class TTiSample : public TComponent {
  DECLARE_CLASS(TTiSample, TComponent)
 public:
  // The fixtures below pass a null owner, so these objects can live on the stack or inside a test
  // fixture.
  explicit TTiSample(TComponent* owner) : TComponent(owner) {}

  int8_t FShort = 0;
  uint8_t FByte = 0;
  int16_t FSmall = 0;
  uint16_t FWord = 0;
  int32_t FInt = 0;
  uint32_t FCard = 0;
  // The storage type gives this property its 16-bit width, while its limits of -1000 and 1000 come
  // from the type information defined above.
  TTiLevel FLevel{};
  char FChar = 0;
  char16_t FWideChar = 0;
  TTiFruit FFruit = tfApple;
  bool FFlag = false;
  TTiFruits FFruits;
  float FSingle = 0;
  double FDouble = 0;
  long double FExtended = 0;
  Currency FCurrency;
  Comp FComp;
  // A plain String with no limit of its own. The limit of five characters comes from the type
  // named when the property is published.
  String FCode;
  String FLong;
  String FCaption;
  std::u16string FWide;
  TTiSample* FPartner = nullptr;
  TTiNotifyEvent OnPing;
  TTiKeyEvent OnKey;
  TTiQueryEvent OnQuery;

  int32_t Even() const { return FEven; }
  // The check comes before the assignment, so a refused value leaves the old one in place; the
  // tests rely on that after the exception.
  void SetEven(int32_t v) {
    if (v % 2 != 0) throw EPropertyError("Even must be even");
    FEven = v;
  }
  int32_t Percent() const { return FPercent; }
  // Out-of-range values are changed and not refused: 250 is stored as 100 and -3 as 0.
  void SetPercent(int32_t v) { FPercent = std::clamp(v, 0, 100); }
  int32_t Fixed() const { return 42; }

  // Published methods a form description could bind.
  void Ping(TObject* sender) { LastSender = sender; }
  // Both effects can be seen from outside: the caller's key changes through the reference, and
  // LastSender is set on the object the handler is bound to. The amount added depends on the set
  // argument, 100 with tfCherry and 1 without, so a lost or garbled set would show in the result.
  void HandleKey(TObject* sender, uint16_t& key, TTiFruits fruits) {
    LastSender = sender;
    key = static_cast<uint16_t>(key + (fruits.Contains(tfCherry) ? 100 : 1));
  }
  TObject* LastSender = nullptr;

 private:
  int32_t FEven = 0;
  int32_t FPercent = 0;
};

// The order here is by kind and not by name, so a sorted property list must come from the library.
// Adding or removing a property changes the counts and name lists the PropList tests expect.
PUBLISH(TTiSample) {
  c.Property("Short", &TTiSample::FShort);
  c.Property("Byte", &TTiSample::FByte);
  c.Property("Small", &TTiSample::FSmall);
  c.Property("Word", &TTiSample::FWord);
  c.Property("Int", &TTiSample::FInt);
  c.Property("Card", &TTiSample::FCard);
  c.Property("Level", &TTiSample::FLevel);
  c.Property("Letter", &TTiSample::FChar);
  c.Property("WideLetter", &TTiSample::FWideChar);
  c.Property("Fruit", &TTiSample::FFruit);
  c.Property("Flag", &TTiSample::FFlag);
  c.Property("Fruits", &TTiSample::FFruits);
  c.Property("Single", &TTiSample::FSingle);
  c.Property("Double", &TTiSample::FDouble);
  c.Property("Extended", &TTiSample::FExtended);
  c.Property("Money", &TTiSample::FCurrency);
  c.Property("Whole", &TTiSample::FComp);
  // Naming the type overrides the one taken from the member: the field is a String, but the
  // property is described as String[5], and text written through it is cut to fit.
  c.Property<ShortString<5>>("Code", &TTiSample::FCode);
  c.Property("Long", &TTiSample::FLong);
  // The same override gives the property the type name TCaption, while its kind stays that of a
  // long string.
  c.Property<TCaption>("Caption", &TTiSample::FCaption);
  c.Property("Wide", &TTiSample::FWide);
  c.Property("Partner", &TTiSample::FPartner);
  // With accessors in place of a field, generic reads and writes run the methods, so SetEven can
  // refuse a value.
  c.Property("Even", &TTiSample::Even, &TTiSample::SetEven);
  c.Property("Percent", &TTiSample::Percent, &TTiSample::SetPercent);
  // A null write method makes the property read-only: Writable() is false and an attempt to write
  // it fails with an error.
  c.Property("Fixed", &TTiSample::Fixed, nullptr);
  c.Event("OnPing", &TTiSample::OnPing);
  c.Event("OnKey", &TTiSample::OnKey);
  c.Event("OnQuery", &TTiSample::OnQuery);
  // Methods are registered by name so that FindMethod can find them and SetMethodProp can bind
  // them to an event.
  c.Method("Ping", &TTiSample::Ping);
  c.Method("HandleKey", &TTiSample::HandleKey);
}

// Names chosen to show the order: letter case folded, '_' after the letters, a prefix first.
class TTiNames : public TComponent {
  DECLARE_CLASS(TTiNames, TComponent)
 public:
  explicit TTiNames(TComponent* owner) : TComponent(owner) {}
  int32_t A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
  TTiNotifyEvent OnZap;
};
// Registered out of order on purpose; the expected sorted list is in the first PropList test.
PUBLISH(TTiNames) {
  c.Property("TagX", &TTiNames::A);
  c.Property("abd", &TTiNames::B);
  c.Property("ABC", &TTiNames::C);
  c.Property("a_b", &TTiNames::D);
  c.Property("aZ", &TTiNames::E);
  c.Property("Zed", &TTiNames::F);
  c.Event("OnZap", &TTiNames::OnZap);
}

// Redeclares an inherited property with another type.
class TTiNamesChild : public TTiNames {
  DECLARE_CLASS(TTiNamesChild, TTiNames)
 public:
  explicit TTiNamesChild(TComponent* owner) : TTiNames(owner) {}
  String TagText;
};
// The name differs from the inherited "TagX" only in case, so it replaces that property for this
// class. The type changes from integer to string, which shows which of the two records a lookup
// returns.
PUBLISH(TTiNamesChild) { c.Property("tagx", &TTiNamesChild::TagText); }

// A base that declares what its descendants publish by name: accessors that may refuse a
// value, a field of a named 16-bit type, a tag type and an event.
class TTiShape : public TComponent {
  DECLARE_CLASS(TTiShape, TComponent)
 public:
  explicit TTiShape(TComponent* owner) : TComponent(owner) {}
  int32_t Even() const { return FEven; }
  void SetEven(int32_t v) {
    if (v % 2 != 0) throw EPropertyError("Even must be even");
    FEven = v;
  }
  String Label() const { return FLabel; }
  void SetLabel(const String& v) { FLabel = v; }
  TTiLevel FLevel{};
  // This field and OnQuery are left out of the declarations below, so a descendant has to publish
  // them by member pointer and not by name.
  TTiFruit FFruit = tfApple;
  TTiNotifyEvent OnPing;
  TTiQueryEvent OnQuery;

 private:
  int32_t FEven = 0;
  String FLabel;
};
// Declare makes a member available to descendants without listing it: TTiShape itself still shows
// only Name and Tag.
PUBLISH(TTiShape) {
  c.Declare("Even", &TTiShape::Even, &TTiShape::SetEven);
  c.Declare("Level", &TTiShape::FLevel);
  c.Declare<TCaption>("Label", &TTiShape::Label, &TTiShape::SetLabel);
  c.Declare("OnPing", &TTiShape::OnPing);
}

// Publishes part of what its base declares, and members of the base by pointer with no
// type named.
class TTiCircle : public TTiShape {
  DECLARE_CLASS(TTiCircle, TTiShape)
 public:
  explicit TTiCircle(TComponent* owner) : TTiShape(owner) {}
};
// Two routes are mixed here. Publish takes names and gets type and access from the base's
// declaration; the other two calls take pointers to base members and derive the type from them.
// Both give records that belong to TTiCircle.
PUBLISH(TTiCircle) {
  c.Publish({"Even", "Level", "OnPing"});
  c.Property("Fruit", &TTiShape::FFruit);
  c.Event("OnQuery", &TTiShape::OnQuery);
}

// Publishes one more that its grandparent declares.
class TTiDisc : public TTiCircle {
  DECLARE_CLASS(TTiDisc, TTiCircle)
 public:
  explicit TTiDisc(TComponent* owner) : TTiCircle(owner) {}
};
// The name is declared two levels up, so the search for a declaration has to go past TTiCircle,
// which does not publish Label.
PUBLISH(TTiDisc) { c.Publish({"Label"}); }

namespace {

// Catches the base Exception, so property errors and lookup errors are read the same way. The
// fallback text equals none of the expected messages, so a missing error fails the comparison.
template <class F>
String ErrorOf(F f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "(no error)";
}

std::vector<String> Names(const std::vector<PPropInfo>& props) {
  std::vector<String> out;
  for (PPropInfo p : props) out.push_back(p->Name);
  return out;
}

// The framework builds a new fixture for each test, so S starts with its default values and no
// test sees another's writes.
class TypInfoTest : public testing::Test {
 protected:
  // A missing name is recorded as a failure, but the null pointer is still returned and the test
  // goes on. Callers that dereference the result therefore depend on the name being published.
  // ADD_FAILURE is used because the fatal form cannot appear in a function that returns a value.
  PPropInfo Prop(const char* name) {
    PPropInfo p = GetPropInfo(TTiSample::StaticClass()->ClassInfo(), name);
    if (!p) ADD_FAILURE() << "no property " << name;
    return p;
  }
  TTiSample S{nullptr};
};

// ---- Property lists ------------------------------------------------------------------

TEST(PropList, SortedWithLettersFoldedAndPrefixFirst) {
  // Sorting follows CompareText, so the names compare as ABC, ABD, AZ, A_B: the underscore is
  // greater than 'Z' once letters are upper case. Tag precedes TagX as its prefix. OnZap is
  // missing because events are of kind tkMethod, outside tkProperties.
  EXPECT_EQ(Names(GetPropList(TTiNames::StaticClass()->ClassInfo(), tkProperties)),
            (std::vector<String>{"ABC", "abd", "aZ", "a_b", "Name", "Tag", "TagX", "Zed"}));
}

TEST(PropList, CountAndFillAgreeForEachKindSet) {
  PTypeInfo info = TTiSample::StaticClass()->ClassInfo();
  for (TTypeKinds kinds : {tkProperties, tkMethods, tkAny, KindBit(tkFloat), KindBit(tkUnknown)}) {
    SCOPED_TRACE(kinds);
    // With a null list the call only counts. The caller then allocates and calls again to fill, so
    // the two calls must agree for the same kinds.
    const int n = GetPropList(info, kinds, nullptr);
    // One slot more than needed stays null; if it changes, the fill wrote beyond the count it had
    // reported.
    std::vector<PPropInfo> list(static_cast<size_t>(n) + 1, nullptr);
    EXPECT_EQ(GetPropList(info, kinds, list.data()), n);
    EXPECT_EQ(list[static_cast<size_t>(n)], nullptr) << "wrote past the count";
    list.pop_back();
    for (PPropInfo p : list) EXPECT_TRUE(kinds & KindBit(p->PropType->Kind)) << p->Name;
    // The overload that returns a vector must give the same record pointers in the same order, not
    // just equal names.
    EXPECT_EQ(list, GetPropList(info, kinds));
  }
  EXPECT_EQ(Names(GetPropList(info, tkMethods)),
            (std::vector<String>{"OnKey", "OnPing", "OnQuery"}));
  EXPECT_EQ(Names(GetPropList(info, KindBit(tkFloat))),
            (std::vector<String>{"Double", "Extended", "Money", "Single", "Whole"}));
  // Name and Tag come from TComponent: 25 own properties and 2 inherited.
  EXPECT_EQ(GetPropList(info, tkProperties, nullptr), 27);
}

// A descendant's redeclaration hides the inherited property instead of adding a second one, even
// when the letter case differs. The list has one entry, and a lookup in any case finds the string
// version.
TEST(PropList, RedeclaredPropertyKeepsTheDescendantsRecord) {
  const auto props = GetPropList(TTiNamesChild::StaticClass()->ClassInfo());
  EXPECT_EQ(std::count_if(props.begin(), props.end(),
                          [](PPropInfo p) { return SameText(p->Name, "TagX"); }),
            1);
  PPropInfo p = GetPropInfo(TTiNamesChild::StaticClass()->ClassInfo(), "TAGX");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->PropType->Kind, tkLString);
  EXPECT_EQ(p->Declarer, TTiNamesChild::StaticClass());
  // The ancestor still has its own.
  EXPECT_EQ(GetPropInfo(TTiNames::StaticClass()->ClassInfo(), "TagX")->PropType->Kind, tkInteger);
}

TEST(PropList, LookupIgnoresCaseAndFindsInheritedMembers) {
  TTiSample s(nullptr);
  // Lookup through an object and through its class information must give the same record, which
  // lets callers keep and compare these pointers.
  EXPECT_EQ(GetPropInfo(&s, "sHoRt"), GetPropInfo(s.ClassInfo(), "Short"));
  EXPECT_NE(GetPropInfo(&s, "name"), nullptr);
  // A name has to match in full. "Shorter" only begins like Short, and further down "Handle" is
  // only the start of HandleKey; neither is found.
  EXPECT_EQ(GetPropInfo(&s, "Shorter"), nullptr);
  EXPECT_EQ(GetPropInfo(&s, ""), nullptr);
  EXPECT_NE(TTiSample::StaticClass()->FindMethod("handlekey"), nullptr);
  EXPECT_EQ(TTiSample::StaticClass()->FindMethod("Handle"), nullptr);
  // An integer's type information has no property list, so asking for one is an error and not an
  // empty result.
  EXPECT_EQ(ErrorOf([] { GetPropList(TypeInfo<int32_t>(), tkAny); }),
            "Type information of a class expected");
}

// ---- Publishing what a base declares ------------------------------------------------

TEST(PublishByName, OnlyWhatADescendantPublishesIsListed) {
  struct Case {
    TClass Class;
    std::vector<String> Names;
  };
  // Each level adds to the one above: the shape lists nothing of its own although it declares four
  // members, the circle adds five, and the disc adds only Label.
  const Case cases[] = {
      {TTiShape::StaticClass(), {"Name", "Tag"}},
      {TTiCircle::StaticClass(), {"Even", "Fruit", "Level", "Name", "OnPing", "OnQuery", "Tag"}},
      {TTiDisc::StaticClass(),
       {"Even", "Fruit", "Label", "Level", "Name", "OnPing", "OnQuery", "Tag"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Names(GetPropList(c.Class->ClassInfo())), c.Names) << c.Class->ClassName();
}

TEST(PublishByName, EachPublisherOwnsARecordWithTheDeclaredType) {
  struct Case {
    TClass Class;
    const char* Prop;
    TClass Publisher;
    PTypeInfo Type;
  };
  // Declarer names the class that publishes and not the one that declares: Even belongs to
  // TTiCircle although TTiShape has the accessors. The last case shows that the disc inherits the
  // circle's record. Types are compared by address, so each type needs one shared record.
  const Case cases[] = {
      {TTiCircle::StaticClass(), "Even", TTiCircle::StaticClass(), TypeInfo<int32_t>()},
      {TTiCircle::StaticClass(), "Level", TTiCircle::StaticClass(), TypeInfo<TTiLevel>()},
      {TTiCircle::StaticClass(), "OnPing", TTiCircle::StaticClass(), TypeInfo<TTiNotifyEvent>()},
      {TTiCircle::StaticClass(), "OnQuery", TTiCircle::StaticClass(), TypeInfo<TTiQueryEvent>()},
      {TTiDisc::StaticClass(), "Label", TTiDisc::StaticClass(), TypeInfo<TCaption>()},
      {TTiDisc::StaticClass(), "Even", TTiCircle::StaticClass(), TypeInfo<int32_t>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.Class->ClassName()) + "." + c.Prop);
    PPropInfo p = GetPropInfo(c.Class->ClassInfo(), c.Prop);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Declarer, c.Publisher);
    EXPECT_EQ(p->PropType, c.Type);
  }
  EXPECT_EQ(GetPropInfo(TTiDisc::StaticClass()->ClassInfo(), "Even"),
            GetPropInfo(TTiCircle::StaticClass()->ClassInfo(), "Even"))
      << "inherited as published, not published twice";
}

TEST(PublishByName, ValuesGoThroughTheBasesAccessorsOnlyForThePublishersObjects) {
  TTiDisc disc(nullptr);
  PTypeInfo info = TTiDisc::StaticClass()->ClassInfo();
  // The value passes through TTiShape::SetEven, so the rule for even numbers holds for a
  // descendant's property as well. The refused 3 must leave the 4 in place.
  SetOrdProp(&disc, GetPropInfo(info, "Even"), 4);
  EXPECT_EQ(disc.Even(), 4);
  EXPECT_EQ(ErrorOf([&] { SetOrdProp(&disc, GetPropInfo(info, "Even"), 3); }), "Even must be even");
  EXPECT_EQ(disc.Even(), 4);
  // Only the low 16 bits are stored: 0x12345 becomes 0x2345, which is 9029. That is outside the
  // type's limits of -1000 and 1000, so the limits describe the type but do not restrict a write.
  SetOrdProp(&disc, GetPropInfo(info, "Level"), 0x12345);  // kept to its 16 bits
  EXPECT_EQ(disc.FLevel, static_cast<TTiLevel>(0x2345));
  SetStrProp(&disc, GetPropInfo(info, "Label"), "round");
  EXPECT_EQ(disc.Label(), "round");
  SetOrdProp(&disc, GetPropInfo(info, "Fruit"), tfCherry);
  EXPECT_EQ(disc.FFruit, tfCherry);
  TTiSample sample(nullptr);
  disc.OnPing = TTiNotifyEvent(&sample, &TTiSample::Ping);
  EXPECT_EQ(GetMethodProp(&disc, GetPropInfo(info, "OnPing")).Data, &sample);

  // The base declares Even, but only circles publish it.
  TTiShape shape(nullptr);
  // The object is checked against the publishing class. A TTiShape has the accessor, but it is no
  // TTiCircle, so the access is refused before the accessor could run.
  EXPECT_EQ(ErrorOf([&] { GetOrdProp(&shape, GetPropInfo(info, "Even")); }),
            "Property Even does not belong to a TTiShape");
  EXPECT_EQ(shape.Even(), 0);
}

TEST(PublishByName, ANameNoBaseDeclaresFailsEveryTimeNamingClassAndProperty) {
  // Not registered: the program's start would fail on it, as it should.
  const TMetaClass broken("TTiBroken", TTiShape::StaticClass(), nullptr, [](TMetaClass& m) {
    // The builder is typed on the base because "TTiBroken" has no C++ class of its own; it fills
    // the metadata of the broken class. "Even" comes first and is valid, so the failure happens
    // with one property already handled.
    TClassBuilder<TTiShape> c(m);
    c.Publish({"Even", "Colour"});
  });
  // The second attempt matters: a failed first build must not be remembered as done, or the next
  // call would return an incomplete list without an error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(ErrorOf([&] { broken.Properties(); }),
              "TTiBroken publishes Colour, which no base class declares")
        << "attempt " << attempt;
  }
  // Even is a valid name here, yet looking it up must also fail, because the class's list as a
  // whole could not be built.
  EXPECT_EQ(ErrorOf([&] { broken.FindProperty("Even"); }),
            "TTiBroken publishes Colour, which no base class declares")
      << "never half a list";
}

// ---- Type data -----------------------------------------------------------------------

TEST_F(TypInfoTest, OrdinalTypeData) {
  struct Case {
    const char* Prop;
    TTypeKind Kind;
    const char* TypeName;
    TOrdType Ord;
    int32_t Min, Max;
  };
  // Card shows the effect of signed 32-bit limits: the maximum of an unsigned 32-bit type does not
  // fit MaxValue, so it is given as INT32_MAX and the storage as otSLong. Level keeps the limits
  // from its definition, while its storage kind follows the 16-bit type. An enumeration's maximum
  // is its last ordinal, 2 for three fruits.
  const Case cases[] = {
      {"Short", tkInteger, "ShortInt", otSByte, -128, 127},
      {"Byte", tkInteger, "Byte", otUByte, 0, 255},
      {"Small", tkInteger, "SmallInt", otSWord, -32768, 32767},
      {"Word", tkInteger, "Word", otUWord, 0, 65535},
      {"Int", tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX},
      {"Card", tkInteger, "Cardinal", otSLong, 0, INT32_MAX},
      {"Level", tkInteger, "TTiLevel", otSWord, -1000, 1000},
      {"Letter", tkChar, "Char", otUByte, 0, 255},
      {"WideLetter", tkWChar, "WideChar", otUWord, 0, 65535},
      {"Fruit", tkEnumeration, "TTiFruit", otUByte, 0, 2},
      {"Flag", tkEnumeration, "Boolean", otUByte, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Prop);
    PPropInfo p = Prop(c.Prop);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PropType->Kind, c.Kind);
    EXPECT_EQ(p->PropType->Name, c.TypeName);
    const TTypeData* d = GetTypeData(p->PropType);
    EXPECT_EQ(d->OrdType, c.Ord);
    EXPECT_EQ(d->MinValue, c.Min);
    EXPECT_EQ(d->MaxValue, c.Max);
  }
  EXPECT_EQ(GetTypeData(Prop("Fruit")->PropType)->NameList,
            (std::vector<String>{"tfApple", "tfBanana", "tfCherry"}));
  EXPECT_EQ(Prop("Fruits")->PropType->Kind, tkSet);
  // A set's type data leads to its element type, through which the names of the members can be
  // found.
  EXPECT_EQ(GetTypeData(Prop("Fruits")->PropType)->CompType, TypeInfo<TTiFruit>());
}

TEST_F(TypInfoTest, FloatStringAndClassTypeData) {
  // Currency and Comp are of kind tkFloat as well, so generic code reads them through the float
  // functions and needs FloatType to tell them apart.
  const std::pair<const char*, TFloatType> floats[] = {{"Single", ftSingle},
                                                       {"Double", ftDouble},
                                                       {"Extended", ftExtended},
                                                       {"Money", ftCurr},
                                                       {"Whole", ftComp}};
  for (const auto& [name, ft] : floats) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Prop(name)->PropType->Kind, tkFloat);
    EXPECT_EQ(GetTypeData(Prop(name)->PropType)->FloatType, ft);
  }
  EXPECT_EQ(Prop("Money")->PropType->Name, "Currency");
  EXPECT_EQ(Prop("Code")->PropType->Kind, tkString);
  EXPECT_EQ(Prop("Code")->PropType->Name, "String[5]");
  EXPECT_EQ(GetTypeData(Prop("Code")->PropType)->MaxLength, 5);
  EXPECT_EQ(Prop("Long")->PropType->Kind, tkLString);
  EXPECT_EQ(Prop("Caption")->PropType->Name, "TCaption");
  EXPECT_EQ(Prop("Caption")->PropType->Kind, tkLString);
  EXPECT_EQ(Prop("Wide")->PropType->Kind, tkWString);
  EXPECT_EQ(Prop("Partner")->PropType->Kind, tkClass);
  EXPECT_EQ(Prop("Partner")->PropType->Name, "TTiSample");
  EXPECT_EQ(GetTypeData(Prop("Partner")->PropType)->ClassType, TTiSample::StaticClass());
  // The record for a length is shared, so type pointers of two properties declared with the same
  // length can be compared directly.
  EXPECT_EQ(ShortStringInfo(5), Prop("Code")->PropType) << "one record per declared length";
}

TEST_F(TypInfoTest, MethodTypeDataCarriesEveryParameter) {
  PPropInfo key = Prop("OnKey");
  EXPECT_EQ(key->PropType->Kind, tkMethod);
  EXPECT_EQ(key->PropType->Name, "TTiKeyEvent");
  const TTypeData* d = GetTypeData(key->PropType);
  EXPECT_EQ(d->MethodKind, mkProcedure);
  // Fatal on purpose: with another count the loop below would index past the end of Params.
  ASSERT_EQ(d->ParamCount(), 3);
  // The flags tell how a parameter is passed: an object is marked pfAddress, a reference that can
  // be changed pfVar, and a set passed by value has no flag. The type names are those given in the
  // definition and not C++ names.
  const std::tuple<TParamFlags, const char*, const char*> want[] = {
      {FlagBit(pfAddress), "Sender", "TObject"},
      {FlagBit(pfVar), "Key", "Word"},
      {0, "Fruits", "TTiFruits"}};
  for (int i = 0; i < 3; ++i) {
    const TParamData& p = d->Params[static_cast<size_t>(i)];
    EXPECT_EQ(p.Flags, std::get<0>(want[i])) << i;
    EXPECT_EQ(p.ParamName, std::get<1>(want[i])) << i;
    EXPECT_EQ(p.TypeName, std::get<2>(want[i])) << i;
  }
  const TTypeData* q = GetTypeData(Prop("OnQuery")->PropType);
  EXPECT_EQ(q->MethodKind, mkFunction);
  EXPECT_EQ(q->ResultType, "Boolean");
  ASSERT_EQ(q->ParamCount(), 1);
  // A constant reference carries two flags at once, so code that tests for one of them must use a
  // bit test and not equality.
  EXPECT_EQ(q->Params[0].Flags, FlagBit(pfConst) | FlagBit(pfReference));
}

// ---- Ordinals ------------------------------------------------------------------------

TEST_F(TypInfoTest, OrdinalsAreStoredInTheirOwnWidthAndReadSignExtended) {
  struct Case {
    const char* Prop;
    int32_t Written, Read;
  };
  // A write keeps the low bits that fit the field and a read extends them again by the field's
  // signedness. For Short, 200 is 0xC8 and reads as -56, and the low byte of -129 is 0x7F, so it
  // reads as 127. For Word, 70000 - 65536 is 4464. Card returns -1 because the result is a signed
  // 32-bit number. Flag takes its low byte first: 256 gives false, and 7 gives true, read as 1.
  const Case cases[] = {
      {"Short", 200, -56},       {"Short", -129, 127},
      {"Byte", 300, 44},         {"Byte", -1, 255},
      {"Small", 40000, -25536},  {"Word", 70000, 4464},
      {"Word", -1, 65535},       {"Int", INT32_MIN, INT32_MIN},
      {"Card", -1, -1},          {"Level", 40000, -25536},
      {"Letter", 321, 65},       {"Letter", -1, 255},
      {"WideLetter", 65601, 65}, {"Fruit", 258, 2},
      {"Flag", 256, 0},          {"Flag", 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Prop << " := " << c.Written);
    SetOrdProp(&S, Prop(c.Prop), c.Written);
    EXPECT_EQ(GetOrdProp(&S, Prop(c.Prop)), c.Read);
  }
  // The fields are checked directly as well, so that a wrong write and a matching wrong read
  // cannot cancel out.
  SetOrdProp(&S, Prop("Short"), 200);
  EXPECT_EQ(S.FShort, -56);
  SetOrdProp(&S, Prop("Word"), 70000);
  EXPECT_EQ(S.FWord, 4464);
  SetOrdProp(&S, Prop("Letter"), 'Z');
  EXPECT_EQ(S.FChar, 'Z');
}

TEST_F(TypInfoTest, SetsAreMemberBits) {
  // The bit number is the element's ordinal: tfApple is bit 0 and tfCherry bit 2, so the set of
  // both is 0b101.
  SetOrdProp(&S, Prop("Fruits"), 0b101);
  EXPECT_EQ(S.FFruits, (TTiFruits{tfApple, tfCherry}));
  S.FFruits = TTiFruits{tfBanana};
  EXPECT_EQ(GetOrdProp(&S, Prop("Fruits")), 0b010);
}

TEST(EnumNames, ValueByNameIgnoresCaseAndNeedsTheWholeName) {
  PTypeInfo fruit = TypeInfo<TTiFruit>();
  // Minus one stands for no such name. Neither a prefix, a longer text nor one with a leading
  // blank is accepted; only letter case is ignored.
  const std::pair<const char*, int> cases[] = {{"tfApple", 0},  {"TFBANANA", 1},  {"tfcherry", 2},
                                               {"tfApp", -1},   {"tfApplex", -1}, {"", -1},
                                               {" tfApple", -1}};
  for (const auto& [name, value] : cases) EXPECT_EQ(GetEnumValue(fruit, name), value) << name;
  EXPECT_EQ(GetEnumValue(TypeInfo<bool>(), "true"), 1);
  EXPECT_EQ(GetEnumValue(TypeInfo<int32_t>(), "tfApple"), -1) << "not an enumeration";
  EXPECT_EQ(GetEnumName(fruit, 1), "tfBanana");
  // An ordinal outside the names, on either side, gives an empty text and no error.
  EXPECT_EQ(GetEnumName(fruit, 3), "");
  EXPECT_EQ(GetEnumName(fruit, -1), "");
  EXPECT_EQ(GetEnumName(TypeInfo<bool>(), 0), "False");
}

// ---- Floats and strings --------------------------------------------------------------

TEST_F(TypInfoTest, EachFloatTypeKeepsItsOwnPrecision) {
  struct Case {
    const char* Prop;
    long double Written, Read;
  };
  // The expected value is what is left after storing in the property's own type: 0.1 differs for
  // Single, Double and Extended. Money keeps four decimals, so 1.23456 becomes 1.2346. Whole
  // rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {"Single", 0.1L, static_cast<long double>(0.1f)},
      {"Double", 0.1L, static_cast<long double>(0.1)},
      {"Extended", 0.1L, 0.1L},
      {"Money", 1.23456L, 1.2346L},
      {"Money", -0.00005L, 0.0L},
      {"Whole", 2.5L, 2.0L},
      {"Whole", 3.5L, 4.0L},
      {"Whole", -1e15L, -1e15L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Prop << " := " << static_cast<double>(c.Written));
    SetFloatProp(&S, Prop(c.Prop), c.Written);
    EXPECT_EQ(GetFloatProp(&S, Prop(c.Prop)), c.Read);
  }
  // The last write to Money was -0.00005, half of its smallest unit, which must leave exactly
  // zero.
  EXPECT_EQ(S.FCurrency.Scaled, 0);
  SetFloatProp(&S, Prop("Money"), 12.5L);
  // Scaled counts ten-thousandths, so 12.5 is held as 125000.
  EXPECT_EQ(S.FCurrency.Scaled, 125000);
}

TEST_F(TypInfoTest, FloatOverflowIsRefusedAndLeavesTheValue) {
  // Non-zero starting values make it visible if a failed write clears or partly changes a field.
  S.FSingle = 1.5f;
  S.FDouble = 2.5;
  S.FCurrency = Currency::FromFloat(3);
  S.FComp = Comp{4};
  // Each value is just too large for its type: a Single ends near 3.4e38 and a Double near
  // 1.8e308, Money would need 1e22 once scaled by 10000, and 1e19 is above the signed 64-bit
  // maximum of about 9.2e18.
  const std::pair<const char*, long double> cases[] = {
      {"Single", 1e39L}, {"Double", -1e309L}, {"Money", 1e18L}, {"Whole", 1e19L}};
  // The loop names come from a structured binding, which a lambda cannot capture before C++20, so
  // they are copied into p and v.
  for (const auto& [prop, value] : cases)
    EXPECT_EQ(ErrorOf([&, p = prop, v = value] { SetFloatProp(&S, Prop(p), v); }),
              "Floating point overflow")
        << prop;
  EXPECT_EQ(S.FSingle, 1.5f);
  EXPECT_EQ(S.FDouble, 2.5);
  EXPECT_EQ(S.FCurrency.ToFloat(), 3);
  EXPECT_EQ(S.FComp.Value, 4);
  SetFloatProp(&S, Prop("Extended"), 1e4000L);
  EXPECT_EQ(GetFloatProp(&S, Prop("Extended")), 1e4000L)
      << "Extended holds what a long double holds";
}

TEST_F(TypInfoTest, ShortStringsAreCutToTheirLengthInCharacters) {
  // The limit counts characters and not bytes: five accented letters take ten bytes and still fit,
  // and a four-byte character in fifth place is kept whole. In the case that mixes bad bytes and
  // letters, four bad bytes use four places and leave room for just the x.
  const std::pair<String, String> cases[] = {{"abc", "abc"},
                                             {"abcde", "abcde"},
                                             {"abcdefgh", "abcde"},
                                             {"ééééééé", "ééééé"},
                                             {"ab€de€f", "ab€de"},
                                             {"abcd\xF0\x9F\x98\x80", "abcd\xF0\x9F\x98\x80"},
                                             // each byte that is no character counts as one
                                             {"\xC0\x81\xE2\x82xyz", "\xC0\x81\xE2\x82x"},
                                             {"\x80\x80\x80\x80\x80\x80", "\x80\x80\x80\x80\x80"}};
  for (const auto& [written, read] : cases) {
    SetStrProp(&S, Prop("Code"), written);
    EXPECT_EQ(GetStrProp(&S, Prop("Code")), read) << written;
  }
  SetStrProp(&S, Prop("Long"), String(300, 'x'));
  EXPECT_EQ(S.FLong.size(), 300u) << "long strings have no limit";
}

TEST_F(TypInfoTest, WideStringsRoundTripAsUtf8) {
  // The last character lies outside the 16-bit range, so the wide string holds it as a surrogate
  // pair that must be joined again on reading.
  const String text = "Grüße, 日本, \xF0\x9F\x98\x80";
  SetStrProp(&S, Prop("Wide"), text);
  EXPECT_EQ(S.FWide, u"Grüße, 日本, \U0001F600");
  EXPECT_EQ(GetStrProp(&S, Prop("Wide")), text);
  SetStrProp(&S, Prop("Caption"), text);
  EXPECT_EQ(GetStrProp(&S, Prop("Caption")), text);
}

// What is no character on one side becomes U+FFFD on the other, one for each bad byte.
TEST_F(TypInfoTest, WideStringsReplaceWhatIsNoCharacter) {
  // After a bad byte, decoding starts again at the next one, so a malformed sequence costs one
  // replacement for each of its bytes, and a valid character directly after it is still
  // recognised.
  const std::pair<String, std::u16string> written[] = {
      {"a\xC0\x81z", u"a\uFFFD\uFFFDz"},                    // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},              // a surrogate
      {"\xE2\x82", u"\uFFFD\uFFFD"},                        // cut short
      {"\xF4\x90\x80\x80!", u"\uFFFD\uFFFD\uFFFD\uFFFD!"},  // above U+10FFFF
      {"\xFF\xF0\x9F\x98\x80", u"\uFFFD\U0001F600"},
  };
  for (const auto& [text, wide] : written) {
    SetStrProp(&S, Prop("Wide"), text);
    EXPECT_EQ(S.FWide, wide) << text;
  }
  const std::pair<std::u16string, String> read[] = {
      {u"a\xD800z", "a\xEF\xBF\xBDz"},                                // a lone high surrogate
      {u"\xDC00", "\xEF\xBF\xBD"},                                    // a lone low one
      {std::u16string(u"\xDC00\xD800"), "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the wrong order
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
  };
  for (const auto& [wide, text] : read) {
    S.FWide = wide;
    EXPECT_EQ(GetStrProp(&S, Prop("Wide")), text);
  }
}

// ---- Objects, events, write methods --------------------------------------------------

TEST_F(TypInfoTest, ClassPropertiesTakeOnlyObjectsOfTheirClass) {
  TTiSample partner(nullptr);
  TComponent stranger(nullptr);
  SetObjectProp(&S, Prop("Partner"), &partner);
  EXPECT_EQ(S.FPartner, &partner);
  EXPECT_EQ(GetObjectProp(&S, Prop("Partner")), &partner);
  // TComponent is an ancestor of TTiSample, and an object of the ancestor does not satisfy the
  // property. The refusal leaves the earlier partner in place, while null is accepted and clears
  // it.
  EXPECT_EQ(ErrorOf([&] { SetObjectProp(&S, Prop("Partner"), &stranger); }),
            "Property Partner cannot hold a TComponent");
  EXPECT_EQ(S.FPartner, &partner);
  SetObjectProp(&S, Prop("Partner"), nullptr);
  EXPECT_EQ(S.FPartner, nullptr);
}

TEST_F(TypInfoTest, AccessOfTheWrongFamilyFailsClearly) {
  // Each accessor checks the property's kind before it touches the object, so a mismatch gives a
  // message naming the property and the expected family. A text is not converted to fit an integer
  // property.
  EXPECT_EQ(ErrorOf([&] { GetOrdProp(&S, Prop("Partner")); }),
            "Property Partner is not an ordinal property");
  EXPECT_EQ(ErrorOf([&] { SetStrProp(&S, Prop("Int"), "1"); }),
            "Property Int is not a string property");
  EXPECT_EQ(ErrorOf([&] { GetFloatProp(&S, Prop("Long")); }),
            "Property Long is not a float property");
  EXPECT_EQ(ErrorOf([&] { GetObjectProp(&S, Prop("Int")); }),
            "Property Int is not an object property");
  EXPECT_EQ(ErrorOf([&] { GetMethodProp(&S, Prop("Int")); }),
            "Property Int is not an event property");
  // A null property, as a failed lookup returns it, gives an error and is not dereferenced.
  EXPECT_EQ(ErrorOf([&] { GetOrdProp(&S, nullptr); }), "Property not found");
  TComponent other(nullptr);
  // The kind matches here, so what refuses the access is the check that the object belongs to the
  // publishing class.
  EXPECT_EQ(ErrorOf([&] { GetOrdProp(&other, Prop("Short")); }),
            "Property Short does not belong to a TComponent");
}

TEST_F(TypInfoTest, WriteMethodsMayRefuseOrChangeAValue) {
  SetOrdProp(&S, Prop("Even"), 4);
  EXPECT_EQ(ErrorOf([&] { SetOrdProp(&S, Prop("Even"), 5); }), "Even must be even");
  EXPECT_EQ(GetOrdProp(&S, Prop("Even")), 4);
  SetOrdProp(&S, Prop("Percent"), 250);
  EXPECT_EQ(GetOrdProp(&S, Prop("Percent")), 100);
  SetOrdProp(&S, Prop("Percent"), -3);
  EXPECT_EQ(GetOrdProp(&S, Prop("Percent")), 0);
  // Writable() lets a caller find out in advance, without provoking the error that a write to
  // Fixed gives below.
  EXPECT_FALSE(Prop("Fixed")->Access->Writable());
  EXPECT_TRUE(Prop("Percent")->Access->Writable());
  EXPECT_EQ(GetOrdProp(&S, Prop("Fixed")), 42);
  EXPECT_EQ(ErrorOf([&] { SetOrdProp(&S, Prop("Fixed"), 1); }),
            "Property Fixed is not a writable property");
}

TEST_F(TypInfoTest, PublishedMethodsBindToEvents) {
  TTiSample target(nullptr);
  const TMethodEntry* handleKey = TTiSample::StaticClass()->FindMethod("HandleKey");
  ASSERT_NE(handleKey, nullptr);
  // An event with nothing assigned reads as a null Code, which the null write at the end must
  // bring back.
  EXPECT_EQ(GetMethodProp(&S, Prop("OnKey")).Code, nullptr);
  // Two objects are involved: S owns the event, and target is the object on which the handler will
  // run.
  SetMethodProp(&S, Prop("OnKey"), &target, handleKey);
  const TMethod m = GetMethodProp(&S, Prop("OnKey"));
  EXPECT_EQ(m.Code, handleKey);
  EXPECT_EQ(m.Data, &target);
  ASSERT_TRUE(S.OnKey);
  uint16_t key = 10;
  // tfCherry is in the set, so the handler adds 100 to the caller's 10. The changed key and the
  // recorded sender show that all three arguments arrive.
  S.OnKey(&S, key, TTiFruits{tfCherry});
  EXPECT_EQ(key, 110) << "the var parameter reaches the handler";
  EXPECT_EQ(target.LastSender, &S) << "bound to the data object, called with the sender";
  SetMethodProp(&S, Prop("OnKey"), &target, nullptr);
  EXPECT_FALSE(S.OnKey);
  EXPECT_EQ(GetMethodProp(&S, Prop("OnKey")).Code, nullptr);
}

// Ping takes only a sender, while OnKey passes three arguments. The signature is checked when
// binding, so a mismatch cannot surface later when the event is raised. The event stays empty, and
// the valid binding to OnPing is not disturbed.
TEST_F(TypInfoTest, AHandlerOfAnotherSignatureIsRefused) {
  const TMethodEntry* ping = TTiSample::StaticClass()->FindMethod("Ping");
  SetMethodProp(&S, Prop("OnPing"), &S, ping);
  EXPECT_EQ(ErrorOf([&] { SetMethodProp(&S, Prop("OnKey"), &S, ping); }),
            "The handler does not match event OnKey of type TTiKeyEvent");
  EXPECT_FALSE(S.OnKey);
  EXPECT_EQ(GetMethodProp(&S, Prop("OnPing")).Code, ping);
}

TEST(TypInfoEvents, AHandlerAssignedByCodeReadsAsAssigned) {
  TTiSample s(nullptr), t(nullptr);
  // The handler is given as a member pointer, without a lookup by name. Reading the event must
  // still report it as assigned, with the bound object in Data.
  s.OnPing = TTiNotifyEvent(&t, &TTiSample::Ping);
  const TMethod m = GetMethodProp(&s, GetPropInfo(&s, "OnPing"));
  EXPECT_NE(m.Code, nullptr);
  EXPECT_EQ(m.Data, &t);
}

// A copied event has a binding of its own: changing or clearing either leaves the other,
// and each keeps the method it reads as.
TEST(TypInfoEvents, ACopiedEventIsBoundOnItsOwn) {
  TTiSample s(nullptr), t(nullptr);
  int heard = 0;
  // The lambda captures the counter by reference, so copies of the event count into the same
  // variable and the total shows how many handlers ran. The second argument is the object reported
  // as Data.
  TTiNotifyEvent original([&](TObject*) { ++heard; }, &t);
  TTiNotifyEvent copy = original;
  TTiNotifyEvent assigned;
  assigned = copy;
  // Clearing the middle link of the chain shows that neither its source nor the event assigned
  // from it shares its binding.
  copy.Clear();
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.Method().Code, nullptr);
  ASSERT_TRUE(original);
  ASSERT_TRUE(assigned);
  original(&s);
  assigned(&s);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(assigned.Method().Data, &t);
  // The original now calls Ping, which does not count. The rise from 2 to 3 therefore comes from
  // the lambda that the assigned copy still holds.
  original = TTiNotifyEvent(&t, &TTiSample::Ping);
  assigned(&s);
  EXPECT_EQ(heard, 3) << "the copy keeps its own handler";
  // Moving takes the handler along; the source is not used again afterwards.
  TTiNotifyEvent moved = std::move(assigned);
  moved(&s);
  EXPECT_EQ(heard, 4);
  // Calling an empty event throws, so code that raises one has to test it first.
  EXPECT_THROW(TTiNotifyEvent()(&s), std::bad_function_call);
}

// ---- Class registry ------------------------------------------------------------------

TEST(ClassRegistry, FindsClassesByNameAndCreatesThem) {
  // The two lookups differ on failure: FindClass returns null, and GetClass throws an error that
  // names the class. Both results are the class's own metadata object, so they can be compared by
  // address.
  EXPECT_EQ(FindClass("ttisample"), TTiSample::StaticClass());
  EXPECT_EQ(FindClass("TTiSampleX"), nullptr);
  EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClass());
  EXPECT_EQ(ErrorOf([] { GetClass("TNoSuchClass"); }), "Class TNoSuchClass not found");
  // A class can be registered and still not be creatable; Create then reports an error instead of
  // returning null.
  EXPECT_EQ(ErrorOf([] { TStrings::StaticClass()->Create(nullptr); }),
            "Cannot create an instance of TStrings");

  TComponent owner(nullptr);
  // The class is known only by name here, so the object comes back as a TObject, and its real type
  // is checked through Is and ClassName.
  TObject* made = FindClass("TTiNamesChild")->Create(&owner);
  ASSERT_TRUE(made->Is<TTiNames>());
  EXPECT_EQ(made->ClassName(), "TTiNamesChild");
  EXPECT_EQ(owner.Components(0), made) << "created with its owner";
  // The question runs from descendant to ancestor and passes over levels between them: TComponent
  // is two steps above TTiNamesChild. The reverse question must give false.
  EXPECT_TRUE(TTiNamesChild::StaticClass()->InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TTiNames::StaticClass()->InheritsFrom(TTiNamesChild::StaticClass()));
  EXPECT_EQ(TTiNamesChild::StaticClass()->ClassParent(), TTiNames::StaticClass());
}

}  // namespace

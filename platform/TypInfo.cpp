// Type information: metaclasses, property lists, generic access, and the type records
// that DECLARE_TYPEINFO and its kin define.
#include "platform/TypInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

// ---- TPropAccess defaults ------------------------------------------------------------

void TPropAccess::Refuse(const char* what) const {
  // The callers pass the article along with the noun, so the text reads "Property Width is not a
  // float property". Info is set only when AddProperty registers the record; until then the name
  // shows as "?".
  throw EPropertyError(Format("Property %s is not %s property",
                              {Info ? Info->Name : String("?"), what}));
}
// An access class overrides just the pairs that suit its property's type. The pairs it leaves
// alone end here, so access through the wrong kind raises EPropertyError rather than returning a
// made-up value.
int32_t TPropAccess::GetOrd(TObject*) const { Refuse("an ordinal"); }
void TPropAccess::SetOrd(TObject*, int32_t) const { Refuse("an ordinal"); }
long double TPropAccess::GetFloat(TObject*) const { Refuse("a float"); }
void TPropAccess::SetFloat(TObject*, long double) const { Refuse("a float"); }
String TPropAccess::GetStr(TObject*) const { Refuse("a string"); }
void TPropAccess::SetStr(TObject*, const String&) const { Refuse("a string"); }
TObject* TPropAccess::GetObj(TObject*) const { Refuse("an object"); }
void TPropAccess::SetObj(TObject*, TObject*) const { Refuse("an object"); }
TMethod TPropAccess::GetMethod(TObject*) const { Refuse("an event"); }
void TPropAccess::SetMethod(TObject*, const TMethod&, const std::any&) const {
  Refuse("an event");
}

namespace {

// -2^63 and 2^63 - 1 are both exact in a long double, so the limits themselves are stored.
constexpr long double kInt64Low = -9223372036854775808.0L;
constexpr long double kInt64High = 9223372036854775807.0L;

}  // namespace

// The test is written as a negated "in range" so that a NaN, which fails both comparisons, is
// raised as well.
Currency Currency::FromFloat(long double v) {
  // The limits as ToFloat gives them are accepted; scaling them back may round one step
  // past the 64-bit range, which is the limit itself.
  if (!(v >= Currency{INT64_MIN}.ToFloat() && v <= Currency{INT64_MAX}.ToFloat()))
    throw EConvertError("Floating point overflow");
  // Currency counts ten-thousandths: 1.23456 becomes 12345.6 and is stored as 12346, that is
  // 1.2346. In the default rounding mode a tie goes to the even neighbour, so 0.03125, scaled to
  // 312.5, is stored as 312.
  const long double scaled = std::nearbyint(v * 10000.0L);
  // Both limits are settled before the cast, because converting a floating value outside the
  // int64_t range is undefined.
  if (scaled >= kInt64High) return Currency{INT64_MAX};
  if (scaled <= kInt64Low) return Currency{INT64_MIN};
  return Currency{static_cast<int64_t>(scaled)};
}

// ---- Metaclasses ---------------------------------------------------------------------

TMetaClass::TMetaClass(String name, TClass parent, Factory factory, Filler filler)
    : Parent_(parent), Factory_(factory), Filler_(filler) {
  // The type record points back to its metaclass, which is how ClassOf gets from a PTypeInfo to
  // the class. The filler is only stored here; Fill runs it at the first lookup.
  Info_.Kind = tkClass;
  Info_.Name = std::move(name);
  Info_.Data.ClassType = this;
}

// The walk starts at this class itself, so a class inherits from itself. A null argument matches
// nothing and gives false.
bool TMetaClass::InheritsFrom(TClass other) const {
  for (TClass c = this; c; c = c->Parent_)
    if (c == other) return true;
  return false;
}

TObject* TMetaClass::Create(TComponent* owner) const {
  // A class registered without a factory can be looked up and inspected but not instantiated
  // through its metaclass.
  if (!Factory_) throw EInvalidOperation(Format("Cannot create an instance of %s", {ClassName()}));
  return Factory_(owner);
}

void TMetaClass::Fill() const {
  // A nested call made while the filler is still running also returns here, and sees the lists as
  // far as they have been filled.
  if (Filled_) return;
  Filled_ = true;  // before filling, so that a class may name its own type
  if (!Filler_) return;
  try {
    // Lookups are const and fill on demand, while the filler needs the non-const Add, Declare and
    // Publish methods; hence the cast.
    Filler_(const_cast<TMetaClass&>(*this));
  } catch (...) {
    // Half a list would pass for a whole one: the next use fails the same way.
    Own_.clear();
    Declared_.clear();
    Methods_.clear();
    Fields_.clear();
    // If the filler looked up this class's own properties before failing, Sorted_ may point at
    // records that Own_.clear() has just destroyed, so it must not be used again.
    SortedValid_ = false;
    Filled_ = false;
    throw;
  }
}

void TMetaClass::AddProperty(std::unique_ptr<TPropInfo> prop) {
  // This has to come before the move, which leaves prop null. The record stays at the same heap
  // address afterwards, so the pointer given to the access object remains good.
  prop->Access->SetInfo(prop.get());
  Own_.push_back(std::move(prop));
  SortedValid_ = false;
}

// A declared property does not show up in Properties(); it waits until this class or a descendant
// names it in PublishDeclared.
void TMetaClass::DeclareProperty(TDeclaredProp decl) { Declared_.push_back(std::move(decl)); }

// The nearest declaration wins. When a filler calls this for its own class, the Fill below returns
// at once, so a class that publishes its own declaration must declare it first.
void TMetaClass::PublishDeclared(std::string_view name) {
  for (TClass c = this; c; c = c->Parent_) {
    c->Fill();
    for (const TDeclaredProp& d : c->Declared_) {
      if (!SameText(d.Name, name)) continue;
      auto prop = std::make_unique<TPropInfo>();
      prop->PropType = d.PropType;
      prop->Name = d.Name;
      // The declarer is the class that publishes the property, not the one that declared it, and
      // the name keeps the declaration's spelling whatever case the caller used.
      prop->Declarer = this;
      prop->Access = d.MakeAccess();
      AddProperty(std::move(prop));
      return;
    }
  }
  throw EPropertyError(
      Format("%s publishes %s, which no base class declares", {ClassName(), String(name)}));
}

// Each entry is allocated on its own so that its address survives later additions: that address
// serves as the code pointer of a TMethod, and MethodOf searches for it.
void TMetaClass::AddMethod(TMethodEntry entry) {
  Methods_.push_back(std::make_unique<TMethodEntry>(std::move(entry)));
}

void TMetaClass::AddField(TFieldEntry entry) { Fields_.push_back(std::move(entry)); }

namespace {

// Folding case the same way as SameText makes the order agree with lookups: names that differ only
// in case count as equal.
bool NameLess(const String& a, const String& b) { return UpperCase(a) < UpperCase(b); }

}  // namespace

const std::vector<PPropInfo>& TMetaClass::Properties() const {
  Fill();
  if (SortedValid_) return Sorted_;
  std::vector<PPropInfo> all;
  for (TClass c = this; c; c = c->Parent_) {
    c->Fill();
    for (const auto& p : c->Own_) {
      // Classes are visited from the most derived upwards, so a property published again hides the
      // inherited one. If a base has Caption and this class publishes CAPTION, only the latter is
      // listed.
      const bool hidden = std::any_of(all.begin(), all.end(),
                                      [&](PPropInfo q) { return SameText(q->Name, p->Name); });
      if (!hidden) all.push_back(p.get());
    }
  }
  std::stable_sort(all.begin(), all.end(),
                   [](PPropInfo a, PPropInfo b) { return NameLess(a->Name, b->Name); });
  // The cache is replaced only once the list is complete; if a base class fails to fill, the
  // exception leaves SortedValid_ false and the next call starts over.
  Sorted_ = std::move(all);
  SortedValid_ = true;
  return Sorted_;
}

PPropInfo TMetaClass::FindProperty(std::string_view name) const {
  for (PPropInfo p : Properties())
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

const TMethodEntry* TMetaClass::FindMethod(std::string_view name) const {
  for (TClass c = this; c; c = c->Parent_) {
    c->Fill();
    for (const auto& m : c->Methods_)
      if (SameText(m->Name, name)) return m.get();
  }
  return nullptr;
}

// The code pointer is the address of a TMethodEntry, as SetMethodProp stores it. It is only
// compared, never followed, so an unknown address simply gives null.
const TMethodEntry* TMetaClass::MethodOf(const void* code) const {
  for (TClass c = this; code && c; c = c->Parent_) {
    c->Fill();
    for (const auto& m : c->Methods_)
      if (m.get() == code) return m.get();
  }
  return nullptr;
}

const TFieldEntry* TMetaClass::FindField(std::string_view name) const {
  for (TClass c = this; c; c = c->Parent_) {
    c->Fill();
    for (const auto& f : c->Fields_)
      if (SameText(f.Name, name)) return &f;
  }
  return nullptr;
}

// The search does not stop at the first match, since several fields, in this class or its
// ancestors, may hold the same object.
void TMetaClass::ClearFieldsHolding(TObject* obj, const TObject* value) const {
  for (TClass c = this; c; c = c->Parent_) {
    c->Fill();
    for (const auto& f : c->Fields_)
      if (f.Get && f.Get(obj) == value) f.Set(obj, nullptr);
  }
}

// ---- Access routines -----------------------------------------------------------------

namespace {

const TMetaClass& ClassOf(PTypeInfo typeInfo) {
  if (!typeInfo || typeInfo->Kind != tkClass || !typeInfo->Data.ClassType)
    throw EPropertyError("Type information of a class expected");
  return *typeInfo->Data.ClassType;
}

// Since the accessors below all pass through here, the null that GetPropInfo gives for an unknown
// name may be handed straight to them and raises EPropertyError.
const TPropAccess& AccessOf(PPropInfo prop) {
  if (!prop) throw EPropertyError("Property not found");
  return *prop->Access;
}

}  // namespace

// With a null list this only counts; otherwise the caller must provide room for that many entries.
int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropInfo* list) {
  int n = 0;
  for (PPropInfo p : ClassOf(typeInfo).Properties()) {
    if (!(kinds & KindBit(p->PropType->Kind))) continue;
    if (list) list[n] = p;
    ++n;
  }
  return n;
}

std::vector<PPropInfo> GetPropList(PTypeInfo typeInfo, TTypeKinds kinds) {
  // The first call sizes the vector and the second fills it. Both use the same kinds and the same
  // property list, so the counts agree.
  std::vector<PPropInfo> out(GetPropList(typeInfo, kinds, nullptr));
  GetPropList(typeInfo, kinds, out.data());
  return out;
}

PPropInfo GetPropInfo(PTypeInfo typeInfo, std::string_view name) {
  return ClassOf(typeInfo).FindProperty(name);
}

int32_t GetOrdProp(TObject* obj, PPropInfo prop) { return AccessOf(prop).GetOrd(obj); }
void SetOrdProp(TObject* obj, PPropInfo prop, int32_t value) { AccessOf(prop).SetOrd(obj, value); }
long double GetFloatProp(TObject* obj, PPropInfo prop) { return AccessOf(prop).GetFloat(obj); }
void SetFloatProp(TObject* obj, PPropInfo prop, long double value) {
  AccessOf(prop).SetFloat(obj, value);
}
String GetStrProp(TObject* obj, PPropInfo prop) { return AccessOf(prop).GetStr(obj); }
void SetStrProp(TObject* obj, PPropInfo prop, const String& value) {
  AccessOf(prop).SetStr(obj, value);
}
TObject* GetObjectProp(TObject* obj, PPropInfo prop) { return AccessOf(prop).GetObj(obj); }
void SetObjectProp(TObject* obj, PPropInfo prop, TObject* value) {
  AccessOf(prop).SetObj(obj, value);
}
TMethod GetMethodProp(TObject* obj, PPropInfo prop) { return AccessOf(prop).GetMethod(obj); }
void SetMethodProp(TObject* obj, PPropInfo prop, TObject* data, const TMethodEntry* method) {
  // A null method clears the event: both the method pair and the bound callable are passed empty.
  if (!method) {
    AccessOf(prop).SetMethod(obj, {}, std::any());
    return;
  }
  // The pair records which entry and which object were assigned, so that the handler can be found
  // again; Bind supplies the matching callable. Both must come from the same method and data.
  AccessOf(prop).SetMethod(obj, {method, data}, method->Bind(data));
}

String GetEnumName(PTypeInfo typeInfo, int value) {
  const TTypeData& d = typeInfo->Data;
  if (typeInfo->Kind != tkEnumeration || value < d.MinValue || value > d.MaxValue) return {};
  const size_t i = static_cast<size_t>(value - d.MinValue);
  // The range and the names are separate fields of the record, so a value within the range may
  // still have no name and gives an empty string.
  return i < d.NameList.size() ? d.NameList[i] : String();
}

// The inverse of GetEnumName, except that case is ignored: for Boolean, "true" gives 1. An unknown
// name or a type that is no enumeration gives -1.
int GetEnumValue(PTypeInfo typeInfo, std::string_view name) {
  if (!typeInfo || typeInfo->Kind != tkEnumeration || name.empty()) return -1;
  const TTypeData& d = typeInfo->Data;
  for (size_t i = 0; i < d.NameList.size(); ++i)
    if (SameText(d.NameList[i], name)) return d.MinValue + static_cast<int>(i);
  return -1;
}

// ---- Defining type information -------------------------------------------------------

namespace {

// Type records live for the whole run; they are made once per type.
PTypeInfo Keep(TTypeInfo info) { return new TTypeInfo(std::move(info)); }

}  // namespace

PTypeInfo MakeOrdinalInfo(TTypeKind kind, const char* name, TOrdType ot, int32_t min, int32_t max) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = name;
  t.Data.OrdType = ot;
  t.Data.MinValue = min;
  t.Data.MaxValue = max;
  return Keep(std::move(t));
}

PTypeInfo MakeEnumInfo(const char* name, TOrdType ot, std::initializer_list<const char*> names) {
  TTypeInfo t;
  t.Kind = tkEnumeration;
  t.Name = name;
  t.Data.OrdType = ot;
  t.Data.MinValue = 0;
  // Names must be listed in value order from 0 without gaps; three names give the range 0..2.
  t.Data.MaxValue = static_cast<int32_t>(names.size()) - 1;
  for (const char* n : names) t.Data.NameList.emplace_back(n);
  return Keep(std::move(t));
}

PTypeInfo MakeSetInfo(const char* name, PTypeInfo compType) {
  TTypeInfo t;
  t.Kind = tkSet;
  t.Name = name;
  // The storage type is the same however few elements the set has; what the elements are is told
  // by CompType.
  t.Data.OrdType = otULong;
  t.Data.CompType = compType;
  return Keep(std::move(t));
}

PTypeInfo MakeMethodInfo(const char* name, TMethodKind kind, std::initializer_list<TParamData> params,
                         const char* resultType) {
  TTypeInfo t;
  t.Kind = tkMethod;
  t.Name = name;
  t.Data.MethodKind = kind;
  t.Data.Params = params;
  t.Data.ResultType = resultType;
  return Keep(std::move(t));
}

PTypeInfo ShortStringInfo(int maxLength) {
  // Never destroyed, like every type record: a destroyed map would strand its records.
  static auto* const infos = new std::map<int, PTypeInfo>;
  // The first request for a length inserts a null entry, and the reference lets the new record be
  // stored in place. Later requests for that length get the same record.
  PTypeInfo& info = (*infos)[maxLength];
  if (!info) {
    TTypeInfo t;
    t.Kind = tkString;
    t.Name = maxLength == 255 ? String("ShortString") : "String[" + IntToStr(maxLength) + "]";
    // The length is kept in one byte, so maxLength has to lie within 0..255.
    t.Data.MaxLength = static_cast<uint8_t>(maxLength);
    info = Keep(std::move(t));
  }
  return info;
}

namespace {

// Currency and Comp are tkFloat too, so code that must tell them from true floating types has to
// look at FloatType.
PTypeInfo FloatInfo(const char* name, TFloatType ft) {
  TTypeInfo t;
  t.Kind = tkFloat;
  t.Name = name;
  t.Data.FloatType = ft;
  return Keep(std::move(t));
}

PTypeInfo StringInfo(TTypeKind kind, const char* name) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = name;
  return Keep(std::move(t));
}

}  // namespace

// The record is made at the first call, so Info() can be used during static initialization in any
// order. Commas in expr must stay inside its parentheses, or the preprocessor splits the argument.
#define BUILTIN(T, expr)              \
  PTypeInfo TypeOf<T>::Info() {       \
    static const PTypeInfo i = expr;  \
    return i;                         \
  }

// Cardinal ends at INT32_MAX, the part of its range that the int32_t of GetOrd and SetOrd can
// carry. Boolean is an enumeration, so GetEnumName turns 1 into "True".
BUILTIN(int32_t, MakeOrdinalInfo(tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX))
BUILTIN(int16_t, MakeOrdinalInfo(tkInteger, "SmallInt", otSWord, -32768, 32767))
BUILTIN(int8_t, MakeOrdinalInfo(tkInteger, "ShortInt", otSByte, -128, 127))
BUILTIN(uint16_t, MakeOrdinalInfo(tkInteger, "Word", otUWord, 0, 65535))
BUILTIN(uint8_t, MakeOrdinalInfo(tkInteger, "Byte", otUByte, 0, 255))
BUILTIN(uint32_t, MakeOrdinalInfo(tkInteger, "Cardinal", otSLong, 0, INT32_MAX))
BUILTIN(bool, MakeEnumInfo("Boolean", otUByte, {"False", "True"}))
BUILTIN(char, MakeOrdinalInfo(tkChar, "Char", otUByte, 0, 255))
BUILTIN(char16_t, MakeOrdinalInfo(tkWChar, "WideChar", otUWord, 0, 65535))
BUILTIN(float, FloatInfo("Single", ftSingle))
BUILTIN(double, FloatInfo("Double", ftDouble))
BUILTIN(long double, FloatInfo("Extended", ftExtended))
BUILTIN(Currency, FloatInfo("Currency", ftCurr))
BUILTIN(Comp, FloatInfo("Comp", ftComp))
BUILTIN(String, StringInfo(tkLString, "String"))
BUILTIN(std::u16string, StringInfo(tkWString, "WideString"))
BUILTIN(TCaption, StringInfo(tkLString, "TCaption"))
BUILTIN(TFontName, StringInfo(tkLString, "TFontName"))

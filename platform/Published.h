// Publishing: how a class source declares its published properties, events, methods and
// fields, and how type information is defined. Include it from sources only.
//
//   PUBLISH(TControl) {                               // declared for descendants
//     c.Declare("Color", &TControl::Color, &TControl::SetColor);
//     c.Declare("OnClick", &TControl::OnClick);
//   }
//   PUBLISH(TButton) {
//     c.Publish({"Color", "Enabled", "Visible"});      // what a base declares, by name
//     c.Property<TCaption>("Caption", &TButton::Caption, &TButton::SetCaption);
//     c.Property("Cancel", &TButton::Cancel, &TButton::SetCancel);
//     c.Property("Tag", &TButton::FTag);               // a field
//     c.Publish({"OnClick"});
//     c.Event("OnDropDown", &TButton::OnDropDown);      // a TEvent field
//   }
//   PUBLISH(TForm1) { c.Field("Button1", &TForm1::Button1); c.Method("Button1Click", &TForm1::Button1Click); }
//
// The property's type is deduced from the getter or field, of the class or of a base;
// name a tag type (TCaption, ShortString<20>) as the template argument where the name of
// the type matters.
#pragma once

#include <type_traits>

#include "platform/Classes.h"

// ---- Storage of a published type -----------------------------------------------------

template <class T, class = void>
struct StorageOf {
  using type = T;
};
template <class T>
struct StorageOf<T, std::void_t<typename T::Storage>> {
  using type = typename T::Storage;
};

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

template <class T, class = void>
struct IsEvent : std::false_type {};
template <class T>
struct IsEvent<T, std::void_t<typename T::Function>> : std::true_type {};

template <class T>
constexpr bool IsOrdinalStorage = std::is_integral_v<T> || std::is_enum_v<T> || IsSet<T>::value;
template <class T>
constexpr bool IsFloatStorage = std::is_floating_point_v<T> || std::is_same_v<T, Currency> ||
                                std::is_same_v<T, Comp>;
template <class T>
constexpr bool IsObjectStorage =
    std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_pointer_t<T>>;

namespace published {

template <class S>
int32_t ToOrd(S v) {
  if constexpr (IsSet<S>::value) {
    return static_cast<int32_t>(v.Bits());
  } else if constexpr (std::is_same_v<S, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_same_v<S, char>) {
    return static_cast<unsigned char>(v);
  } else if constexpr (std::is_enum_v<S>) {
    return static_cast<int32_t>(static_cast<std::underlying_type_t<S>>(v));
  } else {
    return static_cast<int32_t>(v);
  }
}

// Keeps the low bits that fit the storage, as a store into a narrower ordinal does.
template <class S>
S FromOrd(int32_t v) {
  if constexpr (IsSet<S>::value) {
    return S::FromBits(static_cast<uint32_t>(v));
  } else if constexpr (std::is_same_v<S, bool>) {
    return static_cast<uint8_t>(v) != 0;
  } else if constexpr (std::is_enum_v<S>) {
    return static_cast<S>(static_cast<std::underlying_type_t<S>>(v));
  } else {
    return static_cast<S>(v);
  }
}

template <class S>
long double ToFloat(const S& v) {
  if constexpr (std::is_same_v<S, Currency>) {
    return v.ToFloat();
  } else if constexpr (std::is_same_v<S, Comp>) {
    return static_cast<long double>(v.Value);
  } else {
    return static_cast<long double>(v);
  }
}

template <class S>
S FromFloat(long double v);

String WideToUtf8(const std::u16string& s);
// The first max characters of UTF-8 text, never cutting a character in two.
String TruncateChars(const String& s, int max);
std::u16string Utf8ToWide(const String& s);
void CheckFloatRange(long double v, TFloatType type);  // raises EConvertError when it overflows
long double CompFromFloat(long double v);                // rounds, range-checked

template <class S>
S FromFloat(long double v) {
  if constexpr (std::is_same_v<S, Currency>) {
    return Currency::FromFloat(v);
  } else if constexpr (std::is_same_v<S, Comp>) {
    return Comp{static_cast<int64_t>(CompFromFloat(v))};
  } else {
    return static_cast<S>(v);
  }
}

[[noreturn]] void WrongClass(PPropInfo prop, const TObject* value);
[[noreturn]] void WrongHandler(PPropInfo prop, const TMethod& method);
[[noreturn]] void NotOfClass(PPropInfo prop, const TObject* instance);

// Reads and writes one property of class C whose values are of storage type S, through
// a getter and an optional setter. Get(C*) -> S, Set(C*, S) (either may be member
// function pointers or lambdas).
template <class C, class S, class Getter, class Setter>
class Accessor final : public TPropAccess {
 public:
  Accessor(Getter g, Setter s) : Get_(g), Set_(s) {}

  int32_t GetOrd(TObject* obj) const override {
    if constexpr (IsOrdinalStorage<S>) return ToOrd<S>(Read(obj));
    else Refuse("an ordinal");
  }
  void SetOrd(TObject* obj, int32_t value) const override {
    if constexpr (IsOrdinalStorage<S>) Write(obj, FromOrd<S>(value));
    else Refuse("an ordinal");
  }
  long double GetFloat(TObject* obj) const override {
    if constexpr (IsFloatStorage<S>) return ToFloat<S>(Read(obj));
    else Refuse("a float");
  }
  void SetFloat(TObject* obj, long double value) const override {
    if constexpr (IsFloatStorage<S>) {
      if constexpr (std::is_same_v<S, float>) CheckFloatRange(value, ftSingle);
      if constexpr (std::is_same_v<S, double>) CheckFloatRange(value, ftDouble);
      Write(obj, FromFloat<S>(value));
    } else {
      Refuse("a float");
    }
  }
  String GetStr(TObject* obj) const override {
    if constexpr (std::is_same_v<S, String>) return Read(obj);
    else if constexpr (std::is_same_v<S, std::u16string>) return WideToUtf8(Read(obj));
    else Refuse("a string");
  }
  void SetStr(TObject* obj, const String& value) const override {
    if constexpr (std::is_same_v<S, String>) {
      const int max = Info->PropType->Kind == tkString ? Info->PropType->Data.MaxLength : 0;
      Write(obj, max > 0 ? TruncateChars(value, max) : value);
    } else if constexpr (std::is_same_v<S, std::u16string>) {
      Write(obj, Utf8ToWide(value));
    } else {
      Refuse("a string");
    }
  }
  TObject* GetObj(TObject* obj) const override {
    if constexpr (IsObjectStorage<S>) return Read(obj);
    else Refuse("an object");
  }
  void SetObj(TObject* obj, TObject* value) const override {
    if constexpr (IsObjectStorage<S>) {
      using T = std::remove_pointer_t<S>;
      if (value && !value->InheritsFrom(T::StaticClass())) WrongClass(Info, value);
      Write(obj, static_cast<T*>(value));
    } else {
      Refuse("an object");
    }
  }
  TMethod GetMethod(TObject* obj) const override {
    if constexpr (IsEvent<S>::value) return Read(obj).Method();
    else Refuse("an event");
  }
  void SetMethod(TObject* obj, const TMethod& method, const std::any& handler) const override {
    if constexpr (IsEvent<S>::value) {
      S ev = Read(obj);
      if (!handler.has_value()) {
        ev.Clear();
      } else {
        const auto* fn = std::any_cast<typename S::Function>(&handler);
        if (!fn) WrongHandler(Info, method);
        ev.Assign(method, *fn);
      }
      Write(obj, ev);
    } else {
      Refuse("an event");
    }
  }
  bool Writable() const override { return !std::is_same_v<Setter, std::nullptr_t>; }

 private:
  // The class that publishes the property, which may be a descendant of C that declares it.
  C* Cast(TObject* obj) const {
    if (!obj || !obj->InheritsFrom(Info->Declarer)) NotOfClass(Info, obj);
    return static_cast<C*>(obj);
  }
  S Read(TObject* obj) const { return static_cast<S>(std::invoke(Get_, Cast(obj))); }
  void Write(TObject* obj, S value) const {
    if constexpr (std::is_same_v<Setter, std::nullptr_t>) {
      Refuse("a writable");
    } else {
      std::invoke(Set_, Cast(obj), std::move(value));
    }
  }
  Getter Get_;
  Setter Set_;
};

template <class T>
struct MemberValue;
template <class C, class R>
struct MemberValue<R (C::*)() const> {
  using type = std::decay_t<R>;
};
template <class C, class R>
struct MemberValue<R (C::*)()> {
  using type = std::decay_t<R>;
};

// The virtual constructor of a class: with the owner for components, a bare object for
// other creatable classes (collection items join their collection afterwards), none for
// abstract ones.
template <class C>
TMetaClass::Factory FactoryOf() {
  if constexpr (std::is_abstract_v<C>) {
    return nullptr;
  } else if constexpr (std::is_constructible_v<C, TComponent*>) {
    return [](TComponent* owner) -> TObject* { return new C(owner); };
  } else if constexpr (std::is_constructible_v<C, TCollection*>) {
    return [](TComponent*) -> TObject* { return new C(static_cast<TCollection*>(nullptr)); };
  } else if constexpr (std::is_default_constructible_v<C>) {
    return [](TComponent*) -> TObject* { return new C(); };
  } else {
    return nullptr;
  }
}

}  // namespace published

// ---- The builder ---------------------------------------------------------------------

template <class C>
class TClassBuilder {
 public:
  explicit TClassBuilder(TMetaClass& mc) : Mc_(mc) {}

  // A property read and written through a field of the class or of a base.
  template <class Tag = void, class F, class B>
  requires(!std::is_function_v<F>) TClassBuilder& Property(const char* name, F B::*field) {
    return Add<Tag>(name, field, false);
  }
  // A property read through a getter and written through a setter (or read-only: nullptr).
  template <class Tag = void, class G, class Set>
  TClassBuilder& Property(const char* name, G getter, Set setter) {
    return Add<Tag>(name, getter, setter, false);
  }
  // An event field (a TEvent-derived member of the class or of a base).
  template <class E, class B>
  TClassBuilder& Event(const char* name, E B::*field) {
    static_assert(IsEvent<E>::value, "an event must be a TEvent type");
    return Property(name, field);
  }
  // Declares a property (the forms of Property) without publishing it: descendants
  // publish it by name with Publish, as a redeclaration in a published section does.
  template <class Tag = void, class F, class B>
  requires(!std::is_function_v<F>) TClassBuilder& Declare(const char* name, F B::*field) {
    return Add<Tag>(name, field, true);
  }
  template <class Tag = void, class G, class Set>
  TClassBuilder& Declare(const char* name, G getter, Set setter) {
    return Add<Tag>(name, getter, setter, true);
  }
  // Publishes properties that this class or a base declares; a name that none declares
  // raises EPropertyError when the class is filled (at the latest when units start).
  TClassBuilder& Publish(std::initializer_list<const char*> names) {
    for (const char* name : names) Mc_.PublishDeclared(name);
    return *this;
  }
  // A published method that form descriptions can name as a handler.
  template <class R, class... A>
  TClassBuilder& Method(const char* name, R (C::*method)(A...)) {
    Mc_.AddMethod({name, [method](TObject* obj) -> std::any {
                     auto* c = static_cast<C*>(obj);
                     return std::function<R(A...)>([c, method](A... a) -> R {
                       return (c->*method)(a...);
                     });
                   }});
    return *this;
  }
  // A published field that the form reader fills with the component of the same name.
  template <class T>
  TClassBuilder& Field(const char* name, T* C::*field) {
    static_assert(std::is_base_of_v<TObject, T>);
    Mc_.AddField({name, T::StaticClass(),
                  [field](TObject* obj, TObject* value) {
                    static_cast<C*>(obj)->*field = static_cast<T*>(value);
                  },
                  [field](const TObject* obj) -> TObject* { return static_cast<const C*>(obj)->*field; }});
    return *this;
  }

 private:
  template <class Tag, class F, class B>
  TClassBuilder& Add(const char* name, F B::*field, bool declareOnly) {
    static_assert(std::is_base_of_v<B, C>, "the field must belong to the class or a base");
    using T = std::conditional_t<std::is_void_v<Tag>, F, Tag>;
    using S = typename StorageOf<T>::type;
    static_assert(std::is_same_v<S, F>, "the field's type must be the tag's storage");
    auto get = [field](C* c) -> S { return c->*field; };
    auto set = [field](C* c, S v) { c->*field = std::move(v); };
    return Record<T, S>(name, get, set, declareOnly);
  }
  template <class Tag, class G, class Set>
  TClassBuilder& Add(const char* name, G getter, Set setter, bool declareOnly) {
    using V = typename published::MemberValue<G>::type;
    using T = std::conditional_t<std::is_void_v<Tag>, V, Tag>;
    using S = typename StorageOf<T>::type;
    return Record<T, S>(name, getter, setter, declareOnly);
  }
  template <class T, class S, class G, class Set>
  TClassBuilder& Record(const char* name, G getter, Set setter, bool declareOnly) {
    auto make = [getter, setter]() -> std::unique_ptr<TPropAccess> {
      return std::make_unique<published::Accessor<C, S, G, Set>>(getter, setter);
    };
    if (declareOnly) {
      Mc_.DeclareProperty({name, TypeOf<T>::Info(), make});
      return *this;
    }
    auto prop = std::make_unique<TPropInfo>();
    prop->PropType = TypeOf<T>::Info();
    prop->Name = name;
    prop->Declarer = &Mc_;
    prop->Access = make();
    Mc_.AddProperty(std::move(prop));
    return *this;
  }
  TMetaClass& Mc_;
};

// Defines Class::StaticClass() and registers the class; the block that follows publishes
// its members through the builder `c`.
#define PUBLISH(Class)                                                                  \
  static void Class##_Publish(TClassBuilder<Class>& c);                                 \
  TClass Class::StaticClass() {                                                         \
    static const TMetaClass mc(                                                         \
        #Class, Class::inherited::StaticClass(),                                        \
        published::FactoryOf<Class>(),             \
        [](TMetaClass& m) {                                                             \
          TClassBuilder<Class> b(m);                                                    \
          Class##_Publish(b);                                                           \
        });                                                                             \
    return &mc;                                                                         \
  }                                                                                     \
  [[maybe_unused]] static const bool Class##_registered = RegisterClass(Class::StaticClass()); \
  static void Class##_Publish([[maybe_unused]] TClassBuilder<Class>& c)

// ---- Defining type information -------------------------------------------------------

PTypeInfo MakeOrdinalInfo(TTypeKind kind, const char* name, TOrdType ot, int32_t min, int32_t max);
PTypeInfo MakeEnumInfo(const char* name, TOrdType ot, std::initializer_list<const char*> names);
PTypeInfo MakeSetInfo(const char* name, PTypeInfo compType);
PTypeInfo MakeMethodInfo(const char* name, TMethodKind kind, std::initializer_list<TParamData> params,
                         const char* resultType = "");

template <class T>
constexpr TOrdType OrdTypeOf() {
  using U = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
  using V = typename U::type;
  if constexpr (sizeof(V) == 1) return std::is_signed_v<V> ? otSByte : otUByte;
  else if constexpr (sizeof(V) == 2) return std::is_signed_v<V> ? otSWord : otUWord;
  else return std::is_signed_v<V> ? otSLong : otULong;
}

// A named integer type: enum TColor : int32_t {...}; DEFINE_INTEGER_TYPEINFO(TColor, min, max)
#define DEFINE_INTEGER_TYPEINFO(T, Min, Max)                                              \
  PTypeInfo TypeOf<T>::Info() {                                                           \
    static const PTypeInfo info = MakeOrdinalInfo(tkInteger, #T, OrdTypeOf<T>(), Min, Max); \
    return info;                                                                          \
  }
// An enumeration: the names of 0, 1, ... in order; Last is the last enumerator.
#define DEFINE_ENUM_TYPEINFO(T, Last, ...)                                                   \
  static_assert(std::initializer_list<const char*>{__VA_ARGS__}.size() == static_cast<size_t>(Last) + 1,                   \
                "one name per value of " #T);                                               \
  PTypeInfo TypeOf<T>::Info() {                                                              \
    static const PTypeInfo info = MakeEnumInfo(#T, OrdTypeOf<T>(), {__VA_ARGS__});           \
    return info;                                                                             \
  }
// A set: using TBorderIcons = TSet<TBorderIcon>; DEFINE_SET_TYPEINFO(TBorderIcons)
#define DEFINE_SET_TYPEINFO(T)                                                              \
  PTypeInfo TypeOf<T>::Info() {                                                             \
    static const PTypeInfo info = MakeSetInfo(#T, TypeInfo<decltype(ElementOf(T{}))>());    \
    return info;                                                                            \
  }
template <class E>
E ElementOf(TSet<E>);
// An event type: DEFINE_METHOD_TYPEINFO(TNotifyEvent, mkProcedure, {FlagBit(pfAddress), "Sender", "TObject"})
#define DEFINE_METHOD_TYPEINFO(T, Kind, ...)                               \
  PTypeInfo TypeOf<T>::Info() {                                            \
    static const PTypeInfo info = MakeMethodInfo(#T, Kind, {__VA_ARGS__}); \
    return info;                                                           \
  }
// A function event type: its result type is named last.
#define DEFINE_FUNCTION_TYPEINFO(T, Result, ...)                                       \
  PTypeInfo TypeOf<T>::Info() {                                                        \
    static const PTypeInfo info = MakeMethodInfo(#T, mkFunction, {__VA_ARGS__}, Result); \
    return info;                                                                       \
  }

// Run-time type information: what a class publishes (properties, events, methods) and
// generic access to those members by name, as the inspector and the form reader need it.
//
// Sections: kinds and type data | property records | metaclasses | access routines |
// declaring a type's information (see platform/Published.h for defining it).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/SysUtils.h"

class TObject;
class TComponent;
class TMetaClass;
using TClass = const TMetaClass*;

// ---- Kinds and type data -------------------------------------------------------------

// Ordinals are fixed: the kind set of everything but tkUnknown and tkMethod is 65278.
enum TTypeKind : uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
  tkMethod, tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface
};
using TTypeKinds = uint32_t;  // bit k stands for kind k
constexpr TTypeKinds KindBit(TTypeKind k) { return TTypeKinds{1} << k; }
constexpr TTypeKinds tkMethods = KindBit(tkMethod);  // 256
constexpr TTypeKinds tkProperties = 0xFFFF & ~KindBit(tkUnknown) & ~KindBit(tkMethod);  // 65278
constexpr TTypeKinds tkAny = 0xFFFF;

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TMethodKind : uint8_t {
  mkProcedure, mkFunction, mkConstructor, mkDestructor, mkClassProcedure, mkClassFunction,
  mkSafeProcedure, mkSafeFunction
};
enum TParamFlag : uint8_t { pfVar, pfConst, pfArray, pfAddress, pfReference, pfOut };
using TParamFlags = uint8_t;  // bit k stands for flag k
constexpr TParamFlags FlagBit(TParamFlag f) { return TParamFlags(1u << f); }

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

struct TParamData {
  TParamFlags Flags = 0;
  String ParamName;
  String TypeName;
};

// One record serves every kind; only the fields of the type's kind are meaningful.
struct TTypeData {
  TOrdType OrdType = otSLong;        // ordinal kinds
  int32_t MinValue = 0;              // ordinal kinds
  int32_t MaxValue = 0;              // ordinal kinds
  std::vector<String> NameList;      // enumerations: NameList[v - MinValue] names v
  PTypeInfo CompType = nullptr;      // sets: the element type
  TFloatType FloatType = ftDouble;   // floats
  uint8_t MaxLength = 0;             // short strings: declared maximum length
  TClass ClassType = nullptr;        // classes
  TMethodKind MethodKind = mkProcedure;  // method types
  std::vector<TParamData> Params;    // method types, in declaration order
  String ResultType;                 // method types of function kind
  int ParamCount() const { return static_cast<int>(Params.size()); }
};

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  String Name;
  TTypeData Data;
};

inline const TTypeData* GetTypeData(PTypeInfo info) { return &info->Data; }

// ---- Property records ----------------------------------------------------------------

// An event handler as data: Code identifies the method (none when unassigned), Data is
// the object that it is bound to.
struct TMethod {
  const void* Code = nullptr;
  TObject* Data = nullptr;
};

// A published method that a form description can bind to an event by name.
struct TMethodEntry {
  String Name;
  // Makes the handler bound to an instance, as a std::function of the method's
  // signature held in a std::any; an event accepts it only when the signatures match.
  std::function<std::any(TObject*)> Bind;
};

// A published field: a form class's member that the form reader fills with the
// component of the same name (fields are not properties: the inspector never lists them).
struct TFieldEntry {
  String Name;
  TClass FieldClass = nullptr;
  std::function<void(TObject*, TObject*)> Set;
  std::function<TObject*(const TObject*)> Get;
};

// Typed access to one property of one class; the defaults raise EInvalidOperation, so a
// call of the wrong family (GetOrdProp of a class-typed property, say) fails clearly.
class TPropAccess {
 public:
  virtual ~TPropAccess() = default;
  virtual int32_t GetOrd(TObject* obj) const;
  virtual void SetOrd(TObject* obj, int32_t value) const;
  virtual long double GetFloat(TObject* obj) const;
  virtual void SetFloat(TObject* obj, long double value) const;
  virtual String GetStr(TObject* obj) const;
  virtual void SetStr(TObject* obj, const String& value) const;
  virtual TObject* GetObj(TObject* obj) const;
  virtual void SetObj(TObject* obj, TObject* value) const;
  virtual TMethod GetMethod(TObject* obj) const;
  // handler: what TMethodEntry::Bind made, or an empty std::any to clear the event.
  virtual void SetMethod(TObject* obj, const TMethod& method, const std::any& handler) const;
  virtual bool Writable() const { return true; }
  // The record that it serves, for its error texts; set once, when a class publishes it.
  void SetInfo(const struct TPropInfo* info) { Info = info; }

 protected:
  [[noreturn]] void Refuse(const char* what) const;
  const struct TPropInfo* Info = nullptr;
};

struct TPropInfo {
  PTypeInfo PropType = nullptr;
  String Name;
  TClass Declarer = nullptr;  // the class that publishes it
  std::unique_ptr<TPropAccess> Access;
};
using PPropInfo = const TPropInfo*;

// A property that a class declares but does not publish: its descendants publish it by
// name, each with an accessor of its own (an accessor knows its record).
struct TDeclaredProp {
  String Name;
  PTypeInfo PropType = nullptr;
  std::function<std::unique_ptr<TPropAccess>()> MakeAccess;
};

// ---- Metaclasses ---------------------------------------------------------------------

// What a class is at run time: its name, parent, type information, published members and
// (for creatable classes) its virtual constructor.
class TMetaClass {
 public:
  using Factory = TObject* (*)(TComponent* owner);
  using Filler = void (*)(TMetaClass&);

  TMetaClass(String name, TClass parent, Factory factory, Filler filler);
  TMetaClass(const TMetaClass&) = delete;
  TMetaClass& operator=(const TMetaClass&) = delete;

  const String& ClassName() const { return Info_.Name; }
  TClass ClassParent() const { return Parent_; }
  PTypeInfo ClassInfo() const { return &Info_; }
  bool InheritsFrom(TClass other) const;
  bool Creatable() const { return Factory_ != nullptr; }
  // Raises EInvalidOperation for a class without a public (owner) constructor.
  TObject* Create(TComponent* owner) const;

  // Published properties of this class and its ancestors, sorted by name (ASCII letters
  // folded, a prefix first); a redeclared name keeps the descendant's record.
  const std::vector<PPropInfo>& Properties() const;
  PPropInfo FindProperty(std::string_view name) const;  // case ignored; none if absent
  const TMethodEntry* FindMethod(std::string_view name) const;  // case ignored, ancestors too
  // The published method (ancestors too) that a handler bound by name has as its Code.
  const TMethodEntry* MethodOf(const void* code) const;
  const TFieldEntry* FindField(std::string_view name) const;    // case ignored, ancestors too
  // Sets every published field of obj (an instance of this class) that holds value to none.
  void ClearFieldsHolding(TObject* obj, const TObject* value) const;

  // Used while a class publishes its members (platform/Published.h).
  void AddProperty(std::unique_ptr<TPropInfo> prop);
  void DeclareProperty(TDeclaredProp decl);
  // Publishes what this class or an ancestor declares under name; raises EPropertyError
  // naming both the class and the property when none does.
  void PublishDeclared(std::string_view name);
  void AddMethod(TMethodEntry entry);
  void AddField(TFieldEntry entry);

 private:
  void Fill() const;
  TTypeInfo Info_;
  TClass Parent_;
  Factory Factory_;
  mutable Filler Filler_;
  mutable bool Filled_ = false;
  mutable std::vector<std::unique_ptr<TPropInfo>> Own_;
  mutable std::vector<TDeclaredProp> Declared_;
  mutable std::vector<std::unique_ptr<TMethodEntry>> Methods_;
  mutable std::vector<TFieldEntry> Fields_;
  mutable std::vector<PPropInfo> Sorted_;
  mutable bool SortedValid_ = false;
};

// The class registry: every class that publishes itself can be found by name.
bool RegisterClass(TClass cls);
TClass FindClass(std::string_view name);  // case ignored; none if absent
TClass GetClass(std::string_view name);   // raises EClassNotFound "Class %s not found"

class EClassNotFound : public Exception {
 public:
  using Exception::Exception;
};
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

// ---- Access routines -----------------------------------------------------------------

// Count (list none) or fill (list of that many entries) the published properties whose
// kind is in kinds, sorted as TMetaClass::Properties. Returns the count.
int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropInfo* list);
std::vector<PPropInfo> GetPropList(PTypeInfo typeInfo, TTypeKinds kinds = tkAny);
PPropInfo GetPropInfo(PTypeInfo typeInfo, std::string_view name);  // none if absent
// GetPropInfo of an object is in Classes.h, with TObject.

// 32-bit ordinal access: the value is stored in the property's own width (low 8, 16 or 32
// bits) and read back sign- or zero-extended as its type says. Sets are member bits.
int32_t GetOrdProp(TObject* obj, PPropInfo prop);
void SetOrdProp(TObject* obj, PPropInfo prop, int32_t value);
long double GetFloatProp(TObject* obj, PPropInfo prop);
void SetFloatProp(TObject* obj, PPropInfo prop, long double value);
String GetStrProp(TObject* obj, PPropInfo prop);  // wide text comes back as UTF-8
void SetStrProp(TObject* obj, PPropInfo prop, const String& value);
// Class-typed properties only; setting raises EPropertyError when the object is not of
// the property's class.
TObject* GetObjectProp(TObject* obj, PPropInfo prop);
void SetObjectProp(TObject* obj, PPropInfo prop, TObject* value);
TMethod GetMethodProp(TObject* obj, PPropInfo prop);
// Binds the published method entry of data to the event; a null entry clears it.
void SetMethodProp(TObject* obj, PPropInfo prop, TObject* data, const TMethodEntry* method);

// Name of an enumeration value; empty when value lies outside the type's range.
String GetEnumName(PTypeInfo typeInfo, int value);
// Ordinal of the name (case ignored, whole name); -1 when nothing matches. Never raises.
int GetEnumValue(PTypeInfo typeInfo, std::string_view name);

// ---- Declaring a type's information --------------------------------------------------

// TypeOf<T>::Info() gives the type information of T. Headers declare it next to the type
// with DECLARE_TYPEINFO(T); sources define it with the DEFINE_*_TYPEINFO macros of
// platform/Published.h. A tag type whose values live in another C++ type (TCaption holds a
// String) also names that type as Storage.
template <class T, class Enable = void>
struct TypeOf;

#define DECLARE_TYPEINFO(T)          \
  template <>                        \
  struct TypeOf<T> {                 \
    static PTypeInfo Info();         \
  };
#define DECLARE_TAG_TYPEINFO(T, StorageType) \
  struct T {                                 \
    using Storage = StorageType;             \
  };                                         \
  template <>                                \
  struct TypeOf<T> {                         \
    static PTypeInfo Info();                 \
  };

template <class T>
PTypeInfo TypeInfo() {
  return TypeOf<T>::Info();
}

// Built-in types, with the names that the type information carries.
DECLARE_TYPEINFO(int32_t)      // Integer
DECLARE_TYPEINFO(int16_t)      // SmallInt
DECLARE_TYPEINFO(int8_t)       // ShortInt
DECLARE_TYPEINFO(uint16_t)     // Word
DECLARE_TYPEINFO(uint8_t)      // Byte
DECLARE_TYPEINFO(uint32_t)     // Cardinal (0..MaxInt: no unsigned 32-bit type is published)
DECLARE_TYPEINFO(bool)         // Boolean
DECLARE_TYPEINFO(char)         // Char, 0..255
DECLARE_TYPEINFO(char16_t)     // WideChar
DECLARE_TYPEINFO(float)        // Single
DECLARE_TYPEINFO(double)       // Double
DECLARE_TYPEINFO(long double)  // Extended
DECLARE_TYPEINFO(String)       // String (long string)
DECLARE_TYPEINFO(std::u16string)  // WideString

// Currency: a fixed-point number with four decimals; Comp: a 64-bit integer held as float.
struct Currency {
  int64_t Scaled = 0;  // value * 10000
  static Currency FromFloat(long double v);
  long double ToFloat() const { return static_cast<long double>(Scaled) / 10000.0L; }
  bool operator==(const Currency&) const = default;
};
struct Comp {
  int64_t Value = 0;
  bool operator==(const Comp&) const = default;
};
DECLARE_TYPEINFO(Currency)
DECLARE_TYPEINFO(Comp)

// Short strings: String[N], values truncated to N characters when stored.
template <int N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  using Storage = String;
};
PTypeInfo ShortStringInfo(int maxLength);
template <int N>
struct TypeOf<ShortString<N>> {
  static PTypeInfo Info() { return ShortStringInfo(N); }
};

// Named string types of the platform.
DECLARE_TAG_TYPEINFO(TCaption, String)
DECLARE_TAG_TYPEINFO(TFontName, String)

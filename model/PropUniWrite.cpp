// Write-back: converts an edited text, stores it through the type information and reads
// the property back, so that the caller shows what the object really kept. Every
// conversion runs before the store: a text that does not convert changes nothing.
#include <cstdint>
#include <limits>
#include <optional>

#include "model/PropUni.h"
#include "model/PropUniText.h"
#include "platform/Cursors.h"
#include "platform/Graphics.h"

namespace {

using namespace propuni;

[[noreturn]] void NotValid(const String& text, PPropInfo prop) {
  throw EConvertError(Format("'%s' is not a valid %s value", {text, prop->PropType->Name}));
}

// The character code that a char text names: blanks dropped; empty is 0; "#" and a
// number; else the first code point. A code the property cannot hold is refused rather
// than cut to its low bits, which would store some other character.
int32_t CharCode(const String& value, PPropInfo prop) {
  const String t = StripChar(value, ' ');
  if (t.empty()) return 0;
  int32_t code = -1;  // bytes that are no UTF-8 name no character
  if (t[0] == '#')
    code = StrToInt(std::string_view(t).substr(1));
  else if (const TUtf8Char first = DecodeUtf8(t); first.Length)
    code = static_cast<int32_t>(first.Code);
  const int32_t max = prop->PropType->Kind == tkChar ? 255 : 65535;
  if (code < 0 || code > max) NotValid(value, prop);
  return code;
}

// A component handle of a live component that the property can hold; "0" is none.
TObject* ComponentOf(const String& value, PPropInfo prop) {
  const int32_t handle = StrToInt(value);
  if (handle == 0) return nullptr;
  TComponent* component = TComponent::FindByHandle(handle);
  const TClass cls = GetTypeData(prop->PropType)->ClassType;
  if (!component || !cls || !component->InheritsFrom(cls)) NotValid(value, prop);
  return component;
}

// ---- Floats at their type's limits ----------------------------------------------------

// A decimal text as sign, significant digits (no leading or trailing zeros; empty for
// zero) and the decimal exponent of the first digit. Exponents are capped far beyond any
// float type, so the comparison below stays exact.
struct DecimalText {
  bool Negative = false;
  String Digits;
  int64_t Exponent = 0;
};

std::optional<DecimalText> DecimalOf(std::string_view t) {
  const String trimmed = Trim(t);
  t = trimmed;
  DecimalText d;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    d.Negative = t[0] == '-';
    t.remove_prefix(1);
  }
  const auto digit = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  size_t i = 0;
  int64_t pointAt = -1, count = 0, leadingZeros = 0;
  for (; digit(i) || (i < t.size() && t[i] == '.' && pointAt < 0); ++i) {
    if (t[i] == '.') {
      pointAt = count;
      continue;
    }
    if (d.Digits.empty() && t[i] == '0')
      ++leadingZeros;
    else
      d.Digits += t[i];
    ++count;
  }
  if (count == 0) return std::nullopt;
  if (pointAt < 0) pointAt = count;
  int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    bool negative = false;
    if (++i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (!digit(i)) return std::nullopt;
    for (; digit(i); ++i) exponent = std::min<int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000);
    if (negative) exponent = -exponent;
  }
  if (i != t.size()) return std::nullopt;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  d.Exponent = exponent + pointAt - leadingZeros - 1;
  return d;
}

// |a| <= |b|
bool NotAbove(const DecimalText& a, const DecimalText& b) {
  if (a.Digits.empty()) return true;
  if (b.Digits.empty()) return false;
  if (a.Exponent != b.Exponent) return a.Exponent < b.Exponent;
  return a.Digits <= b.Digits;  // same length or a prefix: lexical order is numeric order
}

struct FloatRange {
  long double Low, High;
};

FloatRange RangeOf(TFloatType ft) {
  switch (ft) {
    case ftSingle:
      return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    case ftDouble:
      return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    case ftExtended:
      return {-std::numeric_limits<long double>::max(), std::numeric_limits<long double>::max()};
    case ftComp:
      return {-9223372036854775808.0L, 9223372036854775807.0L};
    case ftCurr:
      return {Currency{INT64_MIN}.ToFloat(), Currency{INT64_MAX}.ToFloat()};
  }
  return {0, 0};
}

// The value of a float text for a property of type ft. The system writes a limit rounded
// to 15 digits after an edit, and to the type's own precision in a row; that rounding
// may lie just beyond the limit, so a text no further out than it stores the limit
// itself. Anything else beyond is left to the store, which refuses it.
long double FloatValue(const String& text, TFloatType ft) {
  long double v = 0;
  const bool read = TryStrToFloat(text, v);
  const FloatRange range = RangeOf(ft);
  if (read && v >= range.Low && v <= range.High) return v;
  if (const std::optional<DecimalText> d = DecimalOf(text)) {
    const long double limit = d->Negative ? range.Low : range.High;
    for (const int digits : {15, FloatPrecision(ft)}) {
      const std::optional<DecimalText> shown = DecimalOf(FloatToStrF(limit, ffGeneral, digits, 0));
      if (shown && NotAbove(*d, *shown)) return limit;
    }
  }
  return read ? v : StrToFloat(text);  // the store refuses v; StrToFloat raises
}

// ---- Kinds with more than one rule ---------------------------------------------------

// Colours and cursors are written by name (or number), other integers as numbers.
int32_t IntegerValue(const String& value, PPropInfo prop) {
  if (IsColorName(prop->Name)) return StringToColor(value);
  if (IsCursorName(prop->Name)) return StringToCursor(value);
  return StrToInt(value);
}

// Stores an enumeration by its value name (a Boolean by "True", anything else False) and
// gives the text that the object then holds.
String WriteEnumeration(TObject* obj, PPropInfo prop, const String& value) {
  const PTypeInfo type = prop->PropType;
  if (UpperCase(type->Name) == "BOOLEAN") {
    SetOrdProp(obj, prop, value == "True" ? 1 : 0);
    return (GetOrdProp(obj, prop) & 0xFF) != 0 ? "True" : "False";
  }
  const int v = GetEnumValue(type, value);
  const TTypeData* data = GetTypeData(type);
  // -1 also means "no such name": only a type that names -1 by this text may store it.
  if (v < data->MinValue || v > data->MaxValue ||
      (v == -1 && !SameText(GetEnumName(type, -1), value)))
    NotValid(value, prop);
  SetOrdProp(obj, prop, v);
  return EnumText(type, GetOrdProp(obj, prop));
}

// A class with a registered editor is edited by it; any other holds a component, named
// by its handle.
void WriteObject(TObject* obj, PPropInfo prop, const String& value) {
  if (const TPropertyEdit* editor = FindClassEditor(prop->PropType->Name)) {
    if (editor->EditProc) editor->EditProc(obj, prop);
    return;
  }
  SetObjectProp(obj, prop, ComponentOf(value, prop));
}

}  // namespace

void TComponentProperties::SetPropValue(TObject* obj, const String& propName, const String& value,
                                        PPropInfo propInfo, String& result) {
  if (OnQueryWrite && OnQueryWrite(obj, propName, value, propInfo) && OnCustomWrite) {
    OnCustomWrite(obj, propName, value, propInfo, result);
    return;
  }
  DefaultWriteProp(obj, propName, value, propInfo, result);
}

void DefaultWriteProp(TObject* obj, const String& propName, const String& value, PPropInfo propInfo,
                      String& result) {
  result.clear();
  PPropInfo prop = propInfo ? propInfo : GetPropInfo(obj->ClassInfo(), propName);
  if (!prop) return;
  const PTypeInfo type = prop->PropType;
  switch (type->Kind) {
    case tkInteger:
      SetOrdProp(obj, prop, IntegerValue(value, prop));
      result = IntegerText(prop, GetOrdProp(obj, prop));
      break;
    case tkChar:
    case tkWChar:
      SetOrdProp(obj, prop, CharCode(value, prop));
      result = CharText(GetOrdProp(obj, prop));
      break;
    case tkEnumeration:
      result = WriteEnumeration(obj, prop, value);
      break;
    case tkFloat:
      SetFloatProp(obj, prop, FloatValue(value, GetTypeData(type)->FloatType));
      result = FloatToStr(GetFloatProp(obj, prop));
      break;
    case tkString:
    case tkLString:
    case tkWString:
      SetStrProp(obj, prop, value);
      result = GetStrProp(obj, prop);
      break;
    case tkSet:
      ParseSetText(obj, prop, value);
      result = SetText(type, GetOrdProp(obj, prop));
      break;
    case tkClass:
      WriteObject(obj, prop, value);
      result = ClassText(prop);
      break;
    default:  // events, variants, arrays, records, interfaces: no rule
      break;
  }
}

void ParseSetText(TObject* obj, PPropInfo propInfo, const String& source) {
  String rest = StripChar(StripChar(source, '['), ']');
  const PTypeInfo comp = GetTypeData(propInfo->PropType)->CompType;
  uint32_t bits = 0;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const String item = rest.substr(0, comma);
    rest.erase(0, comma == String::npos ? rest.size() : comma + 1);
    const int v = GetEnumValue(comp, item);
    if (v >= 0 && v <= 31) bits |= 1u << v;
  }
  SetOrdProp(obj, propInfo, static_cast<int32_t>(bits));
}

String StripChar(const String& source, char ch) {
  String out;
  out.reserve(source.size());
  for (char c : source)
    if (c != ch) out += c;
  return out;
}

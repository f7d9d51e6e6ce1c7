// Write-back: converts an edited text, stores it through the type information and reads
// the property back, so that the caller shows what the object really kept. Every
// conversion runs before the store: a text that does not convert changes nothing.
#include "model/PropUni.h"
#include "model/PropUniText.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace {

using namespace propuni;

[[noreturn]] void NotValid(const String& text, PPropInfo prop) {
  throw EConvertError(Format("'%s' is not a valid %s value", {text, prop->PropType->Name}));
}

// The first code point of UTF-8 text (the text is not empty); -1 when the bytes are not
// UTF-8.
int32_t FirstCodePoint(const String& t) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead;
  int extra = 0;
  int32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return -1;
  }
  if (t.size() < static_cast<size_t>(extra) + 1) return -1;
  for (int i = 1; i <= extra; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  static constexpr int32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return code;
}

// The character code that a char text names: blanks dropped; empty is 0; "#" and a
// number; else the first code point. A code the property cannot hold is refused rather
// than cut to its low bits, which would store some other character.
int32_t CharCode(const String& value, PPropInfo prop) {
  const String t = StripChar(value, ' ');
  if (t.empty()) return 0;
  const int32_t code = t[0] == '#' ? StrToInt(std::string_view(t).substr(1)) : FirstCodePoint(t);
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
    case tkInteger: {
      int32_t v;
      if (IsColorName(prop->Name))
        v = StringToColor(value);
      else if (IsCursorName(prop->Name))
        v = StringToCursor(value);
      else
        v = StrToInt(value);
      SetOrdProp(obj, prop, v);
      result = IntegerText(prop, GetOrdProp(obj, prop));
      break;
    }
    case tkChar:
    case tkWChar:
      SetOrdProp(obj, prop, CharCode(value, prop));
      result = CharText(GetOrdProp(obj, prop));
      break;
    case tkEnumeration:
      if (UpperCase(type->Name) == "BOOLEAN") {
        SetOrdProp(obj, prop, value == "True" ? 1 : 0);
        result = (GetOrdProp(obj, prop) & 0xFF) != 0 ? "True" : "False";
      } else {
        const int v = GetEnumValue(type, value);
        const TTypeData* data = GetTypeData(type);
        // -1 also means "no such name": only a type that names -1 by this text may store it.
        if (v < data->MinValue || v > data->MaxValue ||
            (v == -1 && !SameText(GetEnumName(type, -1), value)))
          NotValid(value, prop);
        SetOrdProp(obj, prop, v);
        result = EnumText(type, GetOrdProp(obj, prop));
      }
      break;
    case tkFloat:
      SetFloatProp(obj, prop, StrToFloat(value));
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
      if (const TPropertyEdit* editor = FindClassEditor(type->Name)) {
        if (editor->EditProc) editor->EditProc(obj, prop);
      } else {
        SetObjectProp(obj, prop, ComponentOf(value, prop));
      }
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

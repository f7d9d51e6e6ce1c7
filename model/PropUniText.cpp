// Value texts: the one form in which property values are shown, edited and written back.
#include "model/PropUniText.h"

#include "platform/Cursors.h"
#include "platform/Graphics.h"

namespace propuni {

bool NameHas(std::string_view name, std::string_view upperWord) {
  if (upperWord.size() > name.size()) return false;
  for (size_t at = 0; at + upperWord.size() <= name.size(); ++at) {
    size_t i = 0;
    for (; i < upperWord.size(); ++i)
      if (UpCase(name[at + i]) != upperWord[i]) break;
    if (i == upperWord.size()) return true;
  }
  return false;
}

String IntegerText(PPropInfo prop, int32_t v) {
  if (IsColorName(prop->Name)) return ColorToString(static_cast<TColor>(v));
  if (IsCursorName(prop->Name))
    return CursorToString(static_cast<TCursor>(static_cast<int16_t>(v)));
  return IntToStr(v);
}

String CharText(int32_t code) {
  if (code >= 32 && code <= 127) return String(1, static_cast<char>(code));
  String text = "#";  // appended, not "#" + ...: g++ 12 warns falsely on that form at -O2
  text += IntToStr(code);
  return text;
}

// A stored value without a name (a write method or code put it there) still reads back,
// so the row shows what the object holds instead of an empty cell.
String EnumText(PTypeInfo type, int32_t v) {
  const TTypeData* d = GetTypeData(type);
  if (v < d->MinValue || v > d->MaxValue) return IntToStr(v);
  return GetEnumName(type, v);
}

String SetText(PTypeInfo setType, int32_t bits) {
  const PTypeInfo comp = GetTypeData(setType)->CompType;
  const TTypeData* d = GetTypeData(comp);
  const uint32_t members = static_cast<uint32_t>(bits);
  String text = "[";
  for (int64_t i = d->MinValue; i <= d->MaxValue; ++i) {
    if (i < 0 || i > 31 || !((members >> i) & 1u)) continue;
    if (text.size() > 1) text += ',';
    text += GetEnumName(comp, static_cast<int>(i));
  }
  text += ']';
  return text;
}

String ClassText(PPropInfo prop) { return "(" + prop->PropType->Name + ")"; }

int FloatPrecision(TFloatType ft) {
  switch (ft) {
    case ftSingle:
      return 8;
    case ftDouble:
      return 16;
    default:
      return 18;
  }
}

uint16_t FloatTextWidth(TFloatType ft) {
  switch (ft) {
    case ftDouble:
      return 23;  // -1.797693134862316E+308
    case ftExtended:
      return 26;  // -1.18973149535723177E+4932
    case ftComp:
      return 24;  // -9.22337203685477581E+18
    default:
      return 22;
  }
}

}  // namespace propuni

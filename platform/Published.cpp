// What the accessors of published properties share: the errors they raise and the
// conversions of wide strings, short strings and floats.
#include "platform/Published.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace published {

void WrongClass(PPropInfo prop, const TObject* value) {
  throw EPropertyError(Format("Property %s cannot hold a %s",
                              {prop->Name, value ? value->ClassName() : String("nil")}));
}
void WrongHandler(PPropInfo prop, const TMethod&) {
  throw EPropertyError(Format("The handler does not match event %s of type %s",
                              {prop->Name, prop->PropType->Name}));
}
void NotOfClass(PPropInfo prop, const TObject* instance) {
  throw EPropertyError(Format("Property %s does not belong to a %s",
                              {prop->Name, instance ? instance->ClassName() : String("nil")}));
}
// A lone surrogate becomes U+FFFD.
String WideToUtf8(const std::u16string& s) {
  String out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t code = s[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF)
      code = 0x10000 + ((code - 0xD800) << 10) + (s[++i] - 0xDC00);
    AppendUtf8(out, code);
  }
  return out;
}
// A byte that is no UTF-8 character counts as one, as it reads as one U+FFFD.
String TruncateChars(const String& s, int max) {
  size_t i = 0;
  for (int n = 0; i < s.size(); ++n) {
    if (n == max) return s.substr(0, i);
    i += std::max<size_t>(DecodeUtf8(s, i).Length, 1);
  }
  return s;
}
// Each byte that is no UTF-8 character becomes U+FFFD.
std::u16string Utf8ToWide(const String& s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const TUtf8Char c = DecodeUtf8(s, i);
    i += std::max<size_t>(c.Length, 1);
    const char32_t code = c.Length ? c.Code : 0xFFFD;
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return out;
}
void CheckFloatRange(long double v, TFloatType type) {
  if (!std::isfinite(v)) return;
  // What rounds to the largest value still fits: 3.4028235e38, the shortest text of the
  // largest single, lies just above it.
  const bool overflows = type == ftSingle ? std::isinf(static_cast<float>(v))
                                          : std::isinf(static_cast<double>(v));
  if (overflows) throw EConvertError("Floating point overflow");
}

// -2^63 and 2^63 - 1 are both exact in a long double, so the limits themselves count.
long double CompFromFloat(long double v) {
  const long double r = std::nearbyint(v);
  if (!(r >= static_cast<long double>(INT64_MIN) && r <= static_cast<long double>(INT64_MAX)))
    throw EConvertError("Floating point overflow");
  return r;
}

}  // namespace published

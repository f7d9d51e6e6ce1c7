// Number and name conversions: whatever the text, a conversion either gives a value whose
// own text converts back to it, or raises its conversion error; nothing else escapes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"

namespace {

void Check(bool ok, const std::string& what) {
  if (!ok) Finding(what);
}

template <class F>
String ConvertError(F&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message;
  }
  return "(none)";
}

void Integers(const String& text) {
  int32_t v = 0;
  if (TryStrToInt(text, v)) {
    Check(StrToInt(text) == v, "StrToInt differs from TryStrToInt: " + text);
    Check(StrToInt(IntToStr(v)) == v, "IntToStr does not read back: " + text);
  } else {
    Check(ConvertError([&] { StrToInt(text); }) ==
              Format("'%s' is not a valid integer value", {text}),
          "StrToInt error text: " + text);
  }
}

// A finite value written with the most digits reads back within the rounding of them.
void FloatTexts(long double v, const String& origin) {
  if (!std::isfinite(v)) return;
  for (int digits : {1, 8, 15, 16, 18}) {
    const String shown = FloatToStrF(v, ffGeneral, digits, 0);
    long double back = 0;
    const bool read = TryStrToFloat(shown, back);
    if (!read) {
      // Only a value within a rounding of the largest one may round past it.
      Check(std::fabs(v) > std::numeric_limits<long double>::max() / 1.5L,
            "FloatToStrF text does not read back: " + shown + " from " + origin);
      continue;
    }
    const long double tolerance = std::pow(10.0L, 1 - digits) * std::fabs(v);
    Check(std::fabs(back - v) <= tolerance || std::fabs(v) < 1e-4930L,
          "FloatToStrF text reads back too far off: " + shown + " from " + origin);
  }
  for (TFloatFormat f : {ffExponent, ffFixed, ffNumber, ffCurrency}) (void)FloatToStrF(v, f, 15, 4);
}

void Floats(const String& text) {
  long double v = 0;
  if (TryStrToFloat(text, v)) {
    Check(StrToFloat(text) == v, "StrToFloat differs from TryStrToFloat: " + text);
    Check(std::isfinite(v), "a text read as no finite number: " + text);
    FloatTexts(v, text);
  } else {
    Check(ConvertError([&] { StrToFloat(text); }) ==
              Format("'%s' is not a valid floating point value", {text}),
          "StrToFloat error text: " + text);
  }
}

// Raw bit patterns: every double written with 18 digits reads back exactly.
void Bits(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return;
  double d;
  std::memcpy(&d, data, sizeof d);
  if (!std::isfinite(d)) return;
  long double back = 0;
  const String shown = FloatToStrF(d, ffGeneral, 18, 0);
  Check(TryStrToFloat(shown, back) && static_cast<double>(back) == d,
        "a double does not survive 18 digits: " + shown);
  FloatTexts(d, shown);
}

void Names(const String& text) {
  TColor color = clBlack;
  const String colorError = ConvertError([&] { color = StringToColor(text); });
  if (colorError == "(none)")
    Check(StringToColor(ColorToString(color)) == color, "colour text does not read back: " + text);
  int32_t ident = 0;
  if (IdentToColor(text, ident)) {
    String name;
    Check(ColorToIdent(ident, name) && SameText(name, text), "colour name differs: " + text);
  }
  TCursor cursor = crDefault;
  if (ConvertError([&] { cursor = StringToCursor(text); }) == "(none)")
    Check(StringToCursor(CursorToString(cursor)) == cursor,
          "cursor text does not read back: " + text);
  if (IdentToCursor(text, ident)) {
    String name;
    Check(CursorToIdent(ident, name) && SameText(name, text), "cursor name differs: " + text);
  }
  Check(SameText(UpperCase(text), LowerCase(text)), "case folding: " + text);
  Check(Trim(Trim(text)) == Trim(text), "Trim twice: " + text);
  (void)ConvertError([&] { Format(text, {"a", "b"}); });  // a bad pattern is refused
  // A component takes a name only when it is an identifier, and then keeps it.
  TComponent c(nullptr);
  try {
    c.SetName(text);
    Check(c.Name() == text && (text.empty() || IsValidIdent(text)), "a name was taken: " + text);
  } catch (const Exception&) {
    Check(!IsValidIdent(text) && c.Name().empty(), "a valid name was refused: " + text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatform();
  const String text(reinterpret_cast<const char*>(data), size);
  Integers(text);
  Floats(text);
  Bits(data, size);
  Names(text);
  return 0;
}

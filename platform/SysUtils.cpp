// Run-time library: text helpers and number conversions that never look at the process
// locale (std::from_chars / std::to_chars, and the C library only with the C locale), so
// "." is the separator everywhere.
//
// Sections: text helpers | UTF-8 | Format | integers | floats: reading | floats: writing

#include "platform/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// ---- Text helpers --------------------------------------------------------------------

String UpperCase(std::string_view s) {
  String r(s);
  for (char& c : r) c = UpCase(c);
  return r;
}

String LowerCase(std::string_view s) {
  String r(s);
  for (char& c : r) c = AsciiLower(c);
  return r;
}

// Folds to upper case, as the classic platform does, so '_' sorts after the letters.
int CompareText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = static_cast<unsigned char>(UpCase(a[i]));
    const int cb = static_cast<unsigned char>(UpCase(b[i]));
    if (ca != cb) return ca - cb;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

String Trim(std::string_view s) { return String(TrimView(s)); }

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  const size_t at = s.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool IsValidIdent(std::string_view s) {
  if (s.empty() || !(IsLetter(s.front()) || s.front() == '_')) return false;
  for (char c : s)
    if (!(IsLetter(c) || IsDigit(c) || c == '_')) return false;
  return true;
}

// ---- UTF-8 ---------------------------------------------------------------------------

TUtf8Char DecodeUtf8(std::string_view s, size_t at) {
  if (at >= s.size()) return {};
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {};  // a continuation byte, or a lead byte no character starts with
  }
  if (s.size() - at < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // The least code each length may carry: anything below is an overlong form.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

void AppendUtf8(String& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// ---- Format --------------------------------------------------------------------------

// %s and %d take the next argument as text, %% is a percent sign; anything else, or a
// missing argument, is the caller's mistake and raised rather than printed half-done.
String Format(std::string_view pattern, std::initializer_list<String> args) {
  String r;
  r.reserve(pattern.size());
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%') {
      r += c;
      continue;
    }
    const char directive = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (directive == '%') {
      r += '%';
    } else if ((directive == 's' || directive == 'd') && next != args.end()) {
      r += *next++;
    } else {
      throw EConvertError("Format '" + String(pattern) + "' invalid or incompatible with argument");
    }
    ++i;
  }
  return r;
}

// ---- Integers ------------------------------------------------------------------------

String IntToStr(int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, res.ptr);
}

// Decimal with an optional sign, range-checked; or "$"/"0x" and 1..8 hex digits, which
// give the 32-bit pattern (so "$FFFFFFFF" is -1). A sign before a hex prefix is refused.
bool TryStrToInt(std::string_view s, int32_t& value) {
  std::string_view t = TrimView(s);
  if (t.empty()) return false;

  size_t prefix = 0;
  if (t.front() == '$') {
    prefix = 1;
  } else if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    prefix = 2;
  }
  if (prefix > 0) {
    const std::string_view hex = t.substr(prefix);
    if (hex.empty() || hex.size() > 8) return false;
    uint32_t bits = 0;
    for (char c : hex) {
      const int d = HexDigitValue(c);
      if (d < 0) return false;
      bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    value = static_cast<int32_t>(bits);
    return true;
  }

  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  int64_t magnitude = 0;
  for (char c : t) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > int64_t{INT32_MAX} + 1) return false;  // stop before anything can wrap
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(std::string_view s) {
  int32_t v = 0;
  if (!TryStrToInt(s, v))
    throw EConvertError(Format("'%s' is not a valid integer value", {String(s)}));
  return v;
}

// ---- Floats: reading -----------------------------------------------------------------

// from_chars reports every value below the normal range as out of range and gives no value;
// the C library's reader, in the C locale whatever the process's, reads the subnormal one
// (zero when even that is too small).
long double Subnormal(std::string_view t) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (!c) return 0;
  const std::string text(t);
  const long double v = strtold_l(text.c_str(), nullptr, c);
  return std::isfinite(v) ? v : 0;
}

// Accepts [+|-] digits [. digits] [e|E [+|-] digits] with digits on at least one side of
// the point; no "inf", "nan" or hex forms. Values too small for the type read as zero.
bool TryStrToFloat(std::string_view s, long double& value) {
  std::string_view t = TrimView(s);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }

  // Scan the shape and estimate the decimal magnitude, to tell underflow from overflow.
  size_t i = 0;
  int intDigits = 0, fracDigits = 0;
  int significantInt = 0;   // integer-part digits from the first non-zero one
  int zerosAfterPoint = 0;  // leading zeros of the fraction while the integer part is zero
  bool seenNonZero = false;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    ++intDigits;
    if (t[i] != '0') seenNonZero = true;
    if (seenNonZero) ++significantInt;
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsDigit(t[i]); ++i) {
      ++fracDigits;
      if (t[i] != '0') seenNonZero = true;
      if (!seenNonZero) ++zerosAfterPoint;
    }
  }
  if (intDigits + fracDigits == 0) return false;
  int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
    const size_t expStart = i;
    for (; i < t.size() && IsDigit(t[i]); ++i)
      exponent = std::min<int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000'000);
    if (i == expStart) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != t.size()) return false;

  long double v = 0;
  const auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (res.ptr != t.data() + t.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    const int64_t magnitude =
        significantInt > 0 ? exponent + significantInt - 1 : exponent - zerosAfterPoint - 1;
    if (magnitude >= 0) return false;  // too large
    v = Subnormal(t);
  } else if (res.ec != std::errc()) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}

long double StrToFloat(std::string_view s) {
  long double v = 0;
  if (!TryStrToFloat(s, v))
    throw EConvertError(Format("'%s' is not a valid floating point value", {String(s)}));
  return v;
}

// ---- Floats: writing -----------------------------------------------------------------

namespace {

// A finite non-zero value rounded to a number of significant digits: Digits holds them
// without trailing zeros, Exponent is the decimal exponent of the first one.
struct Decimal {
  bool Negative = false;
  String Digits;
  int Exponent = 0;
};

Decimal RoundToSignificant(long double value, int precision) {
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  std::string_view text(buf, res.ptr);
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.Negative = true;
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (IsDigit(c)) d.Digits += c;
  while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  d.Exponent);
  return d;
}

String FixedText(const Decimal& d) {
  String r = d.Negative ? "-" : "";
  const int n = static_cast<int>(d.Digits.size());
  if (d.Exponent >= 0) {
    const int intLen = d.Exponent + 1;
    if (n <= intLen) {
      r += d.Digits;
      r.append(static_cast<size_t>(intLen - n), '0');
    } else {
      r.append(d.Digits, 0, static_cast<size_t>(intLen));
      r += '.';
      r.append(d.Digits, static_cast<size_t>(intLen));
    }
  } else {
    r += "0.";
    r.append(static_cast<size_t>(-d.Exponent - 1), '0');
    r += d.Digits;
  }
  return r;
}

// Mantissa, "E", the exponent's sign always, and at least minExpDigits exponent digits.
String ScientificText(const Decimal& d, int minExpDigits, bool keepZeros, int precision) {
  String r = d.Negative ? "-" : "";
  String digits = d.Digits;
  if (keepZeros && static_cast<int>(digits.size()) < precision)
    digits.append(static_cast<size_t>(precision) - digits.size(), '0');
  r += digits[0];
  if (digits.size() > 1) {
    r += '.';
    r.append(digits, 1);
  }
  r += 'E';
  r += d.Exponent < 0 ? '-' : '+';
  String exp = IntToStr(std::abs(d.Exponent));
  if (static_cast<int>(exp.size()) < minExpDigits)
    exp.insert(0, static_cast<size_t>(minExpDigits) - exp.size(), '0');
  return r + exp;
}

// Inserts "," between groups of three integer digits.
String GroupThousands(const String& text) {
  const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t end = text.find('.');
  if (end == String::npos) end = text.size();
  String r = text;
  for (size_t at = end; at > start + 3; at -= 3) r.insert(at - 3, ",");
  return r;
}

// Fixed notation with exactly `decimals` decimals, at most `precision` significant digits.
String FixedDecimals(long double value, int precision, int decimals, const Decimal& rounded) {
  String r;
  if (rounded.Exponent + 1 + decimals <= precision) {
    char buf[128];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    r.assign(buf, res.ptr);
  } else {
    r = FixedText(rounded);
    size_t point = r.find('.');
    if (point == String::npos) {
      if (decimals > 0) r += '.';
      point = r.size() - (decimals > 0 ? 1 : 0);
    }
    const size_t have = r.size() - point - 1;
    if (decimals > 0 && have < static_cast<size_t>(decimals))
      r.append(static_cast<size_t>(decimals) - have, '0');
  }
  if (r[0] == '-' && r.find_first_of("123456789") == String::npos) r.erase(0, 1);  // no "-0.00"
  return r;
}

}  // namespace

// General format: the exponent is written with its sign and without leading zeros
// ("1.5E+20", "1E-7", "1.2345679E+8"), the way the classic general format reads best.
// Fixed and number formats fall back to the exponent form above the precision.
String FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (precision < 1) precision = 15;
  if (precision > 18) precision = 18;
  digits = std::clamp(digits, 0, 18);

  if (value == 0) {
    if (format == ffGeneral) return "0";
    if (format == ffExponent) return ScientificText({false, "0", 0}, digits, true, precision);
    return digits > 0 ? "0." + String(static_cast<size_t>(digits), '0') : "0";
  }
  const Decimal d = RoundToSignificant(value, precision);
  switch (format) {
    case ffGeneral:
      if (d.Exponent >= precision || d.Exponent < -5) return ScientificText(d, 1, false, precision);
      return FixedText(d);
    case ffExponent:
      return ScientificText(d, digits, true, precision);
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      if (d.Exponent >= precision) return ScientificText(d, digits, true, precision);
      const String fixed = FixedDecimals(value, precision, digits, d);
      return format == ffFixed ? fixed : GroupThousands(fixed);
    }
  }
  return FixedText(d);
}

String FloatToStr(long double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

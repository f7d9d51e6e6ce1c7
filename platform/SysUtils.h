// Run-time library: exceptions, strings and locale-independent number conversions.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using String = std::string;  // UTF-8 text

// Root of every error the platform and the system raise; Message is what the user sees.
class Exception : public std::exception {
 public:
  explicit Exception(String message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  String Message;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// Format("'%s' is not ...", {arg}): replaces each %s or %d in turn by the next argument.
String Format(std::string_view pattern, std::initializer_list<String> args);

String IntToStr(int64_t value);
// Decimal with an optional sign, or "$" and up to 8 hexadecimal digits read as a
// two's-complement 32-bit value. Raises EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view s);
// As StrToInt, but answers false instead of raising.
bool TryStrToInt(std::string_view s, int32_t& value);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// General format: at most Precision (capped at 18) significant digits, fixed notation when
// the integer part has no more than Precision digits and |value| >= 0.00001, else
// scientific ("1.5E+20", "1E-7"); trailing zeros and a needless "." dropped. Always ".".
String FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
String FloatToStr(long double value);  // general, 15 digits
// Raises EConvertError "'%s' is not a valid floating point value". Surrounding blanks allowed.
long double StrToFloat(std::string_view s);
bool TryStrToFloat(std::string_view s, long double& value);

// The one case fold of the system: ASCII letters only, every other byte (UTF-8 included)
// kept, so that names compare the same everywhere.
constexpr char UpCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
// The value of a hexadecimal digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

String UpperCase(std::string_view s);                     // ASCII letters only
String LowerCase(std::string_view s);                     // ASCII letters only
bool SameText(std::string_view a, std::string_view b);    // ASCII case ignored
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0; ASCII case ignored
String Trim(std::string_view s);                          // drops characters <= ' ' from both ends
// 1-based position of sub in s, case-sensitive; 0 when absent.
int Pos(std::string_view sub, std::string_view s);
bool IsValidIdent(std::string_view s);  // letter or '_' first, then letters, digits, '_'

// One character of UTF-8 text: its code point and how many bytes it takes. Length 0 means
// the bytes are no character: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate (U+D800..U+DFFF) or a value above U+10FFFF.
struct TUtf8Char {
  char32_t Code = 0;
  size_t Length = 0;
};
// The character that starts at s[at]; Length 0 also when at is past the end.
TUtf8Char DecodeUtf8(std::string_view s, size_t at = 0);
// Appends code as UTF-8; a code that is no character (a surrogate, above U+10FFFF) is
// written as U+FFFD, the replacement character.
void AppendUtf8(String& out, char32_t code);

// Run-time library: integer and float conversions with their exact error texts, the text
// helpers, and independence from the process locale.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

#include "platform/SysUtils.h"

namespace {

// Only EConvertError is caught here, so an exception of another type escapes and fails the calling
// test by itself. When nothing is thrown the result is "(no error)", which matches none of the
// expected messages, so a conversion that wrongly succeeds shows up as a plain text mismatch.
template <class F>
String ConvertErrorOf(F&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message;
  }
  return "(no error)";
}

// ---- Integers ------------------------------------------------------------------------

struct IntCase {
  const char* Text;
  int32_t Value;
};

// Decimal text must fit a signed 32-bit integer, while hexadecimal text may fill all 32 bits and
// is then read as two's complement. For example $80000019 is 2147483673 unsigned, and subtracting
// 4294967296 gives -2147483623. Blanks, tabs and line ends around the number are ignored, and
// leading zeros do not switch to another base.
TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  const IntCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"00012", 12},
      {"  12  ", 12},
      {"\t-5\r\n", -5},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$0", 0},
      {"$ff", 255},
      {"$00FF0000", 0xFF0000},
      {"$7FFFFFFF", INT32_MAX},
      {"$80000019", -2147483623},
      {"$FFFFFFFF", -1},
      {"0x1A", 26},
      {"0X7fffffff", INT32_MAX},
      {" $10 ", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(StrToInt(c.Text), c.Value);
    // The throwing and the Try form run on the same text, so the two cannot drift apart unnoticed.
    int32_t v = 0;
    EXPECT_TRUE(TryStrToInt(c.Text, v));
    EXPECT_EQ(v, c.Value);
  }
}

// The large values catch a range check made after wrapping: 4294967296 is 2^32 and would wrap to 0
// in 32 bits, and 18446744073709551617 is 2^64 + 1 and would wrap to 1 in 64 bits. A sign is
// accepted for decimal text only, so "-$10" and "0x-1" are refused, and a bare prefix or sign is
// no number.
TEST(StrToInt, RefusesWhatIsNoIntegerWithTheTextAsGiven) {
  const char* cases[] = {
      "",
      " ",
      "abc",
      "12a",
      "1 2",
      "1.5",
      "-",
      "+",
      "--1",
      "2147483648",
      "-2147483649",
      "99999999999",
      "4294967296",
      "18446744073709551617",
      "99999999999999999999999999",
      "$",
      "$123456789",
      "$G1",
      "0x",
      "0x-1",
      "-$10",
      " 2147483648 ",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // The message quotes the text before trimming, so " 2147483648 " keeps its blanks inside the
    // quotes.
    EXPECT_EQ(ConvertErrorOf([&] { StrToInt(text); }),
              "'" + String(text) + "' is not a valid integer value");
    int32_t v = 0;
    EXPECT_FALSE(TryStrToInt(text, v));
  }
}

// The two minimum values matter because their magnitudes do not fit the same signed type: negating
// INT32_MIN before writing its digits would overflow.
TEST(IntToStr, WritesEveryWidth) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

// ---- Floats: reading -----------------------------------------------------------------

struct FloatCase {
  const char* Text;
  long double Value;
};

// The comparison is exact and in long double, which is why the expected values carry the L suffix.
// A reader that went through double would miss 0.1L, and also 123456789012345678, which needs more
// than the 53 bits a double holds.
TEST(StrToFloat, ReadsDecimalForms) {
  const FloatCase cases[] = {
      {"1.5", 1.5L},
      {"-2", -2.0L},
      {".5", 0.5L},
      {"1.", 1.0L},
      {"+4", 4.0L},
      {"1e10", 1e10L},
      {"1.5E-3", 1.5e-3L},
      {"-2.5e+2", -250.0L},
      {"  3.25\t", 3.25L},
      {"0.1", 0.1L},  // correctly rounded to the extended type, not via double
      {"123456789012345678", 123456789012345678.0L},
      {"1e-5000", 0.0L},  // too small to hold: zero, not an error
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(StrToFloat(c.Text), c.Value);
  }
  // Negative zero compares equal to zero, so only the sign bit can show that the minus was kept.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
}

// The C library's strtold would take "inf", "nan" and "0x1p3" and would stop quietly before the x
// of "1.5x"; here they are errors. Too large a magnitude, as in "1e99999", is refused too,
// although one too small to hold reads as zero.
TEST(StrToFloat, RefusesWhatIsNoNumberWithTheTextAsGiven) {
  const char* cases[] = {"",         " ",   "abc",     "1.2.3",   "inf",  "INF",    "nan", "-inf",
                         "infinity", "1e",  "e5",      ".",       "-",    "+-1",    "1,5", "1 5",
                         "0x1p3",    "1e+", "1e99999", "-1e5000", "1.5x", " 1.2.3 "};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ConvertErrorOf([&] { StrToFloat(text); }),
              "'" + String(text) + "' is not a valid floating point value");
    long double v = 0;
    EXPECT_FALSE(TryStrToFloat(text, v));
  }
}

// ---- Floats: writing -----------------------------------------------------------------

struct FormatCase {
  long double Value;
  int Precision;
  const char* Text;
};

// Precision counts significant digits, and the value is rounded before the notation is chosen. An
// exponent appears when the integer part needs more digits than the precision: 123456789 at 8
// digits has 9, so it becomes 1.2345679E+8. It also appears when the rounded value is below
// 0.00001. Trailing zeros are dropped and negative zero loses its sign.
TEST(FloatToStrF, GeneralFormat) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  const FormatCase cases[] = {
      {static_cast<double>(0.1), 18, "0.100000000000000006"},
      {static_cast<double>(0.1), 20, "0.100000000000000006"},  // capped at 18
      {static_cast<double>(0.1), 16, "0.1"},
      {static_cast<float>(0.1), 8, "0.1"},
      {static_cast<float>(0.1), 15, "0.100000001490116"},
      {1.5L, 15, "1.5"},
      {-2.5L, 15, "-2.5"},
      {100.0L, 15, "100"},
      {0.0L, 15, "0"},
      {-0.0L, 15, "0"},
      {1.0L / 3, 15, "0.333333333333333"},
      {2.0L / 3, 15, "0.666666666666667"},
      {1.0L / 3, 0, "0.333333333333333"},  // below 1: the default 15
      {12345678.0L, 8, "12345678"},
      {123456789.0L, 8, "1.2345679E+8"},
      {99999999.5L, 8, "1E+8"},  // rounding adds an integer digit
      {999999999999999.0L, 15, "999999999999999"},
      {9999999999999999.0L, 15, "1E+16"},
      {1e15L, 15, "1E+15"},
      {123456789012345678.0L, 18, "123456789012345678"},
      {1.5e20L, 15, "1.5E+20"},
      {-1.23456789012345678e25L, 15, "-1.23456789012346E+25"},
      {1e-7L, 15, "1E-7"},
      {0.00001L, 15, "0.00001"},
      {0.000012345L, 3, "0.0000123"},
      {0.0000099999999999L, 3, "0.00001"},  // the rounded value decides
      {0.000001L, 15, "1E-6"},
      {-0.000001L, 15, "-1E-6"},
      {2.5e-300L, 15, "2.5E-300"},
      {1e4000L, 15, "1E+4000"},
      {nan, 15, "NAN"},
      {inf, 15, "INF"},
      {-inf, 15, "-INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FloatToStrF(c.Value, ffGeneral, c.Precision, 0), c.Text);
  }
}

// Seventeen significant digits are enough to identify a double, so 18 must survive the trip
// through long double and back. The list includes the largest magnitude and the smallest
// subnormal, where scaling by powers of ten is most delicate.
TEST(FloatToStrF, EighteenDigitsReadBackAsTheSameDouble) {
  const double values[] = {
      0.1,        1.0 / 3, 2.0 / 3, 1e300, -1.7976931348623157e308, 4.9406564584124654e-324,
      123456.789, 0.3};
  for (double d : values) {
    const String text = FloatToStrF(d, ffGeneral, 18, 0);
    SCOPED_TRACE(text);
    EXPECT_EQ(static_cast<double>(StrToFloat(text)), d);
  }
}

// Digits means decimals for ffFixed and ffNumber, but the least number of exponent digits for
// ffExponent: 2 gives E+03 and 0 gives E-4. Precision still limits the significant digits, so 1/3
// at 4 is rounded to 0.3333 and then padded to six decimals. 1e20 has 21 integer digits, more than
// 15, and falls back to an exponent. A value that rounds to zero loses its minus.
TEST(FloatToStrF, OtherFormats) {
  struct Case {
    long double Value;
    TFloatFormat Format;
    int Precision, Digits;
    const char* Text;
  };
  const Case cases[] = {
      {1.5L, ffFixed, 15, 2, "1.50"},
      {2.0L / 3, ffFixed, 15, 3, "0.667"},
      {-0.001L, ffFixed, 15, 2, "0.00"},
      {0.0L, ffFixed, 15, 2, "0.00"},
      {12.0L, ffFixed, 15, 0, "12"},
      {1.0L / 3, ffFixed, 4, 6, "0.333300"},  // no more than 4 significant digits
      {1e20L, ffFixed, 15, 2, "1.00000000000000E+20"},
      {1234567.891L, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5L, ffNumber, 15, 1, "-1,234.5"},
      {123.0L, ffNumber, 15, 0, "123"},
      {1234.5L, ffExponent, 6, 2, "1.23450E+03"},
      {-0.00012L, ffExponent, 3, 0, "-1.20E-4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits), c.Text);
  }
}

// In double, 1.1 * 3 is 3.3000000000000003; fifteen digits hide that last-bit error.
TEST(FloatToStr, FifteenDigits) {
  EXPECT_EQ(FloatToStr(static_cast<double>(0.1)), "0.1");
  EXPECT_EQ(FloatToStr(static_cast<double>(1.1) * 3), "3.3");
  EXPECT_EQ(FloatToStr(1234567890123456789.0L), "1.23456789012346E+18");
}

// ---- Locale independence -------------------------------------------------------------

// A C locale whose decimal point is a comma, compiled for the test into a temporary folder
// by the C library's own localedef (with a character map of its own), so that the test
// needs no locale installed on the machine.
class CommaCLocale {
 public:
  // The constructor returns at the first step that fails and leaves Active_ false, which the test
  // turns into a failure.
  CommaCLocale() {
    if (!Dir_.isValid()) return;
    const QString dir = Dir_.path();
    QFile map(dir + "/charmap");
    if (!map.open(QIODevice::WriteOnly)) return;
    map.write(
        "<code_set_name> COMMA-TEST\n<escape_char> /\n<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n");
    // One line for each ASCII code, such as "<U0041> /x41" for 65; the slash is the escape
    // character set in the header above.
    for (int c = 0; c < 128; ++c) map.write(QString::asprintf("<U%04X> /x%02x\n", c, c).toLatin1());
    map.write("END CHARMAP\n");
    // Closing flushes Qt's write buffer, so that the separate localedef process reads a complete
    // map.
    map.close();
    QFile source(dir + "/comma");
    if (!source.open(QIODevice::WriteOnly)) return;
    source.write(
        "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3\n"
        "END LC_NUMERIC\n");
    source.close();
    // Exit code 1 only says that the categories left out were filled with defaults.
    QProcess make;
    // The -c option writes the locale in spite of warnings, and --no-archive puts it in a plain
    // folder instead of the system's locale archive. The last argument names that folder, so
    // setlocale can find "xx_XX" once LOCPATH points at its parent.
    make.start("localedef", {"-c", "--no-archive", "-i", dir + "/comma", "-f", dir + "/charmap",
                             dir + "/xx_XX"});
    if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit ||
        make.exitCode() > 1)
      return;
    // The value is copied before setenv, which may invalidate the pointer from getenv. The
    // optional tells an unset variable from one set to empty text.
    const char* path = std::getenv("LOCPATH");
    SavedPath_ = path ? std::optional<String>(path) : std::nullopt;
    setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
    // With a null name setlocale only reports the current locale. The name must be copied, since
    // the next call may overwrite it.
    Saved_ = std::setlocale(LC_NUMERIC, nullptr);
    Active_ = std::setlocale(LC_NUMERIC, "xx_XX") != nullptr;
  }
  // The locale is restored before LOCPATH, and both before Dir_ is destroyed and its folder
  // removed, because members are destroyed after this body has run.
  ~CommaCLocale() {
    if (Active_) std::setlocale(LC_NUMERIC, Saved_.c_str());
    if (SavedPath_)
      setenv("LOCPATH", SavedPath_->c_str(), 1);
    else
      unsetenv("LOCPATH");
  }
  CommaCLocale(const CommaCLocale&) = delete;
  CommaCLocale& operator=(const CommaCLocale&) = delete;
  bool Active() const { return Active_; }

 private:
  QTemporaryDir Dir_;
  String Saved_;
  std::optional<String> SavedPath_;
  bool Active_ = false;
};

// The Qt application object sets the C locale from the environment; a comma locale must
// change nothing.
TEST(Conversions, IgnoreACommaCLocale) {
  if (QStandardPaths::findExecutable("localedef").isEmpty())
    GTEST_SKIP() << "the C library's localedef is not installed";
  const CommaCLocale comma;
  // This and the next two checks prove that the comma is really in force; otherwise the
  // expectations below would pass without testing anything.
  ASSERT_TRUE(comma.Active());
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  ASSERT_STREQ(printed, "1,5");  // the C library itself now writes a comma
  EXPECT_EQ(StrToFloat("1.5"), 1.5L);
  EXPECT_EQ(FloatToStr(1.5L), "1.5");
  EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), "1,234.50");
  // A comma must stay an error even while the C library itself takes it for the decimal point.
  EXPECT_FALSE([] {
    long double v;
    return TryStrToFloat("1,5", v);
  }());
  EXPECT_EQ(StrToInt("1234"), 1234);
}

// The grouping string holds byte values, not digits, so "\3" means groups of three. A new stream
// under this facet would write 1234567 as 1.234.567.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(Conversions, IgnoreACommaGlobalLocale) {
  // The new locale takes ownership of the facet, so nothing here deletes it.
  const std::locale saved =
      std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  EXPECT_EQ(FloatToStr(1.5L), "1.5");
  EXPECT_EQ(FloatToStr(1234567.25L), "1234567.25");
  EXPECT_EQ(StrToFloat("2.25"), 2.25L);
  EXPECT_EQ(IntToStr(1234567), "1234567");
  // The checks above are EXPECT and not ASSERT, since an early return would skip this line and
  // leave the comma locale to later tests.
  std::locale::global(saved);
}

// ---- Text helpers --------------------------------------------------------------------

TEST(Format, ReplacesEachPlaceholderInTurn) {
  // Arguments arrive as ready text, so %d takes a string just as %s does. Too few arguments, an
  // unknown letter and a lone percent sign at the end all throw.
  EXPECT_EQ(Format("'%s' is not a valid integer value", {"x1"}),
            "'x1' is not a valid integer value");
  EXPECT_EQ(Format("%s has %d items", {"List", "3"}), "List has 3 items");
  EXPECT_EQ(Format("100%%", {}), "100%");
  EXPECT_EQ(Format("%s", {"%s"}), "%s");  // an argument is never expanded again
  EXPECT_THROW(Format("%s and %s", {"one"}), EConvertError);
  EXPECT_THROW(Format("%x", {"1"}), EConvertError);
  EXPECT_THROW(Format("50%", {}), EConvertError);
}

// The byte pairs are the UTF-8 forms of a small and a capital e with acute accent. Bytes above
// 0x7F pass through unchanged, so the two are not the same text.
TEST(TextHelpers, CaseOnlyForAsciiLetters) {
  EXPECT_EQ(UpperCase("abcXYZ09_\xC3\xA9"), "ABCXYZ09_\xC3\xA9");
  EXPECT_EQ(LowerCase("ABCxyz09_\xC3\x89"), "abcxyz09_\xC3\x89");
  EXPECT_TRUE(SameText("BtnFace", "bTNfACE"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  EXPECT_FALSE(SameText("\xC3\xA9", "\xC3\x89"));
}

// The direction of folding decides the order: '_' is 0x5F, above 'Z' (0x5A) but below 'a' (0x61),
// so folding to lower case would put it first. As a signed char 0xC3 would be negative and sort
// before "a".
TEST(TextHelpers, CompareTextFoldsToUpperCase) {
  struct Case {
    const char *A, *B;
    int Sign;
  };
  const Case cases[] = {
      {"abc", "ABC", 0}, {"abc", "abd", -1}, {"ABD", "abc", 1}, {"abc", "abcd", -1},
      {"", "", 0},       {"", "a", -1},      {"a_", "aZ", 1},  // '_' comes after the letters
      {"\xC3", "a", 1},                                        // bytes compare unsigned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.A) + " / " + c.B);
    const int r = CompareText(c.A, c.B);
    // Only the sign of the result is compared, so CompareText may return any magnitude.
    EXPECT_EQ((r > 0) - (r < 0), c.Sign);
  }
}

TEST(TextHelpers, TrimDropsControlCharactersAndBlanks) {
  EXPECT_EQ(Trim("\t\r\n x y \x01\x1F"), "x y");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // UTF-8 is not blank here
  // The length is given because a plain literal would end at its first zero byte.
  EXPECT_EQ(Trim(String("\0a\0", 3)), "a");
}

// Zero means not found, and an empty search text also gives zero. With several matches the first
// one counts: "l" in "hello" is at 3.
TEST(TextHelpers, PosIsOneBasedAndCaseSensitive) {
  struct Case {
    const char *Sub, *S;
    int At;
  };
  const Case cases[] = {{"lo", "hello", 4}, {"LO", "hello", 0}, {"", "abc", 0},
                        {"abc", "ab", 0},   {"a", "a", 1},      {"l", "hello", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.Sub) + " in " + c.S);
    EXPECT_EQ(Pos(c.Sub, c.S), c.At);
  }
}

TEST(TextHelpers, IsValidIdent) {
  for (const char* ok : {"Button1", "_x", "x", "A_b_9"}) EXPECT_TRUE(IsValidIdent(ok)) << ok;
  for (const char* bad : {"", "1abc", "a b", "a.b", "a-b", "\xC3\xA9t\xC3\xA9", " a"})
    EXPECT_FALSE(IsValidIdent(bad)) << bad;
}

// ---- UTF-8 ---------------------------------------------------------------------------

struct Utf8Case {
  // A view carries its own length, so the table can hold a zero byte as a one-byte character.
  std::string_view Bytes;
  char32_t Code;  // when Length is 0, nothing to compare
  size_t Length;
};

// Lengths and their limits, then every way a sequence can be no character.
const Utf8Case kUtf8Cases[] = {
    {"A", U'A', 1},
    {std::string_view("\0", 1), 0, 1},
    {"\x7F", 0x7F, 1},
    {"\xC2\x80", 0x80, 2},
    {"\xDF\xBF", 0x7FF, 2},
    {"\xE0\xA0\x80", 0x800, 3},
    {"\xED\x9F\xBF", 0xD7FF, 3},  // just below the surrogates
    {"\xEE\x80\x80", 0xE000, 3},  // just above them
    {"\xEF\xBF\xBF", 0xFFFF, 3},
    {"\xF0\x90\x80\x80", 0x10000, 4},
    {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"\xC3\xA9tc", 0xE9, 2},  // only the first character
    {"\xC0\x80", 0, 0},       // overlong forms
    {"\xC1\xBF", 0, 0},
    {"\xE0\x80\x80", 0, 0},
    {"\xE0\x9F\xBF", 0, 0},
    {"\xF0\x80\x80\x80", 0, 0},
    {"\xF0\x8F\xBF\xBF", 0, 0},
    {"\xED\xA0\x80", 0, 0},  // surrogates
    {"\xED\xBF\xBF", 0, 0},
    {"\xF4\x90\x80\x80", 0, 0},  // above U+10FFFF
    {"\xF7\xBF\xBF\xBF", 0, 0},
    {"\xF8\x88\x80\x80\x80", 0, 0},  // lead bytes no character starts with
    {"\xFF", 0, 0},
    {"\x80", 0, 0},  // stray continuation bytes
    {"\xBFz", 0, 0},
    {"\xC3", 0, 0},  // cut short
    {"\xE2\x82", 0, 0},
    {"\xF0\x9F\x98", 0, 0},
    {"\xC3z", 0, 0},  // a continuation byte missing
    {"\xE2\x82z", 0, 0},
    {"", 0, 0},
};

// Each byte is written as a decimal number and a blank, so "\xC3\xA9" becomes "195 169 ". This
// keeps malformed bytes out of the trace text. The loop variable is unsigned, or 0xC3 would print
// as -61.
String Hex(std::string_view bytes) {
  String r;
  for (unsigned char b : bytes) r += Format("%s ", {IntToStr(b)});
  return r;
}

TEST(Utf8, DecodesOneCharacterAndRejectsWhatIsNone) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(Hex(c.Bytes));
    const TUtf8Char got = DecodeUtf8(c.Bytes);
    EXPECT_EQ(got.Length, c.Length);
    if (c.Length) {
      EXPECT_EQ(static_cast<uint32_t>(got.Code), static_cast<uint32_t>(c.Code));
    }
  }
}

TEST(Utf8, DecodesAtAnOffset) {
  // The characters start at offsets 0, 1 and 4, and the view is 8 bytes long. Cutting it to 6
  // leaves two of the last character's four bytes.
  const std::string_view s = "a\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(DecodeUtf8(s, 1).Code, U'\u20AC');
  EXPECT_EQ(DecodeUtf8(s, 1).Length, 3u);
  EXPECT_EQ(DecodeUtf8(s, 4).Code, U'\U0001F600');
  EXPECT_EQ(DecodeUtf8(s, 2).Length, 0u) << "inside a character";
  EXPECT_EQ(DecodeUtf8(s, s.size()).Length, 0u) << "past the end";
  EXPECT_EQ(DecodeUtf8(s.substr(0, 6), 4).Length, 0u) << "cut by the view's end";
}

TEST(Utf8, EncodesWhatItDecodes) {
  for (const Utf8Case& c : kUtf8Cases) {
    if (!c.Length) continue;
    SCOPED_TRACE(Hex(c.Bytes));
    // Starting with "x" shows that AppendUtf8 adds to the text and does not replace it.
    String out = "x";
    AppendUtf8(out, c.Code);
    EXPECT_EQ(out, "x" + String(c.Bytes.substr(0, c.Length)));
  }
}

TEST(Utf8, EncodesNoCharacterAsTheReplacementCharacter) {
  // Two surrogates and two values above 0x10FFFF have no UTF-8 form; the expected bytes encode
  // U+FFFD.
  for (const char32_t code :
       {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
    String out;
    AppendUtf8(out, code);
    EXPECT_EQ(out, "\xEF\xBF\xBD") << static_cast<uint32_t>(code);
  }
}

}  // namespace

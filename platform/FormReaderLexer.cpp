// The form-description reader's lexer: text -> tokens that carry their line and column.
#include "platform/FormReaderLexer.h"

#include <charconv>

namespace formreader {

// ---- Errors --------------------------------------------------------------------------

void Fail(int line, const String& message) {
  throw ELocatedReadError("Line " + IntToStr(line) + ": " + message);
}

namespace {

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
}  // namespace

// ---- Lexer ---------------------------------------------------------------------------

Lexer::Lexer(std::string_view text) : Text_(text) {
  // Only Pos_ moves: Column_ stays 1, while token offsets still count the three bytes of the mark.
  if (Text_.substr(0, 3) == "\xEF\xBB\xBF") Pos_ = 3;  // a byte-order mark
}

// Gives '\0' past the end, which is no digit, letter or quote, so the scanning loops stop there
// without a bounds check of their own.
char Lexer::Peek(size_t ahead) const {
  return Pos_ + ahead < Text_.size() ? Text_[Pos_ + ahead] : '\0';
}

void Lexer::Advance() {
  if (Pos_ >= Text_.size()) return;
  // Only '\n' starts a new line, and a '\r' before it counts as a column. Columns count bytes, so
  // a two-byte UTF-8 character takes two.
  if (Text_[Pos_] == '\n') {
    ++Line_;
    Column_ = 1;
  } else {
    ++Column_;
  }
  ++Pos_;
}

// Names the line reached, not the token's first: a bad digit on the third line of a binary block
// is reported there.
void Lexer::Error(const String& what) const { Fail(Line_, "Syntax error: " + what); }

void Lexer::Next(Token& t) {
  while (Pos_ < Text_.size() && static_cast<unsigned char>(Text_[Pos_]) <= ' ') Advance();
  t.Kind = TokenKind::End;
  // Taken after the blanks are skipped, so that line, column and Begin are those of the token's
  // first character.
  t.Line = Line_;
  t.Column = Column_;
  t.Begin = Pos_;
  t.Text.clear();
  t.Int = 0;
  t.Float = 0;
  t.Bytes.clear();
  const char c = Peek();
  if (Pos_ >= Text_.size()) {
    t.Kind = TokenKind::End;
  } else if (IsIdentStart(c)) {
    t.Kind = TokenKind::Ident;
    while (IsIdentChar(Peek())) Advance();
    t.Text.assign(Text_.substr(t.Begin, Pos_ - t.Begin));
  } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    // A minus gets here only with a digit or '$' right behind it. Alone it is no symbol either,
    // and ends as an invalid character.
    Number(t);
  } else if (c == '\'' || c == '#') {
    Str(t);
  } else if (c == '{') {
    Binary(t);
  } else if (std::string_view("=:.,[]()<>+").find(c) != std::string_view::npos) {
    t.Kind = TokenKind::Symbol;
    t.Text.assign(1, c);
    Advance();
  } else {
    const auto u = static_cast<unsigned char>(c);
    // A byte from 0x80 up is only part of a UTF-8 character, so the message gives its number: a
    // sequence starting with 0xC3 is reported as #195.
    Error(u < 0x80 && u > ' ' ? "invalid character '" + String(1, c) + "'"
                              : "invalid character #" + IntToStr(u));
  }
  t.End = Pos_;
}

void Lexer::Number(Token& t) {
  const bool negative = Peek() == '-';
  if (negative) Advance();
  if (Peek() == '$') {
    Advance();
    uint64_t v = 0;
    int digits = 0;
    for (int d; (d = HexDigitValue(Peek())) >= 0; Advance()) {
      v = (v << 4) | static_cast<unsigned>(d);
      // Counting starts at the first digit that is not zero, so leading zeros are free:
      // $00000000FF is 255, but a ninth significant digit fails.
      if (v != 0 && ++digits > 8) Error("hexadecimal number too large");
    }
    if (Pos_ == t.Begin + (negative ? 2 : 1)) Error("hexadecimal digits expected after '$'");
    t.Kind = TokenKind::Integer;
    // $FFFFFFFF becomes -1, and -$FFFFFFFF becomes 1. Negating the least value, $80000000, is fine
    // because Int has 64 bits.
    t.Int = static_cast<int32_t>(static_cast<uint32_t>(v));  // as a 32-bit pattern
    if (negative) t.Int = -t.Int;
  } else {
    const size_t start = Pos_;
    bool isFloat = false;
    while (IsDigit(Peek())) Advance();
    // A point belongs to the number only with a digit behind it: "1.5" is a float, while "1."
    // gives the integer 1 and then the symbol '.'.
    if (Peek() == '.' && IsDigit(Peek(1))) {
      isFloat = true;
      Advance();
      while (IsDigit(Peek())) Advance();
    }
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      isFloat = true;
      Advance();
      if (Peek() == '+' || Peek() == '-') Advance();
      while (IsDigit(Peek())) Advance();
    }
    // The sign stays outside this view and is applied after the conversion, for floats and
    // integers alike.
    const std::string_view digits = Text_.substr(start, Pos_ - start);
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (isFloat) {
      t.Kind = TokenKind::Float;
      // The conversions' own reading: subnormal values too, as the writer writes them.
      long double v = 0;
      if (!TryStrToFloat(digits, v)) Error("floating point number out of range");
      t.Float = negative ? -v : v;
    } else {
      t.Kind = TokenKind::Integer;
      uint64_t v = 0;
      const auto r = std::from_chars(first, last, v);
      if (r.ec != std::errc() || r.ptr != last || v > static_cast<uint64_t>(INT64_MAX))
        Error("integer number too large");
      t.Int = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    }
  }
  // Refuses what runs on from a number, such as "12abc", or "1e" whose exponent has no digits,
  // instead of splitting it into two tokens.
  if (IsIdentChar(Peek()) || Peek() == '$') Error("invalid number");
}

// A string is one or more adjacent pieces: 'quoted text' ('' for a quote) and #code
// (decimal or #$hex, a Unicode code point; UTF-16 surrogate pairs are joined).
void Lexer::Str(Token& t) {
  t.Kind = TokenKind::String;
  // A high surrogate waiting for its low half; 0 means none. One that gets no partner is written
  // as U+FFFD by flushHigh.
  uint32_t pendingHigh = 0;
  auto flushHigh = [&] {
    if (pendingHigh) AppendUtf8(t.Text, 0xFFFD);
    pendingHigh = 0;
  };
  for (;;) {
    if (Peek() == '\'') {
      // Any quoted piece, even an empty one, parts a surrogate pair: the halves around it become
      // U+FFFD each.
      flushHigh();
      Advance();
      for (;;) {
        if (Pos_ >= Text_.size() || Peek() == '\n' || Peek() == '\r') Error("unterminated string");
        if (Peek() == '\'') {
          // Of a doubled quote the first is skipped and the second falls through to be added as
          // text; a single one closes the piece.
          if (Peek(1) != '\'') break;
          Advance();
        }
        t.Text += Peek();
        Advance();
      }
      Advance();
    } else if (Peek() == '#') {
      Advance();
      uint64_t cp = 0;
      const size_t start = Pos_;
      if (Peek() == '$') {
        Advance();
        // The limit is tested at each digit, so cp cannot overflow however many digits follow.
        for (int d; (d = HexDigitValue(Peek())) >= 0; Advance())
          if ((cp = cp * 16 + static_cast<unsigned>(d)) > 0x10FFFF) Error("invalid character code");
        if (Pos_ == start + 1) Error("character code expected after '#'");
      } else {
        for (; IsDigit(Peek()); Advance())
          if ((cp = cp * 10 + static_cast<unsigned>(Peek() - '0')) > 0x10FFFF)
            Error("invalid character code");
        if (Pos_ == start) Error("character code expected after '#'");
      }
      if (cp >= 0xD800 && cp <= 0xDBFF) {
        flushHigh();
        pendingHigh = static_cast<uint32_t>(cp);
      } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
        if (pendingHigh) {
          // For #$D83D#$DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one code point
          // written as one UTF-8 sequence.
          AppendUtf8(t.Text, 0x10000 + ((pendingHigh - 0xD800) << 10) +
                                 (static_cast<uint32_t>(cp) - 0xDC00));
          pendingHigh = 0;
        } else {
          AppendUtf8(t.Text, 0xFFFD);
        }
      } else {
        flushHigh();
        AppendUtf8(t.Text, static_cast<uint32_t>(cp));
      }
    } else {
      // A blank also ends the string: 'a' #10 is two tokens, and the parser joins strings only
      // across a '+'.
      break;
    }
  }
  flushHigh();
}

void Lexer::Binary(Token& t) {
  t.Kind = TokenKind::Binary;
  Advance();
  // The first digit of a byte, or -1 between bytes. Blanks leave it alone, so the two digits of a
  // byte may even stand on different lines.
  int high = -1;
  for (;;) {
    // Must come before the blank test: at the end Peek gives '\0', which would pass for a blank,
    // and Advance would no longer move.
    if (Pos_ >= Text_.size()) Error("'}' expected but end of text found");
    const char c = Peek();
    if (c == '}') break;
    if (static_cast<unsigned char>(c) <= ' ') {
      Advance();
      continue;
    }
    const int d = HexDigitValue(c);
    if (d < 0) Error("hexadecimal digit expected in binary data");
    if (high < 0) {
      high = d;
    } else {
      t.Bytes.push_back(static_cast<uint8_t>(high << 4 | d));
      high = -1;
    }
    Advance();
  }
  if (high >= 0) Error("odd number of hexadecimal digits in binary data");
  Advance();
}

}  // namespace formreader

// The form-description reader's lexer: tokens that carry their line and column, and the
// error that already names its line. Private to the platform (and its tests and fuzz
// targets), as the parser is.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Classes.h"

namespace formreader {

// An error that already names its line ("Line 7: ..."); the builder passes it on as it is.
class ELocatedReadError : public EReadError {
 public:
  using EReadError::EReadError;
};
[[noreturn]] void Fail(int line, const String& message);

enum class TokenKind { Ident, Integer, Float, String, Binary, Symbol, End };

struct Token {
  TokenKind Kind = TokenKind::End;
  int Line = 1;
  int Column = 1;
  size_t Begin = 0;  // offsets of the token in the text
  size_t End = 0;
  String Text;                 // identifier, decoded string, or the symbol character
  int64_t Int = 0;             // integers (hexadecimal ones as 32-bit two's complement)
  long double Float = 0;       // floats
  std::vector<uint8_t> Bytes;  // binary data
};

class Lexer {
 public:
  explicit Lexer(std::string_view text);
  // Reads the next token into t, whose storage it reuses; raises ELocatedReadError
  // "Line N: Syntax error: ..." on a malformed token.
  void Next(Token& t);
  std::string_view Source() const { return Text_; }

 private:
  char Peek(size_t ahead = 0) const;
  void Advance();
  [[noreturn]] void Error(const String& what) const;
  void Number(Token& t);
  void Str(Token& t);
  void Binary(Token& t);
  std::string_view Text_;
  size_t Pos_ = 0;
  int Line_ = 1;
  int Column_ = 1;
};

}  // namespace formreader

// The front end of the form-description reader: a lexer whose tokens carry their line and
// column, and a recursive-descent parser that builds a tree of objects, properties and
// values. It knows nothing of classes or controls; platform/FormReader.cpp builds
// components from the tree. Private to the platform (and its tests and fuzz targets).
#pragma once

#include <cstdint>
#include <memory>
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

// ---- Lexer ---------------------------------------------------------------------------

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

// ---- Tree ----------------------------------------------------------------------------
//
// A form of many components holds the tree of them all while it is built, so its nodes are
// small: what only sets, lists, collections, binary data and floats need is kept aside.

struct Item;
struct ValueParts;

struct Value {
  enum Kind : uint8_t { vInteger, vFloat, vString, vIdent, vSet, vList, vCollection, vBinary };
  Kind Type = vInteger;
  int Line = 0;
  int64_t Int = 0;
  String Text;               // string contents, or the (possibly dotted) identifier
  std::string_view Written;  // as written, in the description's text
  std::unique_ptr<ValueParts> Parts;

  long double Float() const;  // floats, and integers as floats
  // As written, blanks folded and shortened, for messages.
  String Source() const;
  // Set members, list elements, collection items, binary data; empty for other kinds.
  const std::vector<String>& Names() const;
  const std::vector<Value>& Elements() const;
  const std::vector<Item>& Items() const;
  const std::vector<uint8_t>& Bytes() const;
  ValueParts& MakeParts();
};

struct Property {
  String Name;  // possibly dotted: Font.Height
  int Line = 0;
  Value Val;
};

struct Item {
  int Line = 0;
  std::vector<Property> Props;
};

struct ValueParts {
  long double Float = 0;
  std::vector<String> Names;
  std::vector<Value> Elements;
  std::vector<Item> Items;
  std::vector<uint8_t> Bytes;
};

struct ObjectNode {
  String Name;  // may be empty: "object TTimer"
  String ClassName;
  int Line = 0;
  std::vector<Property> Props;
  std::vector<ObjectNode> Children;
};

// Parses one description (one root object and nothing after it). Raises
// ELocatedReadError "Line N: Syntax error: ..." naming what was expected and found. The
// tree refers to text, which must outlive it.
ObjectNode Parse(std::string_view text);

}  // namespace formreader

// The form-description reader's parser: recursive descent from the lexer's tokens to a
// tree of objects, properties and values. It knows nothing of classes or controls;
// platform/FormReader.cpp builds components from the tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/SysUtils.h"

namespace formreader {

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

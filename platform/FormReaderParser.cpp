// The form-description reader's parser: tokens -> a tree of objects, properties and
// values, by recursive descent. It knows nothing of classes or controls.
#include "platform/FormReaderParser.h"

#include <algorithm>
#include <iterator>

#include "platform/FormReaderLexer.h"

namespace formreader {

namespace {

// What a token looks like in a message: 'Caption', '=', end of text.
String Describe(const Token& t, std::string_view source) {
  if (t.Kind == TokenKind::End) return "end of text";
  String s(source.substr(t.Begin, std::min<size_t>(t.End - t.Begin, 40)));
  if (t.End - t.Begin > 40) s += "...";
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return t.Kind == TokenKind::String ? s : "'" + s + "'";
}

// Deep enough for any real form, shallow enough that a hostile text cannot exhaust the stack.
constexpr int MaxDepth = 200;

class Parser {
 public:
  explicit Parser(std::string_view text) : Lex_(text) {
    Lex_.Next(Ring_[0]);
    Lex_.Next(Ring_[1]);
  }

  ObjectNode Root() {
    ObjectNode root = Object(0);
    if (Peek().Kind != TokenKind::End) Expected("end of text");
    return root;
  }

 private:
  const Token& Peek(int n = 0) const { return Ring_[(Head_ + n) % 3]; }
  // The token taken stays valid until the next Take; the lexer reads into the slot of the
  // one before it, reusing its storage (at the end of text it reads the end again).
  Token& Take() {
    Token& t = Ring_[Head_];
    Head_ = (Head_ + 1) % 3;
    Lex_.Next(Ring_[(Head_ + 1) % 3]);
    LastEnd_ = t.End;
    return t;
  }
  bool IsSymbol(char c, int n = 0) const {
    return Peek(n).Kind == TokenKind::Symbol && Peek(n).Text[0] == c;
  }
  bool IsWord(std::string_view w, int n = 0) const {
    return Peek(n).Kind == TokenKind::Ident && SameText(Peek(n).Text, w);
  }
  // "object", "inherited" and "inline" open an object unless they name a property.
  bool AtObject() const {
    return (IsWord("object") || IsWord("inherited") || IsWord("inline")) && !IsSymbol('=', 1) &&
           !IsSymbol('.', 1);
  }
  [[noreturn]] void Expected(const String& what) const {
    Fail(Peek().Line,
         "Syntax error: " + what + " expected but " + Describe(Peek(), Lex_.Source()) + " found");
  }
  void Expect(char c) {
    if (!IsSymbol(c)) Expected("'" + String(1, c) + "'");
    Take();
  }
  String Ident() {
    if (Peek().Kind != TokenKind::Ident) Expected("identifier");
    return std::move(Take().Text);
  }
  String DottedIdent() {
    String name = Ident();
    while (IsSymbol('.')) {
      Take();
      name += "." + Ident();
    }
    return name;
  }
  void Deeper(int depth) const {
    if (depth > MaxDepth) Fail(Peek().Line, "Syntax error: nesting too deep");
  }
  void SkipIndex() {  // "[n]" after a class name or "item": accepted and ignored
    if (!IsSymbol('[')) return;
    Take();
    if (Peek().Kind != TokenKind::Integer) Expected("integer");
    Take();
    Expect(']');
  }

  ObjectNode Object(int depth) {
    Deeper(depth);
    if (!(IsWord("object") || IsWord("inherited") || IsWord("inline"))) Expected("'object'");
    ObjectNode node;
    node.Line = Take().Line;
    String first = Ident();
    if (IsSymbol(':')) {
      Take();
      node.Name = std::move(first);
      node.ClassName = Ident();
    } else {
      node.ClassName = std::move(first);
    }
    SkipIndex();
    // The properties gather in this depth's list, which keeps its room from one object to
    // the next: the node gets one block of exactly their number.
    const auto at = static_cast<size_t>(depth);
    if (Props_.size() <= at) Props_.resize(at + 1);
    Props_[at].clear();
    for (;;) {
      if (IsWord("end") && !IsSymbol('=', 1) && !IsSymbol('.', 1)) {
        Take();
        std::vector<Property>& props = Props_[at];
        node.Props.reserve(props.size());
        std::move(props.begin(), props.end(), std::back_inserter(node.Props));
        props.clear();
        return node;
      }
      if (AtObject()) {
        node.Children.push_back(Object(depth + 1));
      } else if (Peek().Kind == TokenKind::Ident) {
        Property p = Prop(depth);
        Props_[at].push_back(std::move(p));
      } else {
        Expected("'end'");
      }
    }
  }

  Property Prop(int depth) {
    Property p;
    p.Line = Peek().Line;
    p.Name = DottedIdent();
    Expect('=');
    p.Val = Val(depth + 1);
    return p;
  }

  Value Val(int depth) {
    Deeper(depth);
    Value v;
    v.Line = Peek().Line;
    const size_t begin = Peek().Begin;
    const TokenKind kind = Peek().Kind;
    if (kind == TokenKind::Integer) {
      v.Type = Value::vInteger;
      v.Int = Take().Int;
    } else if (kind == TokenKind::Float) {
      v.Type = Value::vFloat;
      v.MakeParts().Float = Take().Float;
    } else if (kind == TokenKind::String) {
      StringVal(v);
    } else if (kind == TokenKind::Ident) {
      v.Type = Value::vIdent;
      v.Text = DottedIdent();
    } else if (kind == TokenKind::Binary) {
      v.Type = Value::vBinary;
      v.MakeParts().Bytes = std::move(Take().Bytes);
    } else if (IsSymbol('[')) {
      SetVal(v);
    } else if (IsSymbol('(')) {
      ListVal(v, depth);
    } else if (IsSymbol('<')) {
      CollectionVal(v, depth);
    } else {
      Expected("value");
    }
    v.Written = Lex_.Source().substr(begin, LastEnd_ - begin);
    return v;
  }

  // 'a' + 'b': pieces joined with '+'.
  void StringVal(Value& v) {
    v.Type = Value::vString;
    v.Text = std::move(Take().Text);
    while (IsSymbol('+')) {
      Take();
      if (Peek().Kind != TokenKind::String) Expected("string");
      v.Text += Take().Text;
    }
  }

  // [a, b]
  void SetVal(Value& v) {
    v.Type = Value::vSet;
    Take();
    if (!IsSymbol(']')) {
      std::vector<String>& names = v.MakeParts().Names;
      names.push_back(Ident());
      while (IsSymbol(',')) {
        Take();
        names.push_back(Ident());
      }
    }
    Expect(']');
  }

  // ( value value ... )
  void ListVal(Value& v, int depth) {
    v.Type = Value::vList;
    Take();
    while (!IsSymbol(')')) {
      if (Peek().Kind == TokenKind::End) Expected("')'");
      Value e = Val(depth + 1);
      v.MakeParts().Elements.push_back(std::move(e));
    }
    Take();
  }

  // < item Prop = value ... end ... >
  void CollectionVal(Value& v, int depth) {
    v.Type = Value::vCollection;
    Take();
    while (!IsSymbol('>')) {
      if (!IsWord("item")) Expected("'item' or '>'");
      Item item;
      item.Line = Take().Line;
      SkipIndex();
      while (!(IsWord("end") && !IsSymbol('=', 1) && !IsSymbol('.', 1))) {
        if (Peek().Kind != TokenKind::Ident) Expected("'end'");
        item.Props.push_back(Prop(depth + 1));
      }
      Take();
      v.MakeParts().Items.push_back(std::move(item));
    }
    Take();
  }

  Lexer Lex_;
  Token Ring_[3];  // the token last taken and the two ahead of it
  int Head_ = 0;
  std::vector<std::vector<Property>> Props_;  // by depth: the properties of the open objects
  size_t LastEnd_ = 0;
};

}  // namespace

ObjectNode Parse(std::string_view text) { return Parser(text).Root(); }

// ---- Values --------------------------------------------------------------------------

namespace {
const ValueParts kNoParts;
}  // namespace

long double Value::Float() const {
  return Type == vFloat ? Parts->Float : static_cast<long double>(Int);
}

String Value::Source() const {
  String out;
  bool blank = false;
  for (char c : Written) {
    if (static_cast<unsigned char>(c) <= ' ') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
    if (out.size() >= 40) return out + "...";
  }
  return out;
}

const std::vector<String>& Value::Names() const { return (Parts ? *Parts : kNoParts).Names; }
const std::vector<Value>& Value::Elements() const { return (Parts ? *Parts : kNoParts).Elements; }
const std::vector<Item>& Value::Items() const { return (Parts ? *Parts : kNoParts).Items; }
const std::vector<uint8_t>& Value::Bytes() const { return (Parts ? *Parts : kNoParts).Bytes; }

ValueParts& Value::MakeParts() {
  if (!Parts) Parts = std::make_unique<ValueParts>();
  return *Parts;
}

}  // namespace formreader

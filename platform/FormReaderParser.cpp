// The form-description reader's parser: tokens -> a tree of objects, properties and
// values, by recursive descent. It knows nothing of classes or controls.
#include <algorithm>

#include "platform/FormReader.h"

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
    Ahead_[0] = Lex_.Next();
    Ahead_[1] = Lex_.Next();
  }

  ObjectNode Root() {
    ObjectNode root = Object(0);
    if (Peek().Kind != TokenKind::End) Expected("end of text");
    return root;
  }

 private:
  const Token& Peek(int n = 0) const { return Ahead_[n]; }
  Token Take() {
    Token t = std::move(Ahead_[0]);
    Ahead_[0] = std::move(Ahead_[1]);
    Ahead_[1] = Ahead_[0].Kind == TokenKind::End ? Ahead_[0] : Lex_.Next();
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
    return Take().Text;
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
    for (;;) {
      if (IsWord("end") && !IsSymbol('=', 1) && !IsSymbol('.', 1)) {
        Take();
        // A form of many components holds a tree of them all while it is built: no spare
        // room for properties that will not come.
        node.Props.shrink_to_fit();
        return node;
      }
      if (AtObject()) {
        node.Children.push_back(Object(depth + 1));
      } else if (Peek().Kind == TokenKind::Ident) {
        node.Props.push_back(Prop(depth));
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
    if (kind == TokenKind::Integer || kind == TokenKind::Float) {
      Token t = Take();
      v.Type = kind == TokenKind::Integer ? Value::vInteger : Value::vFloat;
      v.Int = t.Int;
      v.Float = kind == TokenKind::Integer ? static_cast<long double>(t.Int) : t.Float;
    } else if (kind == TokenKind::String) {
      StringVal(v);
    } else if (kind == TokenKind::Ident) {
      v.Type = Value::vIdent;
      v.Text = DottedIdent();
    } else if (kind == TokenKind::Binary) {
      v.Type = Value::vBinary;
      v.Bytes = Take().Bytes;
    } else if (IsSymbol('[')) {
      SetVal(v);
    } else if (IsSymbol('(')) {
      ListVal(v, depth);
    } else if (IsSymbol('<')) {
      CollectionVal(v, depth);
    } else {
      Expected("value");
    }
    v.Source = Shorten(Lex_.Source().substr(begin, LastEnd_ - begin));
    return v;
  }

  // 'a' + 'b': pieces joined with '+'.
  void StringVal(Value& v) {
    v.Type = Value::vString;
    v.Text = Take().Text;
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
      v.Names.push_back(Ident());
      while (IsSymbol(',')) {
        Take();
        v.Names.push_back(Ident());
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
      v.Elements.push_back(Val(depth + 1));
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
      v.Items.push_back(std::move(item));
    }
    Take();
  }

  static String Shorten(std::string_view s) {
    String out;
    bool blank = false;
    for (char c : s) {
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

  Lexer Lex_;
  Token Ahead_[2];
  size_t LastEnd_ = 0;
};

}  // namespace

ObjectNode Parse(std::string_view text) { return Parser(text).Root(); }

}  // namespace formreader

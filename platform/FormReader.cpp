// The form-description reader: text -> tokens -> tree -> live components, through the
// class registry and the type information.
//
// Sections: errors | lexer | parser | integer identifiers | builder | entry point.
#include "platform/FormReader.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/TypInfo.h"

namespace formreader {

// ---- Errors --------------------------------------------------------------------------

void Fail(int line, const String& message) {
  throw ELocatedReadError("Line " + IntToStr(line) + ": " + message);
}

namespace {

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a token looks like in a message: 'Caption', '=', end of text.
String Describe(const Token& t, std::string_view source) {
  if (t.Kind == TokenKind::End) return "end of text";
  String s(source.substr(t.Begin, std::min<size_t>(t.End - t.Begin, 40)));
  if (t.End - t.Begin > 40) s += "...";
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return t.Kind == TokenKind::String ? s : "'" + s + "'";
}

}  // namespace

// ---- Lexer ---------------------------------------------------------------------------

Lexer::Lexer(std::string_view text) : Text_(text) {
  if (Text_.substr(0, 3) == "\xEF\xBB\xBF") Pos_ = 3;  // a byte-order mark
}

char Lexer::Peek(size_t ahead) const {
  return Pos_ + ahead < Text_.size() ? Text_[Pos_ + ahead] : '\0';
}

void Lexer::Advance() {
  if (Pos_ >= Text_.size()) return;
  if (Text_[Pos_] == '\n') {
    ++Line_;
    Column_ = 1;
  } else {
    ++Column_;
  }
  ++Pos_;
}

void Lexer::Error(const String& what) const { Fail(Line_, "Syntax error: " + what); }

Token Lexer::Next() {
  while (Pos_ < Text_.size() && static_cast<unsigned char>(Text_[Pos_]) <= ' ') Advance();
  Token t;
  t.Line = Line_;
  t.Column = Column_;
  t.Begin = Pos_;
  const char c = Peek();
  if (Pos_ >= Text_.size()) {
    t.Kind = TokenKind::End;
  } else if (IsIdentStart(c)) {
    t.Kind = TokenKind::Ident;
    while (IsIdentChar(Peek())) Advance();
    t.Text = String(Text_.substr(t.Begin, Pos_ - t.Begin));
  } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    Number(t);
  } else if (c == '\'' || c == '#') {
    Str(t);
  } else if (c == '{') {
    Binary(t);
  } else if (String("=:.,[]()<>+").find(c) != String::npos) {
    t.Kind = TokenKind::Symbol;
    t.Text = String(1, c);
    Advance();
  } else {
    const auto u = static_cast<unsigned char>(c);
    Error(u < 0x80 && u > ' ' ? "invalid character '" + String(1, c) + "'"
                              : "invalid character #" + IntToStr(u));
  }
  t.End = Pos_;
  return t;
}

void Lexer::Number(Token& t) {
  const bool negative = Peek() == '-';
  if (negative) Advance();
  if (Peek() == '$') {
    Advance();
    uint64_t v = 0;
    int digits = 0;
    for (int d; (d = HexDigit(Peek())) >= 0; Advance()) {
      v = (v << 4) | static_cast<unsigned>(d);
      if (v != 0 && ++digits > 8) Error("hexadecimal number too large");
    }
    if (Pos_ == t.Begin + (negative ? 2 : 1)) Error("hexadecimal digits expected after '$'");
    t.Kind = TokenKind::Integer;
    t.Int = static_cast<int32_t>(static_cast<uint32_t>(v));  // as a 32-bit pattern
    if (negative) t.Int = -t.Int;
  } else {
    const size_t start = Pos_;
    bool isFloat = false;
    while (IsDigit(Peek())) Advance();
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
    const std::string_view digits = Text_.substr(start, Pos_ - start);
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (isFloat) {
      t.Kind = TokenKind::Float;
      // from_chars takes no leading '+' in the exponent
      String plain;
      for (char ch : digits)
        if (ch != '+') plain += ch;
      long double v = 0;
      const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
      if (r.ec != std::errc()) Error("floating point number out of range");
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
  if (IsIdentChar(Peek()) || Peek() == '$') Error("invalid number");
}

// A string is one or more adjacent pieces: 'quoted text' ('' for a quote) and #code
// (decimal or #$hex, a Unicode code point; UTF-16 surrogate pairs are joined).
void Lexer::Str(Token& t) {
  t.Kind = TokenKind::String;
  uint32_t pendingHigh = 0;
  auto flushHigh = [&] {
    if (pendingHigh) AppendUtf8(t.Text, 0xFFFD);
    pendingHigh = 0;
  };
  for (;;) {
    if (Peek() == '\'') {
      flushHigh();
      Advance();
      for (;;) {
        if (Pos_ >= Text_.size() || Peek() == '\n' || Peek() == '\r') Error("unterminated string");
        if (Peek() == '\'') {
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
        for (int d; (d = HexDigit(Peek())) >= 0; Advance())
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
      break;
    }
  }
  flushHigh();
}

void Lexer::Binary(Token& t) {
  t.Kind = TokenKind::Binary;
  Advance();
  int high = -1;
  for (;;) {
    if (Pos_ >= Text_.size()) Error("'}' expected but end of text found");
    const char c = Peek();
    if (c == '}') break;
    if (static_cast<unsigned char>(c) <= ' ') {
      Advance();
      continue;
    }
    const int d = HexDigit(c);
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

// ---- Parser --------------------------------------------------------------------------

namespace {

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
      v.Type = Value::vString;
      v.Text = Take().Text;
      while (IsSymbol('+')) {
        Take();
        if (Peek().Kind != TokenKind::String) Expected("string");
        v.Text += Take().Text;
      }
    } else if (kind == TokenKind::Ident) {
      v.Type = Value::vIdent;
      v.Text = DottedIdent();
    } else if (kind == TokenKind::Binary) {
      v.Type = Value::vBinary;
      v.Bytes = Take().Bytes;
    } else if (IsSymbol('[')) {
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
    } else if (IsSymbol('(')) {
      v.Type = Value::vList;
      Take();
      while (!IsSymbol(')')) {
        if (Peek().Kind == TokenKind::End) Expected("')'");
        v.Elements.push_back(Val(depth + 1));
      }
      Take();
    } else if (IsSymbol('<')) {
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
    } else {
      Expected("value");
    }
    v.Source = Shorten(Lex_.Source().substr(begin, LastEnd_ - begin));
    return v;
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

// ---- Integer identifiers -------------------------------------------------------------

namespace {

std::map<String, TIdentToInt>& IntegerIdents() {
  static std::map<String, TIdentToInt> lookups;  // keyed by upper-case type name
  return lookups;
}

}  // namespace

bool RegisterIntegerIdents(PTypeInfo type, TIdentToInt lookup) {
  IntegerIdents()[UpperCase(type->Name)] = lookup;
  return true;
}

TIdentToInt FindIntegerIdents(PTypeInfo type) {
  const auto it = IntegerIdents().find(UpperCase(type->Name));
  return it == IntegerIdents().end() ? nullptr : it->second;
}

// ---- Builder -------------------------------------------------------------------------

namespace formreader {
namespace {

std::vector<String> SplitDots(const String& name) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = name.find('.', start);
    parts.push_back(name.substr(start, dot == String::npos ? String::npos : dot - start));
    if (dot == String::npos) return parts;
    start = dot + 1;
  }
}

// A value as a message shows it: strings as written, anything else quoted.
String Shown(const Value& v) { return v.Type == Value::vString ? v.Source : "'" + v.Source + "'"; }

// Decodes text that holds exactly one character: a single byte, or one UTF-8 sequence.
bool SingleChar(const String& s, int64_t& code) {
  if (s.empty()) {
    code = 0;  // '' stands for #0
    return true;
  }
  if (s.size() == 1) {
    code = static_cast<unsigned char>(s[0]);
    return true;
  }
  const TUtf8Char c = DecodeUtf8(s);
  if (c.Length != s.size()) return false;
  code = c.Code;
  return true;
}

// Builds the components of one description into a root. One instance per read, so reads
// may nest (a component created here can read a description of its own).
class Builder {
 public:
  Builder(TComponent* root, const ObjectNode& tree) : Root_(root), Tree_(tree) {}

  void Build() {
    CheckRootClass();
    if (Root_->Name().empty() && !Tree_.Name.empty()) NameRoot();
    ApplyProps(Root_, Tree_.Props);
    for (const ObjectNode& child : Tree_.Children) CreateChild(child, Root_);
    ResolveReferences();
    Root_->EndReading();
    for (const Created& c : Created_)
      if (Alive(c)) c.Component->EndReading();
    // Bottom-up: every created component is complete when the root hears Loaded.
    for (const Created& c : Created_)
      if (Alive(c)) AtLine(c.Line, [&] { c.Component->Loaded(); });
    AtLine(Tree_.Line, [&] { Root_->Loaded(); });
  }

  // Leaves root as it was before the read, apart from the properties that were set: its
  // fields and references no longer name the components that are destroyed again.
  void Undo() noexcept {
    for (const TFieldEntry* f : Fields_) f->Set(Root_, nullptr);
    for (const Reference& r : RootReferences_) {
      try {
        if (GetObjectProp(r.Target, r.Prop) == r.Set) SetObjectProp(r.Target, r.Prop, nullptr);
      } catch (...) {
        // a setter that refuses nil keeps its value; the component goes all the same
      }
    }
    for (auto it = Created_.rbegin(); it != Created_.rend(); ++it)
      if (Alive(*it)) delete it->Component;
    if (RootNamed_) {
      try {
        Root_->SetName("");
      } catch (...) {
      }
    }
  }

 private:
  struct Created {
    TComponent* Component;
    int32_t Handle;
    int Line;
  };
  // A component reference, set once the whole description is read.
  struct Reference {
    TObject* Target;
    PPropInfo Prop;
    const Value* Val;
    int32_t AnchorHandle;                    // the component that Target belongs to
    std::vector<const TCollection*> Scopes;  // collections whose items Target lies in
    TComponent* Set = nullptr;               // what it was set to
  };

  static bool Alive(const Created& c) { return TComponent::FindByHandle(c.Handle) == c.Component; }

  // Runs f; an error of the platform that does not name a line yet gets this one.
  template <class F>
  static void AtLine(int line, F&& f) {
    try {
      f();
    } catch (const ELocatedReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(line, e.Message);
    }
  }

  void CheckRootClass() const {
    for (TClass c = Root_->ClassType(); c; c = c->ClassParent())
      if (SameText(c->ClassName(), Tree_.ClassName)) return;
    Fail(Tree_.Line, Format("Cannot read a %s into a %s", {Tree_.ClassName, Root_->ClassName()}));
  }

  // A second form of one class gets a name of its own: Form1_1, Form1_2, ...
  void NameRoot() {
    String name = Tree_.Name;
    if (TComponent* owner = Root_->Owner())
      for (int i = 1; owner->FindComponent(name); ++i) name = Tree_.Name + "_" + IntToStr(i);
    AtLine(Tree_.Line, [&] { Root_->SetName(name); });
    RootNamed_ = true;
  }

  void CreateChild(const ObjectNode& node, TComponent* parent) {
    TComponent* comp = nullptr;
    AtLine(node.Line, [&] {
      TClass cls = FindClass(node.ClassName);
      if (!cls) Fail(node.Line, Format("Class %s not found", {node.ClassName}));
      if (!cls->InheritsFrom(TComponent::StaticClass()))
        Fail(node.Line, Format("Class %s is not a component class", {cls->ClassName()}));
      TObject* obj = cls->Create(Root_);
      comp = static_cast<TComponent*>(obj);
      Created_.push_back({comp, comp->ComponentHandle(), node.Line});
      comp->BeginLoading();
      if (!node.Name.empty()) comp->SetName(node.Name);
      comp->SetParentComponent(parent);
      if (!node.Name.empty()) StoreField(comp, node);
    });
    ApplyProps(comp, node.Props);
    for (const ObjectNode& child : node.Children) CreateChild(child, comp);
  }

  void StoreField(TComponent* comp, const ObjectNode& node) {
    const TFieldEntry* field = Root_->ClassType()->FindField(node.Name);
    if (!field) return;
    if (!comp->InheritsFrom(field->FieldClass))
      Fail(node.Line, Format("Field %s of %s cannot hold a %s",
                             {field->Name, Root_->ClassName(), comp->ClassName()}));
    field->Set(Root_, comp);
    Fields_.push_back(field);
  }

  void ApplyProps(TComponent* comp, const std::vector<Property>& props) {
    Anchor_ = comp;
    Scopes_.clear();
    for (const Property& p : props) AtLine(p.Line, [&] { ApplyProp(comp, p); });
  }

  // Name may be dotted: every part but the last names an object-valued property.
  void ApplyProp(TObject* obj, const Property& p) {
    const std::vector<String> path = SplitDots(p.Name);
    TObject* target = obj;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      PPropInfo prop = Lookup(target, path[i], p.Line);
      if (prop->PropType->Kind != tkClass)
        Fail(p.Line,
             Format("Property %s of %s is not an object", {prop->Name, target->ClassName()}));
      TObject* sub = GetObjectProp(target, prop);
      if (!sub)
        Fail(p.Line,
             Format("Property %s of %s holds no object", {prop->Name, target->ClassName()}));
      target = sub;
    }
    const String& last = path.back();
    if (PPropInfo prop = target->ClassType()->FindProperty(last)) {
      SetValue(target, prop, p.Val);
    } else if (SameText(last, "Strings") && target->Is<TStrings>()) {
      ReadStrings(static_cast<TStrings*>(target), p.Val, p.Name);
    } else if (SameText(last, "Data") && target->Is<TPersistent>()) {
      if (p.Val.Type != Value::vBinary) Invalid(p.Val, p.Name);
      static_cast<TPersistent*>(target)->ReadData(p.Val.Bytes);
    } else {
      Lookup(target, last, p.Line);  // raises
    }
  }

  static PPropInfo Lookup(TObject* target, const String& name, int line) {
    PPropInfo prop = target->ClassType()->FindProperty(name);
    if (!prop) Fail(line, Format("Property %s does not exist in %s", {name, target->ClassName()}));
    return prop;
  }

  [[noreturn]] static void Invalid(const Value& v, const String& what) {
    Fail(v.Line, Format("Invalid property value %s for %s", {Shown(v), what}));
  }

  void SetValue(TObject* obj, PPropInfo prop, const Value& v) {
    const TTypeData& data = prop->PropType->Data;
    switch (prop->PropType->Kind) {
      case tkInteger: {
        int64_t n = 0;
        if (v.Type == Value::vInteger) {
          n = v.Int;
        } else if (v.Type == Value::vIdent) {
          const TIdentToInt lookup = FindIntegerIdents(prop->PropType);
          int32_t value = 0;
          if (!lookup || !lookup(v.Text, value)) Invalid(v, prop->Name);
          n = value;
        } else {
          Invalid(v, prop->Name);
        }
        CheckRange(v, prop, n);
        SetOrdProp(obj, prop, static_cast<int32_t>(n));
        return;
      }
      case tkChar:
      case tkWChar: {
        int64_t code = 0;
        if (v.Type == Value::vInteger)
          code = v.Int;
        else if (v.Type != Value::vString || !SingleChar(v.Text, code))
          Invalid(v, prop->Name);
        CheckRange(v, prop, code);
        SetOrdProp(obj, prop, static_cast<int32_t>(code));
        return;
      }
      case tkEnumeration: {
        const int n = v.Type == Value::vIdent ? GetEnumValue(prop->PropType, v.Text) : -1;
        if (n < 0) Invalid(v, prop->Name);
        SetOrdProp(obj, prop, n);
        return;
      }
      case tkSet: {
        if (v.Type != Value::vSet) Invalid(v, prop->Name);
        uint32_t bits = 0;
        for (const String& name : v.Names) {
          const int n = GetEnumValue(data.CompType, name);
          if (n < 0 || n > 31)
            Fail(v.Line, Format("Invalid property value '%s' for %s", {name, prop->Name}));
          bits |= 1u << n;
        }
        SetOrdProp(obj, prop, static_cast<int32_t>(bits));
        return;
      }
      case tkFloat:
        if (v.Type != Value::vInteger && v.Type != Value::vFloat) Invalid(v, prop->Name);
        SetFloatProp(obj, prop, v.Float);
        return;
      case tkString:
      case tkLString:
      case tkWString:
        if (v.Type != Value::vString) Invalid(v, prop->Name);
        SetStrProp(obj, prop, v.Text);
        return;
      case tkClass:
        if (v.Type == Value::vIdent) {
          if (SameText(v.Text, "nil"))
            SetObjectProp(obj, prop, nullptr);
          else
            References_.push_back({obj, prop, &v, Anchor_->ComponentHandle(), Scopes_});
        } else if (v.Type == Value::vCollection) {
          ReadCollection(obj, prop, v);
        } else {
          Invalid(v, prop->Name);
        }
        return;
      case tkMethod: {
        if (v.Type != Value::vIdent) Invalid(v, prop->Name);
        if (SameText(v.Text, "nil")) {
          SetMethodProp(obj, prop, Root_, nullptr);
          return;
        }
        const TMethodEntry* method = Root_->ClassType()->FindMethod(v.Text);
        if (!method)
          Fail(v.Line, Format("Method %s not found in %s", {v.Text, Root_->ClassName()}));
        SetMethodProp(obj, prop, Root_, method);
        return;
      }
      default:
        Fail(v.Line,
             Format("Property %s of type %s cannot be read", {prop->Name, prop->PropType->Name}));
    }
  }

  static void CheckRange(const Value& v, PPropInfo prop, int64_t n) {
    const TTypeData& data = prop->PropType->Data;
    if (n < data.MinValue || n > data.MaxValue)
      Fail(v.Line,
           Format("Value %s is out of range for %s (%d..%d)",
                  {v.Source, prop->Name, IntToStr(data.MinValue), IntToStr(data.MaxValue)}));
  }

  void ReadStrings(TStrings* strings, const Value& v, const String& what) {
    if (v.Type != Value::vList) Invalid(v, what);
    for (const Value& e : v.Elements)
      if (e.Type != Value::vString) Invalid(e, what);
    strings->BeginUpdate();
    try {
      strings->Clear();
      for (const Value& e : v.Elements) strings->Add(e.Text);
    } catch (...) {
      strings->EndUpdate();
      throw;
    }
    strings->EndUpdate();
  }

  void ReadCollection(TObject* obj, PPropInfo prop, const Value& v) {
    TObject* held = GetObjectProp(obj, prop);
    auto* coll = dynamic_cast<TCollection*>(held);
    if (!coll) Invalid(v, prop->Name);
    // Pending references into the items about to go would dangle.
    References_.erase(std::remove_if(References_.begin(), References_.end(),
                                     [&](const Reference& r) {
                                       return std::find(r.Scopes.begin(), r.Scopes.end(), coll) !=
                                              r.Scopes.end();
                                     }),
                      References_.end());
    coll->Clear();
    const std::vector<const TCollection*> outer = Scopes_;
    Scopes_.push_back(coll);
    for (const Item& item : v.Items) {
      TCollectionItem* it = coll->Add();
      for (const Property& p : item.Props) AtLine(p.Line, [&] { ApplyProp(it, p); });
    }
    Scopes_ = outer;
  }

  TComponent* FindReference(const String& name) const {
    const std::vector<String> path = SplitDots(name);
    TComponent* c = Root_->FindComponent(path[0]);
    if (!c && (SameText(path[0], Root_->Name()) || SameText(path[0], Tree_.Name))) c = Root_;
    for (size_t i = 1; c && i < path.size(); ++i) c = c->FindComponent(path[i]);
    return c;
  }

  void ResolveReferences() {
    for (const Reference& r : References_) {
      TComponent* anchor = TComponent::FindByHandle(r.AnchorHandle);
      if (!anchor) continue;  // its owner went away while reading
      AtLine(r.Val->Line, [&] {
        TComponent* c = FindReference(r.Val->Text);
        if (!c)
          Fail(r.Val->Line, Format("Component %s not found for %s", {r.Val->Text, r.Prop->Name}));
        SetObjectProp(r.Target, r.Prop, c);
        if (r.AnchorHandle == Root_->ComponentHandle()) {
          RootReferences_.push_back(r);
          RootReferences_.back().Set = c;
        }
      });
    }
  }

  TComponent* Root_;
  const ObjectNode& Tree_;
  bool RootNamed_ = false;
  std::vector<Created> Created_;
  std::vector<const TFieldEntry*> Fields_;
  std::vector<Reference> References_;
  std::vector<Reference> RootReferences_;   // set on root or its own objects
  TComponent* Anchor_ = nullptr;            // the component whose properties are being set
  std::vector<const TCollection*> Scopes_;  // collections being filled, outermost first
};

}  // namespace
}  // namespace formreader

// ---- Entry point ---------------------------------------------------------------------

void ReadComponentText(TComponent* root, const String& text) {
  if (!root) throw EReadError("No component to read into");
  // Syntax errors surface before anything is built.
  const formreader::ObjectNode tree = formreader::Parse(text);
  formreader::Builder builder(root, tree);
  root->BeginLoading();
  try {
    builder.Build();
  } catch (...) {
    builder.Undo();
    root->SetState(csLoading, false);
    root->SetState(csReading, false);
    throw;
  }
}

// The description writer: each kind of value in the syntax that the reader reads back to
// the same value. Sections: scalars | objects | lines.
#include "platform/FormWriter.h"

#include <charconv>
#include <cmath>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace {

// Sub-objects are written through their own properties; a cycle stops here.
constexpr int kMaxDepth = 8;

// Declared ahead because the calls form a circle: Write, WriteObject, WriteOwnProps and Write
// again for each property of a sub-object.
void Write(std::vector<TWrittenProp>& out, TObject* obj, PPropInfo prop, const String& prefix,
           const TComponent* root, int depth);

// ---- Scalars -------------------------------------------------------------------------

// Named integer types write their names where the value has one.
String IntegerValue(PTypeInfo type, int32_t v) {
  struct TNamed {
    const char* Type;
    bool (*ToIdent)(int32_t, String&);
  };
  static const TNamed named[] = {
      {"TColor", ColorToIdent}, {"TCursor", CursorToIdent}, {"TFontCharset", CharsetToIdent}};
  // The type is matched by its name. A value that its ToIdent function has no name for falls
  // through to the plain number.
  for (const TNamed& n : named) {
    String ident;
    if (SameText(type->Name, n.Type) && n.ToIdent(v, ident)) return ident;
  }
  return IntToStr(v);
}

String CharValue(int32_t code) {
  // The blank and the quote are written as codes, #32 and #39, as is everything outside printable
  // ASCII.
  if (code > 32 && code < 127 && code != '\'') return String("'") + static_cast<char>(code) + "'";
  return "#" + IntToStr(code);
}

String SetValue(PTypeInfo setType, uint32_t bits) {
  PTypeInfo element = setType->Data.CompType;
  String text = "[";
  // Bit i stands for the element with ordinal i, and the 32 bits bound the range. With elements a,
  // b, c from 0, the bits 5 (binary 101) give [a, c].
  for (int i = std::max(element->Data.MinValue, 0); i <= std::min(element->Data.MaxValue, 31);
       ++i) {
    if (!((bits >> i) & 1u)) continue;
    if (text.size() > 1) text += ", ";
    text += GetEnumName(element, i);
  }
  return text + "]";
}

}  // namespace

bool ShortestFloatText(TFloatType type, long double v, String& text) {
  // text is left as it was when the value is refused.
  if (!std::isfinite(v)) return false;
  char buf[64];
  std::to_chars_result r{};
  // The value is narrowed to the property's own type first, since the shortest text depends on it:
  // a single nearest to 0.1 gives 0.1, but as a long double it would need many more digits to read
  // back.
  if (type == ftSingle)
    r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  else if (type == ftDouble)
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
  else
    r = std::to_chars(buf, buf + sizeof buf, v);
  // 3.0 comes out as 3, which the lexer reads as an integer; Value::Float turns it back into a
  // float.
  text.assign(buf, r.ptr);
  return true;
}

namespace {

String HexLines(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  String text = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A new line before every 32 bytes, the first included, makes lines of 64 digits; no bytes at
    // all give "{}". The lexer skips the breaks and blanks.
    if (i % 32 == 0) text += "\n  ";
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text + "}";
}

// A component as a reference written in root's description names it.
bool ReferenceName(const TComponent* c, const TComponent* root, String& name) {
  if (c->Name().empty()) return false;
  // The bare name serves for root, for what root owns, and where there is no owner or the owner
  // has no name to put in front. The test for a missing owner must precede the use of its name.
  if (c == root || c->Owner() == root || !c->Owner() || c->Owner()->Name().empty()) {
    name = c->Name();
  } else {
    name = c->Owner()->Name() + "." + c->Name();
  }
  return true;
}

bool MethodValue(TObject* obj, PPropInfo prop, const TComponent* root, String& text) {
  const TMethod m = GetMethodProp(obj, prop);
  if (!m.Code) {
    text = "nil";
    return true;
  }
  // Only a handler bound to root itself can be named, as the name is looked up by code address in
  // root's class. Otherwise the property gets no line, rather than a "nil" that would say it has
  // no handler.
  if (!root || m.Data != root) return false;
  const TMethodEntry* entry = root->ClassType()->MethodOf(m.Code);
  if (!entry) return false;
  text = entry->Name;
  return true;
}

// ---- Objects -------------------------------------------------------------------------

String StringsValue(const TStrings* strings) {
  String text = "(";
  for (int i = 0; i < strings->Count(); ++i) text += "\n  " + QuotedText(strings->Get(i));
  return text + ")";
}

std::vector<uint8_t> PictureBytes(const TPicture* picture) {
  const TGraphic* graphic = picture->Graphic();
  if (!graphic) return {};
  const String& cls = graphic->ClassName();
  // The class name goes first, behind one byte with its length, so it must fit in 255 characters:
  // a graphic of class TIcon starts 05 54 49 63 6F 6E, then its own data. A picture without a
  // graphic gives no bytes.
  std::vector<uint8_t> bytes{static_cast<uint8_t>(cls.size())};
  bytes.insert(bytes.end(), cls.begin(), cls.end());
  const std::vector<uint8_t> data = graphic->SaveToBytes();
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

void WriteOwnProps(std::vector<TWrittenProp>& out, TObject* obj, const String& prefix,
                   const TComponent* root, int depth) {
  // A sub-object counts even when its property is read-only, because the properties inside it can
  // still be set.
  for (PPropInfo p : GetPropList(obj->ClassInfo(), tkAny))
    if (p->Access->Writable() || p->PropType->Kind == tkClass)
      Write(out, obj, p, prefix, root, depth + 1);
}

String CollectionValue(const TCollection* coll, const TComponent* root, int depth) {
  String text = "<";
  for (int i = 0; i < coll->Count(); ++i) {
    std::vector<TWrittenProp> props;
    // The prefix is empty because names inside an item are relative to it. Its lines get 4 blanks
    // here, under "item" at 2, and PropLines later adds the indent of the collection's own line to
    // them all.
    WriteOwnProps(props, coll->Items(i), "", root, depth);
    String lines = PropLines(props, 4);
    text += "\n  item\n" + lines + "  end";
  }
  return text + ">";
}

void WriteObject(std::vector<TWrittenProp>& out, TObject* obj, PPropInfo prop, const String& name,
                 const TComponent* root, int depth) {
  TObject* held = GetObjectProp(obj, prop);
  if (!held) {
    out.push_back({name, "nil"});
  } else if (held->Is<TComponent>()) {
    // Tested before the general case, which would write out the component's properties instead of
    // a reference to it.
    String ref;
    if (ReferenceName(static_cast<TComponent*>(held), root, ref)) out.push_back({name, ref});
  } else if (held->Is<TStrings>()) {
    out.push_back({name + ".Strings", StringsValue(static_cast<TStrings*>(held))});
  } else if (held->Is<TGraphic>()) {
    // The graphic's data alone; only a picture's bytes name the class.
    out.push_back({name + ".Data", HexLines(static_cast<TGraphic*>(held)->SaveToBytes())});
  } else if (held->Is<TPicture>()) {
    out.push_back({name + ".Data", HexLines(PictureBytes(static_cast<TPicture*>(held)))});
  } else if (held->Is<TCollection>()) {
    out.push_back({name, CollectionValue(static_cast<TCollection*>(held), root, depth)});
  } else if (depth < kMaxDepth) {
    // WriteOwnProps adds one to depth at each level, so a sub-object met at depth 8 gives no
    // lines. The prefix grows along the way, "Font." before "Height".
    WriteOwnProps(out, held, name + ".", root, depth);
  }
}

void Write(std::vector<TWrittenProp>& out, TObject* obj, PPropInfo prop, const String& prefix,
           const TComponent* root, int depth) {
  const String name = prefix + prop->Name;
  PTypeInfo type = prop->PropType;
  String text;
  switch (type->Kind) {
    case tkInteger:
      out.push_back({name, IntegerValue(type, GetOrdProp(obj, prop))});
      return;
    case tkChar:
    case tkWChar:
      out.push_back({name, CharValue(GetOrdProp(obj, prop))});
      return;
    case tkEnumeration:
      text = GetEnumName(type, GetOrdProp(obj, prop));
      // An ordinal without a name gives no line.
      if (!text.empty()) out.push_back({name, text});
      return;
    case tkSet:
      out.push_back({name, SetValue(type, static_cast<uint32_t>(GetOrdProp(obj, prop)))});
      return;
    case tkFloat:
      if (ShortestFloatText(type->Data.FloatType, GetFloatProp(obj, prop), text))
        out.push_back({name, text});
      return;
    case tkString:
    case tkLString:
    case tkWString:
      out.push_back({name, QuotedText(GetStrProp(obj, prop))});
      return;
    case tkClass:
      WriteObject(out, obj, prop, name, root, depth);
      return;
    case tkMethod:
      if (MethodValue(obj, prop, root, text)) out.push_back({name, text});
      return;
    default:
      return;
  }
}

}  // namespace

std::vector<TWrittenProp> WriteProperty(TObject* obj, PPropInfo prop, const TComponent* root) {
  std::vector<TWrittenProp> out;
  Write(out, obj, prop, "", root, 0);
  return out;
}

// ---- Lines ---------------------------------------------------------------------------

String QuotedText(const String& s) {
  String text;
  bool quoted = false;
  for (char ch : s) {
    // Unsigned, so that bytes from 0x80 up are not taken for control characters where char is
    // signed; UTF-8 text stays inside the quotes unchanged.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) {
      // A code stands outside the quotes, so an open piece is closed first, and the next ordinary
      // character opens another. No blank may come between, or the lexer would see two strings.
      if (quoted) text += '\'';
      quoted = false;
      text += "#" + IntToStr(u);
      continue;
    }
    if (!quoted) text += '\'';
    quoted = true;
    text += ch;
    if (ch == '\'') text += '\'';
  }
  if (quoted) text += '\'';
  // An empty string still needs a pair of quotes, or the line would have no value.
  return text.empty() ? "''" : text;
}

String PropLines(const std::vector<TWrittenProp>& props, int indent) {
  const String pad(static_cast<size_t>(indent), ' ');
  String text;
  for (const TWrittenProp& p : props) {
    text += pad + p.Name + " = ";
    for (char ch : p.Value) {
      text += ch;
      // Breaks here are layout only, as QuotedText writes a string's own line breaks as #10; the
      // added blanks therefore never get into the text of a string.
      if (ch == '\n') text += pad;
    }
    text += "\n";
  }
  return text;
}

// Writing form descriptions: what the reader (platform/FormReader*.cpp) needs to set one
// property of an object to what it holds now, in the reader's own syntax.
#pragma once

#include <vector>

#include "platform/Classes.h"

// One property line. Name may be dotted (Font.Height); a Value that spans lines holds
// them after "\n", indented relative to the line's own indent.
struct TWrittenProp {
  String Name;
  String Value;
  bool operator==(const TWrittenProp&) const = default;
};

// The lines that set prop of obj to its value now. A string list gives "Items.Strings",
// a graphic or a picture "Icon.Data" with its bytes, a collection its items, any other
// sub-object one line per published property of its own (Font.Height); a reference names
// the component as seen from root (nil for none), an event the root's published method.
// A value that the syntax cannot hold (an infinite float, a handler bound in code, a
// component without a name) gives no line.
std::vector<TWrittenProp> WriteProperty(TObject* obj, PPropInfo prop, const TComponent* root);
// The shortest text that reads back to the same value of a float type; false for an
// infinity or a NaN, which no description can hold.
bool ShortestFloatText(TFloatType type, long double v, String& text);
// s as a description string: quoted, '' for a quote, #n for a control character, so
// that a line break is 'one'#10'two'.
String QuotedText(const String& s);
// "Name = Value" lines, each at indent blanks and ended by "\n".
String PropLines(const std::vector<TWrittenProp>& props, int indent);

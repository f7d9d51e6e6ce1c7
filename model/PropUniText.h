// Value texts shared by the snapshot and write-back, so that what an edit returns reads
// exactly as the row that the snapshot built. Internal to the property model.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/SysUtils.h"
#include "platform/TypInfo.h"

namespace propuni {

// Whether name, ASCII letters folded, contains upperWord (given in upper case).
bool NameHas(std::string_view name, std::string_view upperWord);
// Integer properties named like a colour or a cursor show identifiers.
inline bool IsColorName(std::string_view name) { return NameHas(name, "COLOR"); }
inline bool IsCursorName(std::string_view name) {
  return !IsColorName(name) && NameHas(name, "CURSOR");
}

String IntegerText(PPropInfo prop, int32_t v);    // colour, cursor or decimal
String CharText(int32_t code);                    // the character, or "#" and its code
String EnumText(PTypeInfo type, int32_t v);       // the value's name; decimal outside the range
String SetText(PTypeInfo setType, int32_t bits);  // "[a,b]", element order, no blanks
String ClassText(PPropInfo prop);                 // "(" + type name + ")"
// Significant digits of a float row: 8 for a single, 16 for a double, 18 for the rest.
int FloatPrecision(TFloatType ft);
// The longest text of a float row, so that the text editor never cuts one: 22, or more
// where the type's digits and exponent need it.
uint16_t FloatTextWidth(TFloatType ft);

}  // namespace propuni

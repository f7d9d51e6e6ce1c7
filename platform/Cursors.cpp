// Cursors and modal results: their type information and the one cursor-name table.
#include "platform/Cursors.h"

#include <iterator>

#include "platform/Published.h"

// Translates between cursor values and their identifiers through one constant table, so both
// directions and the pick list draw on the same names. The text conversions try the table first
// and fall back to decimal, which lets a value without a name survive the round trip. While
// statics are initialized, the name lookup is registered for TCursor's type information, so that
// form descriptions can name a cursor.
DEFINE_INTEGER_TYPEINFO(TCursor, -32768, 32767)
DEFINE_INTEGER_TYPEINFO(TModalResult, INT32_MIN, INT32_MAX)

namespace {

// The one cursor-name table. crSize comes last because the pick list leaves it out.
constexpr TIdentMapEntry kCursorNames[] = {
    {crDefault, "crDefault"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"},
    {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},
    {crNo, "crNo"},
    {crAppStart, "crAppStart"},
    {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"},
    {crSize, "crSize"},
};
static_assert(std::size(kCursorNames) == 21, "every named cursor once");
// Cutting off the last entry is what hides crSize, so a new cursor must go above it and the
// asserted count must rise with it.
constexpr size_t kOfferedCursors = std::size(kCursorNames) - 1;  // all but crSize

}  // namespace

bool CursorToIdent(int32_t cursor, String& ident) {
  return IntToIdent(cursor, ident, kCursorNames);
}

bool IdentToCursor(const String& ident, int32_t& cursor) {
  return IdentToInt(ident, cursor, kCursorNames);
}

// Form descriptions write "Cursor = crVSplit".
[[maybe_unused]] static const bool CursorIdentsRegistered =
    RegisterIntegerIdents(TypeInfo<TCursor>(), &IdentToCursor);

String CursorToString(TCursor cursor) {
  String name;
  return CursorToIdent(cursor, name) ? name : IntToStr(cursor);
}

TCursor StringToCursor(const String& s) {
  int32_t cursor = 0;
  if (!IdentToCursor(s, cursor)) cursor = StrToInt(s);
  // The narrowing wraps instead of raising: the text "40000" becomes 40000 - 65536 = -25536.
  return static_cast<TCursor>(static_cast<int16_t>(cursor));
}

void GetCursorValues(const TGetStrProc& proc) {
  for (size_t i = 0; i < kOfferedCursors; ++i) proc(kCursorNames[i].Name);
}

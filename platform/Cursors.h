// Cursors with their names, and the modal results that forms answer: the named integer
// types that controls publish, apart from the controls for those who only name them.
#pragma once

#include <cstdint>

#include "platform/Classes.h"

// Built-in cursors are negative; an application's own cursors would be positive.
enum TCursor : int16_t {
  crDefault = 0,
  crNone = -1,  // no name in the table
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSize = -5,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
};
DECLARE_TYPEINFO(TCursor)

// The identifier ("crHourGlass") when the value has one, else the value in decimal.
String CursorToString(TCursor cursor);
// An identifier (case ignored), else StrToInt's reading kept to its low 16 bits as a
// signed value; raises as StrToInt.
TCursor StringToCursor(const String& s);
bool CursorToIdent(int32_t cursor, String& ident);
bool IdentToCursor(const String& ident, int32_t& cursor);
// Offers the first 20 names in table order; crSize is known to the conversions only.
void GetCursorValues(const TGetStrProc& proc);

// What a modal form answers; a named integer type, so any value may be stored.
enum TModalResult : int32_t {
  mrNone = 0,
  mrOk,
  mrCancel,
  mrAbort,
  mrRetry,
  mrIgnore,
  mrYes,
  mrNo,
  mrAll,
  mrNoToAll,
  mrYesToAll,
};
DECLARE_TYPEINFO(TModalResult)

// Controls: the type information of the unit's enumerations, sets, named integers and event
// types (the control classes are in Control.cpp).
#include "platform/Controls.h"
#include "platform/Published.h"

// Builds the run-time type descriptions that let the published properties and events of the
// controls be handled by type name. Each enumeration gives its last enumerator and then its names,
// which end with that same one, so a value added at the end changes both. A set follows the
// enumeration of its elements. Named integers carry an explicit range, and event types list their
// parameters as strings, so a changed handler signature must be repeated here by hand.
DEFINE_ENUM_TYPEINFO(TShiftStateFlag, ssDouble, "ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight",
                     "ssMiddle", "ssDouble")
DEFINE_SET_TYPEINFO(TShiftState)
DEFINE_ENUM_TYPEINFO(TMouseButton, mbMiddle, "mbLeft", "mbRight", "mbMiddle")
DEFINE_ENUM_TYPEINFO(TAlign, alClient, "alNone", "alTop", "alBottom", "alLeft", "alRight",
                     "alClient")
DEFINE_ENUM_TYPEINFO(TScrollStyle, ssBoth, "ssNone", "ssHorizontal", "ssVertical", "ssBoth")
DEFINE_ENUM_TYPEINFO(TAnchorKind, akBottom, "akLeft", "akTop", "akRight", "akBottom")
DEFINE_SET_TYPEINFO(TAnchors)
DEFINE_ENUM_TYPEINFO(TAlignment, taCenter, "taLeftJustify", "taRightJustify", "taCenter")
DEFINE_ENUM_TYPEINFO(TDragMode, dmAutomatic, "dmManual", "dmAutomatic")
DEFINE_ENUM_TYPEINFO(TDragState, dsDragMove, "dsDragEnter", "dsDragLeave", "dsDragMove")
DEFINE_ENUM_TYPEINFO(TFormBorderStyle, bsSizeToolWin, "bsNone", "bsSingle", "bsSizeable",
                     "bsDialog", "bsToolWindow", "bsSizeToolWin")
PTypeInfo TypeOf<TBorderStyle>::Info() {
  // Built on the first call and kept for the program's life, so later calls return the same
  // pointer. Its two names also occur in TFormBorderStyle, but this type accepts no others.
  static const PTypeInfo info = MakeEnumInfo("TBorderStyle", otUByte, {"bsNone", "bsSingle"});
  return info;
}
DEFINE_ENUM_TYPEINFO(TCloseAction, caMinimize, "caNone", "caHide", "caFree", "caMinimize")
PTypeInfo TypeOf<TTabOrder>::Info() {
  // The lower bound is -1, not the smallest 16-bit value: TabOrder() returns -1 for a control
  // without a parent, and MoveInTabOrder puts a negative place last.
  static const PTypeInfo info = MakeOrdinalInfo(tkInteger, "TTabOrder", otSWord, -1, 32767);
  return info;
}
PTypeInfo TypeOf<THelpContext>::Info() {
  // The whole signed 32-bit range, so negative contexts are within bounds too.
  static const PTypeInfo info =
      MakeOrdinalInfo(tkInteger, "THelpContext", otSLong, INT32_MIN, INT32_MAX);
  return info;
}

namespace {
constexpr TParamFlags kObj = FlagBit(pfAddress);
// Marks parameters that a handler can change for its caller, as KeyDown passes its key by
// reference. A plain 0 in the lists below means no flags.
constexpr TParamFlags kVar = FlagBit(pfVar);
}  // namespace

// The order matches the call in TControl::MouseDown: sender, button, shift, x, y.
DEFINE_METHOD_TYPEINFO(TMouseEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {0, "Button", "TMouseButton"}, {0, "Shift", "TShiftState"},
                       {0, "X", "Integer"}, {0, "Y", "Integer"})
DEFINE_METHOD_TYPEINFO(TMouseMoveEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {0, "Shift", "TShiftState"}, {0, "X", "Integer"}, {0, "Y", "Integer"})
DEFINE_METHOD_TYPEINFO(TKeyEvent, mkProcedure, {kObj, "Sender", "TObject"}, {kVar, "Key", "Word"},
                       {0, "Shift", "TShiftState"})
DEFINE_METHOD_TYPEINFO(TKeyPressEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kVar, "Key", "Char"})
DEFINE_METHOD_TYPEINFO(TCloseEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kVar, "Action", "TCloseAction"})
DEFINE_METHOD_TYPEINFO(TCloseQueryEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kVar, "CanClose", "Boolean"})
DEFINE_FUNCTION_TYPEINFO(THelpEvent, "Boolean", {0, "Command", "Word"}, {0, "Data", "Integer"},
                         {kVar, "CallHelp", "Boolean"})
DEFINE_METHOD_TYPEINFO(TDragDropEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kObj, "Source", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"})
DEFINE_METHOD_TYPEINFO(TDragOverEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kObj, "Source", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"},
                       {0, "State", "TDragState"}, {kVar, "Accept", "Boolean"})
DEFINE_METHOD_TYPEINFO(TEndDragEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kObj, "Target", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"})
DEFINE_METHOD_TYPEINFO(TStartDragEvent, mkProcedure, {kObj, "Sender", "TObject"},
                       {kVar, "DragObject", "TDragObject"})

PUBLISH(TDragObject) {}

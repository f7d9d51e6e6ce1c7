// Conversions between the platform's cursors, keys and shift states and Qt's, and which
// stop of a key travelling up through the widgets is its first.
#include "platform/QtBridgeQt.h"

#include <QWidget>
#include <iterator>

#include "platform/ControlsQt.h"

// Translates input values one at a time through switches, flag tests and one key table, so nothing
// here fails: an input without a counterpart gets a default or is dropped. Both key directions
// share that table, after handling digits, letters and function keys by arithmetic. Only TKeyStops
// keeps state between calls, remembering the last event and its receiver.
Qt::CursorShape ToQtCursorShape(TCursor cursor) {
  switch (cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSize:
      return Qt::SizeAllCursor;
    // Qt's BDiag is the diagonal that rises to the right, FDiag the one that falls.
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
      return Qt::WaitCursor;
    case crDrag:
      return Qt::DragCopyCursor;
    case crNoDrop:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    case crMultiDrag:
      return Qt::DragMoveCursor;
    case crSQLWait:
      return Qt::BusyCursor;
    case crNo:
      return Qt::ForbiddenCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;  // crDefault, crArrow and unknown numbers
  }
}

// Modifiers and buttons without a test here, such as Meta or the extra mouse buttons, are dropped.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s;
  if (modifiers & Qt::ShiftModifier) s.Include(ssShift);
  if (modifiers & Qt::AltModifier) s.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) s.Include(ssCtrl);
  if (buttons & Qt::LeftButton) s.Include(ssLeft);
  if (buttons & Qt::RightButton) s.Include(ssRight);
  if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
  return s;
}

// Mouse buttons in the set are ignored, so a round trip through ShiftFromQt keeps only Shift, Alt
// and Ctrl.
Qt::KeyboardModifiers ModifiersFromShift(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift.Contains(ssShift)) m |= Qt::ShiftModifier;
  if (shift.Contains(ssAlt)) m |= Qt::AltModifier;
  if (shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
  return m;
}

TMouseButton MouseButtonFromQt(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    // Also reached for Qt::NoButton, so mbLeft does not prove that a button was pressed.
    default:
      return mbLeft;
  }
}

namespace {

struct KeyPair {
  int Qt;
  uint16_t Key;
};

// Order matters where a key code appears twice, because QtKeyFromKey takes the first match: VK_TAB
// gives Key_Tab, not Key_Backtab, and VK_RETURN gives Key_Return, not Key_Enter.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

}  // namespace

uint16_t KeyFromQt(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<uint16_t>(qtKey);  // Qt uses the ASCII codes for these
  // Key_F5 lies 4 past Key_F1 and becomes VK_F1 + 4; Key_F13 falls through to the table and yields
  // 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return static_cast<uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
  for (const KeyPair& k : kKeys)
    if (k.Qt == qtKey) return k.Key;
  return 0;
}

int QtKeyFromKey(uint16_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + (key - VK_F1);
  for (const KeyPair& k : kKeys)
    if (k.Key == key) return k.Qt;
  return Qt::Key_unknown;
}

bool TKeyStops::First(const QEvent* e, QWidget* receiver) {
  // An event's address can be reused, so the receiver must also be the parent of the previous one.
  // For an edit in a panel on a form, the calls return true, false, false. LastReceiver_ turns
  // null if its widget is destroyed, and the next call then counts as a first stop.
  const bool again = e == Last_ && LastReceiver_ && LastReceiver_->parentWidget() == receiver;
  // Updated on repeat stops too, since each step is compared with the one just below it. Last_ is
  // only compared, never dereferenced, as the event may be gone by then.
  Last_ = e;
  LastReceiver_ = receiver;
  return !again;
}

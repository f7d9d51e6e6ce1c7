// Private to the platform: conversions between the platform's values and Qt's, the
// control that a widget belongs to, and a key's first stop. Include from platform sources
// only.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QString>
#include <Qt>
#include <string_view>

#include "platform/Controls.h"
#include "platform/GraphicsQt.h"
#include "platform/Types.h"

class QEvent;
class QWidget;

// ---- Values ---------------------------------------------------------------------------

inline QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline String FromQString(const QString& s) { return s.toStdString(); }
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
inline QPoint ToQPoint(const TPoint& p) { return QPoint(p.X, p.Y); }
inline TPoint FromQPoint(const QPoint& p) { return {p.x(), p.y()}; }

// Colours, fonts and canvases: platform/GraphicsQt.h (ToQColor, ToQFont, TCanvasBinding).
// Qt's cursor shape for a platform cursor.
Qt::CursorShape ToQtCursorShape(TCursor cursor);
inline QCursor ToQCursor(TCursor cursor) { return QCursor(ToQtCursorShape(cursor)); }

// ---- Keys and mouse -------------------------------------------------------------------

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});
Qt::KeyboardModifiers ModifiersFromShift(TShiftState shift);
// A key code (VK_... or the upper-case letter or digit) for a Qt key; 0 when none fits.
uint16_t KeyFromQt(int qtKey);
// The Qt key for a key code; Qt::Key_unknown when none fits.
int QtKeyFromKey(uint16_t key);
TMouseButton MouseButtonFromQt(Qt::MouseButton button);

// A key that a widget leaves travels on to its parent, through the application's event
// filters again: an application-wide filter acts at the key's first stop only.
class TKeyStops {
 public:
  // Whether receiver is e's first stop; call it for every key press the filter sees.
  bool First(const QEvent* e, QWidget* receiver);

 private:
  const QEvent* Last_ = nullptr;
  QPointer<QWidget> LastReceiver_;
};

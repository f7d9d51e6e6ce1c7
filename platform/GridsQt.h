// Private to the grid's sources: the Qt side of the grid that they share.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"
#include "platform/Grids.h"
#include "platform/QtBridgeQt.h"

constexpr int ScrollBarSize = 16;  // fixed metric, as the window frames

[[noreturn]] inline void IndexOutOfRange() {
  throw EInvalidGridOperation("Grid index out of range");
}

// The private side of a grid: scroll bars, the wheel, the focus repaint, and what its
// accessible interface reads and does beyond the public members.
class TCustomGridPrivate : public QObject {
 public:
  explicit TCustomGridPrivate(TCustomGrid* grid) : Grid(grid) {}
  static TCustomGridPrivate& Of(const TCustomGrid* grid) { return *grid->D_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != WidgetOf(Grid)) return false;
    switch (event->type()) {
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = wheel->position().toPoint();
        Guard(Grid, [&] {
          Grid->DoMouseWheel(ShiftFromQt(wheel->modifiers()), wheel->angleDelta().y(),
                             TPoint{at.x(), at.y()});
        });
        event->accept();
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        Grid->Invalidate();  // the current cell is drawn differently with the focus
        return false;
      default:
        return false;
    }
  }

  TCustomGrid* Grid;
  QScrollBar* VBar = nullptr;
  QScrollBar* HBar = nullptr;
  bool VShown = false;
  bool HShown = false;
  bool UpdatingBars = false;  // set while code moves the bars: their signals are not the user's
  int WheelRest = 0;
  TGridCoord Hot{-1, -1};  // the cell last offered to SelectCell during a drag
  // For screen readers: the header control whose sections name the columns, and the
  // column whose cells name the rows (-1: none but the fixed ones).
  QPointer<QWidget> ColumnHeaders;
  int32_t RowHeaderCol = -1;

  String CellText(int32_t col, int32_t row) const {
    const String* text = Grid->CellText(col, row);
    return text ? *text : String();
  }
  // Moves the current cell as the user would (OnSelectCell is asked); false when refused.
  bool MoveByUser(int32_t col, int32_t row) { return Grid->MoveCurrent(col, row, true); }
};

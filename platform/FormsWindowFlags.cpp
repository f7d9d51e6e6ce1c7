// Forms: what the window system is asked for a form's window: its border style, border
// icons, form style and state as window flags, its title, colour and icon.
#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/QtBridgeQt.h"
void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == BorderStyle_) return;
  // The outer size stays; the client area follows the new frame.
  BorderStyle_ = value;
  ApplyWindowFlags();
  ApplyClientGeometry();
  if (!Quiet()) {
    AlignControls();
  }
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == BorderIcons_) return;
  BorderIcons_ = value;
  ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == FormStyle_) return;
  FormStyle_ = value;
  ApplyWindowFlags();
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (value == WindowState_) return;
  WindowState_ = value;
  if (!WidgetOf(this) || Quiet()) return;
  const Qt::WindowStates s = value == wsMinimized   ? Qt::WindowMinimized
                             : value == wsMaximized ? Qt::WindowMaximized
                                                    : Qt::WindowNoState;
  ChangingFlags_ = true;
  WidgetOf(this)->setWindowState(s);
  ChangingFlags_ = false;
}

void TCustomForm::ApplyWindowFlags() {
  QWidget* window = WidgetOf(this);
  if (!window) return;
  Qt::WindowFlags f;
  switch (BorderStyle_) {
    case bsNone:
      f = Qt::Window | Qt::FramelessWindowHint;
      break;
    case bsDialog:
      f = Qt::Dialog;
      break;
    case bsToolWindow:
    case bsSizeToolWin:
      f = Qt::Tool;
      break;
    default:
      f = Qt::Window;
      break;
  }
  if (BorderStyle_ != bsNone) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (BorderIcons_.Contains(biSystemMenu))
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog offers neither button; a tool window offers minimize where it asks for it
    // (the window manager draws it), never maximize.
    const bool dialog = BorderStyle_ == bsDialog;
    const bool tool = BorderStyle_ == bsToolWindow || BorderStyle_ == bsSizeToolWin;
    if (!dialog && BorderIcons_.Contains(biMinimize)) f |= Qt::WindowMinimizeButtonHint;
    if (!dialog && !tool && BorderIcons_.Contains(biMaximize)) f |= Qt::WindowMaximizeButtonHint;
    if (BorderIcons_.Contains(biHelp)) f |= Qt::WindowContextHelpButtonHint;
  }
  if (FormStyle_ == fsStayOnTop || ModalOnTop_) f |= Qt::WindowStaysOnTopHint;
  if (window->windowFlags() == f) return;
  // Qt hides a window whose flags change: show it again where it was, and leave the
  // activation where it was (showing would hand it to this window).
  const bool shown = window->isVisible();
  const QPoint at = window->pos();
  const QPointer<QWidget> active = QApplication::activeWindow();
  ChangingFlags_ = true;
  window->setWindowFlags(f);
  if (shown) {
    window->move(at);
    window->setAttribute(Qt::WA_ShowWithoutActivating, active != window);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (active) active->activateWindow();
    // Hidden, the window stopped being the active widget while the window system may still
    // hold it as focused, and then reports no change: Qt is told again.
    if (active == window && QGuiApplication::focusWindow() == window->windowHandle() &&
        QApplication::activeWindow() != window)
      QApplication::setActiveWindow(window);
  }
  ChangingFlags_ = false;
}

void TCustomForm::TextChanged() {
  if (QWidget* w = WidgetOf(this)) w->setWindowTitle(ToQString(Text()));
}

void TCustomForm::ColorChanged() {
  if (QWidget* w = WidgetOf(this); w && Color_ != clDefault) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(Color_));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
  for (TControl* c : TWinControlPrivate::ControlList(this)) TControlPrivate::ParentColorChanged(c);
}

void TCustomForm::SetIcon(TIcon* value) {
  Icon_->Assign(value);  // OnChange shows it
}

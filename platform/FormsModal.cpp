// Forms: modal loops. ShowModal disables exactly the windows that are usable when it
// begins, runs a nested event loop until ModalResult is set, and gives everything back.
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/ScopeExit.h"
#include "platform/WidgetHostQt.h"

// ---- Modal loops ----------------------------------------------------------------------

void TCustomForm::SetModalResult(TModalResult value) {
  ModalResult_ = value;
  if (QEventLoop* loop = TCustomFormPrivate::Of(this).ModalLoop; loop && value != mrNone) loop->quit();
}

namespace {

// The windows that are usable now, disabled for a modal loop: exactly these are enabled
// again after it, and windows shown meanwhile stay usable.
std::vector<QPointer<QWidget>> DisableUsableWindows(const QWidget* box) {
  std::vector<QPointer<QWidget>> disabled;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == box || !w->isVisible() || !w->isEnabled()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    w->setEnabled(false);
    disabled.emplace_back(w);
  }
  return disabled;
}

// The box opens above the window that was active (its transient parent, which the window
// manager keeps it above), and stays on top itself while any window that it disables
// does: otherwise it could open behind that one, out of reach.
std::pair<QWidget*, bool> ModalOwner(QWidget* previous, const QWidget* box,
                                     const std::vector<QPointer<QWidget>>& disabled) {
  QWidget* owner = previous != box ? previous : nullptr;
  bool onTop = false;
  for (const QPointer<QWidget>& w : disabled)
    if (w && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
      onTop = true;
      if (!owner) owner = w;
    }
  if (!owner && !disabled.empty()) owner = disabled.front();
  return {owner, onTop};
}

// The window that a modal loop last gave the activation back to. The window system
// activates it later (on X11 the window manager does); a box that opens before then, as
// the error box after a dialog does, finds no active window and returns to this one.
QPointer<QWidget>& Reactivated() {
  static QPointer<QWidget> window;
  return window;
}

QWidget* ActiveOrReactivated() {
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  QWidget* back = Reactivated();
  return back && back->isVisible() ? back : active;
}

// Enables the disabled windows again and gives the focus back where it was.
void RestoreWindows(const std::vector<QPointer<QWidget>>& disabled, QWidget* previous) {
  for (const QPointer<QWidget>& w : disabled)
    if (w) w->setEnabled(true);
  if (!previous || !previous->isVisible()) return;
  Reactivated() = previous;
  previous->activateWindow();
  if (TControl* c = ControlAt(previous))
    if (auto* f = GetParentForm(c))
      if (f->ActiveControl() && WidgetOf(f->ActiveControl()))
        WidgetOf(f->ActiveControl())->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TModalResult TCustomForm::ShowModal() {
  if (Visible_ || !Enabled_ || Modal_)
    throw EInvalidOperation("Cannot make a visible window modal");
  ModalResult_ = mrNone;
  const std::vector<QPointer<QWidget>> disabled = DisableUsableWindows(WidgetOf(this));
  const QPointer<QWidget> previous = ActiveOrReactivated();
  const TComponentRef<TCustomForm> alive(this);
  const auto [owner, onTop] = ModalOwner(previous, WidgetOf(this), disabled);
  // The box is kept above owner (none: its own window again).
  const auto own = [this](QWidget* owner, bool onTop) {
    QWidget* window = WidgetOf(this);
    if (!window) return;
    ModalOnTop_ = onTop;
    ApplyWindowFlags();
    window->winId();  // the native window exists from here on, to carry its parent
    if (QWindow* handle = window->windowHandle())
      handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
  };
  own(owner, onTop);
  TScopeExit restore([&] {
    if (alive) own(nullptr, false);
    RestoreWindows(disabled, previous);
  });
  Modal_ = true;
  Accessible::ModalChanged(this);
  if (Application) Application->ModalForms_.push_back(this);
  TScopeExit leave([&] {
    if (alive) {
      Modal_ = false;
      Accessible::ModalChanged(this);
    }
    if (Application) std::erase(Application->ModalForms_, this);
  });
  Show();
  if (Application) Application->ModalStarted(this);
  bool release = false;
  if (!RunModalLoop(release)) return mrCancel;  // destroyed meanwhile
  const TModalResult result = ModalResult_;
  leave.Run();
  Guard(this, [&] { Hide(); });
  restore.Run();
  if (release && alive) Release();
  return result;
}

bool TCustomForm::RunModalLoop(bool& release) {
  const TComponentRef<TCustomForm> alive(this);
  QEventLoop loop;
  // Only a running application ends its modal loops when it terminates; a Terminate before
  // Run (which makes Run return at once) leaves dialogs alone.
  const auto ending = [] {
    return Application && Application->Running_ && Application->Terminated();
  };
  while (alive) {
    if (ModalResult_ == mrNone && !ending()) {
      TCustomFormPrivate::Of(this).ModalLoop = &loop;
      loop.exec();
      if (!alive) break;
      TCustomFormPrivate::Of(this).ModalLoop = nullptr;
    }
    if (ending()) {
      if (ModalResult_ == mrNone) ModalResult_ = mrCancel;
      break;
    }
    if (ModalResult_ == mrNone) continue;
    bool canClose = false;
    Guard(this, [&] {
      if (!CloseQuery()) return;
      TCloseAction action = caHide;
      if (OnClose) OnClose(this, action);
      if (action == caNone) return;
      release = action == caFree;
      canClose = true;
    });
    if (!alive || canClose) break;
    ModalResult_ = mrNone;
  }
  if (!alive) return false;
  TCustomFormPrivate::Of(this).ModalLoop = nullptr;
  return true;
}

// A form's key-preview handler: one event filter on the Qt application object hands it
// the keys pressed in the form's controls before they reach the controls.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/Forms.h"
#include "platform/Guard.h"
#include "platform/QtBridgeQt.h"
#include "platform/WidgetHostQt.h"

namespace {

class TFormKeys : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    // The handler heard the key before the router passed it on.
    if (EventResent(e)) return false;
    auto* w = static_cast<QWidget*>(obj);
    // While the user picks a control, the keys are the picker's.
    if (!Stops_.First(e, w) || (Application && Application->Picking())) return false;
    TControl* control = ControlOf(w);
    TCustomForm* form = control ? GetParentForm(control) : nullptr;
    if (!form || form->ComponentState().Contains(csDestroying)) return false;
    const auto* key = static_cast<const QKeyEvent*>(e);
    bool used = true;  // a handler that raises has used the key
    Guard(form,
          [&] { used = form->PreviewKey(KeyFromQt(key->key()), ShiftFromQt(key->modifiers())); });
    return used;
  }

 private:
  TKeyStops Stops_;
};

// Installed once as the units start, never from an event: a filter installed while the
// application's filters run would see the event at hand twice.
void InstallFormKeys() {
  static QPointer<TFormKeys> filter;
  if (filter || !qApp) return;
  filter = new TFormKeys(qApp);
  qApp->installEventFilter(filter);
}

[[maybe_unused]] const bool registered = RegisterUnit("FormKeys", {}, InstallFormKeys, nullptr);

}  // namespace

void TCustomForm::SetKeyPreviewHandler(std::function<bool(uint16_t, TShiftState)> handler) {
  KeyPreviewHandler_ = std::move(handler);
}

bool TCustomForm::PreviewKey(uint16_t key, TShiftState shift) {
  // A copy: the handler may replace itself or free the form.
  const std::function<bool(uint16_t, TShiftState)> handler = KeyPreviewHandler_;
  return handler && handler(key, shift);
}

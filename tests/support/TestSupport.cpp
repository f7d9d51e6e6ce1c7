// Helpers shared by the tests of every layer.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QImage>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include "platform/ControlsQt.h"
#include "platform/QtBridgeQt.h"

namespace {

QWidget* TargetOf(TControl* control) { return ClientWidgetOf(control); }

// A negative coordinate stands for the middle of its axis, each axis on its own: x = -1 on a
// client widget 80 wide gives 40, while y = 5 stays 5.
QPoint PointIn(TControl* control, int x, int y) {
  QWidget* w = TargetOf(control);
  if (x < 0) x = w->width() / 2;
  if (y < 0) y = w->height() / 2;
  return QPoint(x, y);
}

// The widget under a client point: events go where Qt would deliver them.
QWidget* Receiver(TControl* control, QPoint& p) {
  QWidget* w = TargetOf(control);
  QWidget* child = w->childAt(p);
  // Only a child that stands for the same control (an inner widget) takes it.
  if (child && ControlAt(child) == control) {
    // The point must follow the widget: with the child at (10, 5), a point (12, 9) becomes (2, 4).
    // The caller's p changes here, so it belongs only with the widget returned.
    p = child->mapFrom(w, p);
    return child;
  }
  return w;
}

Qt::MouseButton QtButton(TMouseButton b) {
  return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

// A modal dialog that nobody scripted would wait forever: inside a test it fails the test,
// during start-up (an about box) it is just closed. Installed by a unit that starts right
// after "Forms" (units start in name order, dependencies first), before any unit that may
// show a dialog.
void CloseUnscriptedModal(TCustomForm* form) {
  // There is no current test info outside a running test, which is how start-up is told apart.
  if (testing::UnitTest::GetInstance()->current_test_info()) {
    std::string what = form->ClassName();
    if (auto* box = dynamic_cast<TErrorBox*>(form)) what += " \"" + box->Message() + "\"";
    ADD_FAILURE() << "A modal " << what << " opened without a script";
  }
  // Set in both cases, as the modal loop would otherwise keep the test run waiting.
  form->SetModalResult(mrCancel);
}
// The constant exists for its initializer, which registers the unit before main runs.
[[maybe_unused]] const bool kAutotestUnit = RegisterUnit(
    "Autotest", {"Forms"}, [] { Application->OnModalStart = CloseUnscriptedModal; }, nullptr);

// Deferred deletes left when the tests end run before the units finish.
class PlatformEnvironment : public testing::Environment {
 public:
  void TearDown() override { ProcessEvents(); }
};
[[maybe_unused]] testing::Environment* const kFlush =
    testing::AddGlobalTestEnvironment(new PlatformEnvironment);

}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    // One last look after the time is up, so a condition met during the final sleep still counts.
    // The condition may thus run several times and should have no side effects.
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents alone does not deliver deferred deletes when called outside an event loop, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qSleep(1);
  }
  return true;
}

void ProcessEvents() {
  // Handling an event or deleting an object may post more work, hence several rounds. The count is
  // fixed, so work that keeps reposting itself cannot hang a test, but a longer chain may be left
  // unfinished.
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WaitMs(int ms) { QTest::qWait(ms); }

void ClickAt(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
  QPoint p = PointIn(control, x, y);
  // A statement of its own, because Receiver rewrites p and the order in which call arguments are
  // evaluated is not fixed.
  QWidget* w = Receiver(control, p);
  QTest::mouseClick(w, QtButton(button), ModifiersFromShift(shift), p);
}

void DoubleClickAt(TControl* control, int x, int y) {
  QPoint p = PointIn(control, x, y);
  QWidget* w = Receiver(control, p);
  // A real double click arrives after a first press and release, so the plain click goes ahead of
  // it.
  QTest::mouseClick(w, Qt::LeftButton, {}, p);
  QTest::mouseDClick(w, Qt::LeftButton, {}, p);
}

void PressAt(TControl* control, int x, int y, TMouseButton button) {
  QPoint p = PointIn(control, x, y);
  QWidget* w = Receiver(control, p);
  QTest::mousePress(w, QtButton(button), {}, p);
}

// The receiver is looked up afresh: if the widgets moved since PressAt, the release goes to what
// lies under the point now.
void ReleaseAt(TControl* control, int x, int y, TMouseButton button) {
  QPoint p = PointIn(control, x, y);
  QWidget* w = Receiver(control, p);
  QTest::mouseRelease(w, QtButton(button), {}, p);
}

void MoveTo(TControl* control, int x, int y) {
  QPoint p = PointIn(control, x, y);
  QWidget* w = Receiver(control, p);
  QTest::mouseMove(w, p);
}

namespace {
// Keys go to the focus within the control's window, which may be another control than the one
// passed. Without application focus there, the widget the window remembers as focused gets them,
// and the control's own widget comes last.
QWidget* KeyTarget(TControl* control) {
  QWidget* window = WidgetOf(control)->window();
  if (QWidget* f = QApplication::focusWidget(); f && f->window() == window) return f;
  if (QWidget* f = window->focusWidget()) return f;
  return WidgetOf(control);
}
}  // namespace

void PressKey(TControl* control, uint16_t key, TShiftState shift) {
  QTest::keyClick(KeyTarget(control), static_cast<Qt::Key>(QtKeyFromKey(key)),
                  ModifiersFromShift(shift));
}

void TypeText(TControl* control, const std::string& text) {
  QTest::keyClicks(KeyTarget(control), QString::fromStdString(text));
}

void ShowAndActivate(TCustomForm* form) {
  form->Show();
  QWidget* w = WidgetOf(form);
  (void)QTest::qWaitForWindowExposed(w, kPatience);
  // Activation is asked for only after the wait for exposure. Both waits discard their result, so
  // a timeout does not fail the test here.
  w->activateWindow();
  (void)QTest::qWaitForWindowActive(w, kPatience);
  ProcessEvents();
}

void CloseByUser(TCustomForm* form) {
  // Only the event is sent. Unlike QWidget::close, this does not hide the widget afterwards, so
  // what happens is up to the form's handling.
  QCloseEvent e;
  QApplication::sendEvent(WidgetOf(form), &e);
}

bool ClickButton(TCustomForm* form, const std::string& caption) {
  for (QAbstractButton* b : WidgetOf(form)->findChildren<QAbstractButton*>()) {
    QString text = b->text();
    // Mnemonic marks are dropped, so "&OK" matches the caption "OK".
    text.remove('&');
    if (text.toStdString() == caption && b->isVisible() && b->isEnabled()) {
      QTest::mouseClick(b, Qt::LeftButton);
      // Leaves at once, since the click may have destroyed other buttons in the list.
      return true;
    }
  }
  return false;
}

TColor PixelOf(TControl* control, int x, int y) {
  QWidget* w = TargetOf(control);
  const QImage image = w->grab().toImage();
  // The grab is in device pixels: at a ratio of 2, a widget 100 wide gives an image 200 wide, and
  // x = 30 reads column 60.
  const QRgb c = image.pixel(x * image.width() / std::max(1, w->width()),
                             y * image.height() / std::max(1, w->height()));
  // Red sits in the low byte: red 255, green 128, blue 0 gives 0x0080FF.
  return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

int CursorShapeOf(TControl* control) { return WidgetOf(control)->cursor().shape(); }
std::string ToolTipOf(TControl* control) { return WidgetOf(control)->toolTip().toStdString(); }
std::string FontFamilyOf(TControl* control) {
  return WidgetOf(control)->font().family().toStdString();
}
// Qt gives -1 for a font whose size was set in points.
int FontPixelSizeOf(TControl* control) { return WidgetOf(control)->font().pixelSize(); }
bool WidgetVisible(TControl* control) { return WidgetOf(control)->isVisible(); }
bool HasWidget(TControl* control) { return WidgetOf(control) != nullptr; }
bool WidgetEnabled(TControl* control) { return WidgetOf(control)->isEnabled(); }
std::optional<std::string> WidgetTextOf(TControl* control) {
  QWidget* w = WidgetOf(control);
  if (w->isWindow()) return w->windowTitle().toStdString();
  // The first property the widget has wins, even when its text is empty; nullopt means it has none
  // of them.
  for (const char* name : {"text", "title", "currentText", "plainText"}) {
    const QVariant v = w->property(name);
    if (v.isValid()) return v.toString().toStdString();
  }
  return std::nullopt;
}
bool ShowsColor(TControl* control, TColor color) {
  // RGB32 pixels read back as opaque, as qRgb builds them, so whole values can be compared. The
  // match is exact: a blended shade does not count.
  const QImage image = WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
  const QRgb want = qRgb(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>((rgb >> 16) & 0xFF));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == want) return true;
  return false;
}
std::string WindowTitleOf(TCustomForm* form) { return WidgetOf(form)->windowTitle().toStdString(); }
TRect WidgetBounds(TControl* control) {
  // A form reports its client size at origin (0, 0); other controls report their place within the
  // parent widget.
  if (control->Is<TCustomForm>()) {
    QWidget* client = ClientWidgetOf(control);
    return Bounds(0, 0, client->width(), client->height());
  }
  return FromQRect(WidgetOf(control)->geometry());
}

void ScriptNextModal(std::function<void(TCustomForm*)> script) {
  // The script works the window as a user would, so it starts once the window is ready for
  // input: shown and active (a busy machine takes a while).
  Application->ScriptModal([script = std::move(script)](TCustomForm* form) {
    // Taken before the wait, which runs events that may destroy the form. The lookup by handle
    // then shows whether the pointer still holds, and the script is skipped if not.
    const int32_t handle = form->ComponentHandle();
    if (QWidget* w = WidgetOf(form)) (void)QTest::qWaitForWindowActive(w, kPatience);
    if (TComponent::FindByHandle(handle) == form) script(form);
  });
}

// The handler in force is saved before it is replaced. Nested captures must end in reverse order,
// so that each puts back the one it found.
CaptureErrors::CaptureErrors() : Previous_(Application->OnException) {
  Application->OnException =
      TExceptionEvent([this](TObject*, const Exception& e) { Messages.push_back(e.Message); });
}

CaptureErrors::~CaptureErrors() {
  ProcessEvents();  // errors deferred to the end of an event arrive now
  Application->OnException = Previous_;
}

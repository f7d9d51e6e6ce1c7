// Helpers shared by the tests of every layer: real input through QTest without Qt in
// the tests' own headers, scripted modal dialogs, and captured errors.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Forms.h"

// ---- Events ---------------------------------------------------------------------------

// Handles the events that are waiting (posted events, timers that are due, deferred
// deletes), as many rounds as needed for what they post in turn.
void ProcessEvents();
// How long a test waits at most for a condition: generous, for a cold and busy machine.
constexpr int kPatience = 20000;
// Handles events until condition holds (true) or timeoutMs has passed (false).
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kPatience);
// Waits the given milliseconds while handling events: only to show that nothing happens.
void WaitMs(int ms);

// ---- Input through real Qt events -----------------------------------------------------

// Mouse input at a point of the control's client area (default: its centre).
void ClickAt(TControl* control, int x = -1, int y = -1, TMouseButton button = mbLeft,
             TShiftState shift = {});
void DoubleClickAt(TControl* control, int x = -1, int y = -1);
void PressAt(TControl* control, int x, int y, TMouseButton button = mbLeft);
void ReleaseAt(TControl* control, int x, int y, TMouseButton button = mbLeft);
void MoveTo(TControl* control, int x, int y);
// Keys go to whatever widget has the focus in the control's window.
void PressKey(TControl* control, uint16_t key, TShiftState shift = {});
void TypeText(TControl* control, const std::string& text);

// Shows a form and waits until its window is exposed and active.
void ShowAndActivate(TCustomForm* form);
// The close box of the window's title bar.
void CloseByUser(TCustomForm* form);
// Clicks the push button (a platform button or a raw Qt one) whose text, without "&",
// is caption; false when the form has none.
bool ClickButton(TCustomForm* form, const std::string& caption);

// The colour of a pixel of the control as it is drawn now (0x00BBGGRR, like TColor).
TColor PixelOf(TControl* control, int x, int y);
// Cursor shape, tool tip, font family and pixel size of the control's widget.
int CursorShapeOf(TControl* control);
std::string ToolTipOf(TControl* control);
std::string FontFamilyOf(TControl* control);
int FontPixelSizeOf(TControl* control);
bool HasWidget(TControl* control);      // false for controls that live without one
bool WidgetVisible(TControl* control);  // Qt's view: visible on screen now
bool WidgetEnabled(TControl* control);  // Qt's view: takes input (its own flag)
// The text that the widget shows as its own (window title, text, title, current text),
// or none when the control paints its text itself.
std::optional<std::string> WidgetTextOf(TControl* control);
// Whether some pixel of the control as it is drawn now has the colour.
bool ShowsColor(TControl* control, TColor color);
std::string WindowTitleOf(TCustomForm* form);
// The widget's geometry in its parent widget (forms: the client area's size).
TRect WidgetBounds(TControl* control);

// ---- Modal dialogs and errors ---------------------------------------------------------

// The next modal form to open runs script inside its loop (then the script usually closes
// it: set ModalResult, click a button, close it). A modal form that opens without a script
// fails the running test and is closed with mrCancel.
void ScriptNextModal(std::function<void(TCustomForm*)> script);

// While alive, errors that reach the application's error reporting are collected here
// instead of being shown in the error box.
class CaptureErrors {
 public:
  CaptureErrors();
  ~CaptureErrors();
  CaptureErrors(const CaptureErrors&) = delete;
  CaptureErrors& operator=(const CaptureErrors&) = delete;
  std::vector<std::string> Messages;

 private:
  TExceptionEvent Previous_;
};

// The exception boundary: what a call from Qt into the platform throws is reported there
// and goes no further, as no exception may unwind through Qt.
#pragma once

#include "platform/SysUtils.h"

class TObject;

// Reports the exception being handled (call it inside a catch block) to the reporter (the
// application, once there is one), else on stderr. Deferred reports wait until the current
// event is over (errors while painting or losing the focus).
void HandleCurrentException(TObject* sender, bool deferred = false) noexcept;

// Who hears of what the boundary catches; it answers false when it cannot take it (there
// is no application), and the message goes to stderr. platform/Application.cpp sets
// Application->HandleException.
using TExceptionReporter = bool (*)(TObject* sender, const Exception& error);
void SetExceptionReporter(TExceptionReporter reporter);

// Runs f; whatever it throws is reported and goes no further. Wrap every call from Qt
// into the platform with it: events, signals, timers.
template <class F>
void Guard(TObject* sender, F&& f) noexcept {
  try {
    f();
  } catch (...) {
    HandleCurrentException(sender);
  }
}
template <class F>
void GuardDeferred(TObject* sender, F&& f) noexcept {
  try {
    f();
  } catch (...) {
    HandleCurrentException(sender, true);
  }
}

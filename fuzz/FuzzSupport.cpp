// The platform for fuzzing: started once, offscreen, without dialogs or error boxes.
#include "fuzz/FuzzSupport.h"

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

#include "platform/Classes.h"
#include "platform/Forms.h"

namespace {

// Starts right after "Forms" (units start in name order, dependencies first), before any
// unit that shows a box at start-up.
[[maybe_unused]] const bool kAutofuzzUnit = RegisterUnit(
    "Autofuzz", {"Forms"},
    [] {
      Application->OnModalStart = [](TCustomForm* form) { form->SetModalResult(mrCancel); };
      Application->OnException = TExceptionEvent([](TObject*, const Exception&) {});
    },
    nullptr);

}  // namespace

void StartPlatform() {
  static bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    StartUnits();
    return true;
  }();
  (void)started;
}

void SettleEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// The platform for fuzzing: started once, offscreen, without dialogs or error boxes.
#include "fuzz/FuzzSupport.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/PropUni.h"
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

// Every row's text, by property name.
std::vector<std::pair<String, String>> Rows(TObject* obj) {
  std::vector<std::pair<String, String>> rows;
  TComponentProperties snap(obj);
  for (int i = 0; i < snap.PropCount; ++i)
    rows.emplace_back(snap.PropList->Get(i),
                      static_cast<TEProperty*>(snap.PropList->GetObject(i))->ValueText);
  return rows;
}

String RowText(TObject* obj, const String& name) {
  for (const auto& [prop, text] : Rows(obj))
    if (prop == name) return text;
  return "(no row)";
}

// The first row that differs between two readings, as "name: 'before' -> 'after'".
String FirstChange(const std::vector<std::pair<String, String>>& before,
                   const std::vector<std::pair<String, String>>& after) {
  for (size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i])
      return before[i].first + ": '" + before[i].second + "' -> '" + after[i].second + "'";
  return "the rows themselves";
}

}  // namespace

void CheckWriteBack(TObject* obj, PPropInfo prop, const String& text, const String& where) {
  // Some values settle once read (a size hint of a Qt widget not yet polished): the
  // second reading is the one that a refused text must leave as it was.
  Rows(obj);
  const auto before = Rows(obj);
  String result;
  bool stored = false;
  try {
    TComponentProperties snap(obj);
    snap.SetPropValue(obj, prop->Name, text, prop, result);
    stored = true;
  } catch (const Exception&) {
    if (const auto after = Rows(obj); after != before)
      Finding("a refused text changed the object (" + FirstChange(before, after) + "): " + where);
  } catch (const std::exception& e) {
    Finding(std::string("not an error of the platform: ") + e.what() + ": " + where);
  }
  if (!stored) return;
  const String shown = RowText(obj, prop->Name);
  if (prop->PropType->Kind == tkFloat) {
    String again;
    try {
      TComponentProperties snap(obj);
      snap.SetPropValue(obj, prop->Name, shown, prop, again);
    } catch (const Exception& e) {
      Finding("the row's float text does not write back (" + e.Message + "): " + where);
    }
  } else if (shown != result) {
    Finding("stored '" + result + "' but the row shows '" + shown + "': " + where);
  }
}

void StartPlatform() {
  static bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps settings (the file dialog's history) in the user's folders: a fuzz run keeps
    // its own in a folder that goes with the process.
    static QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
      setenv(var, (home.path() + "/" + var).toLocal8Bit().constData(), 1);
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

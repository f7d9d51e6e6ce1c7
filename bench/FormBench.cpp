// Forms of many components, built from a description and destroyed again, against Qt
// doing the same work in one run:
//
// - plain: a description of n plain components (a name and a tag each) read into a form,
//   and the form destroyed; baseline: n QObjects created in one parent, named, given a
//   property, and the parent deleted.
// - buttons: a description of n buttons (name, bounds, caption, tab order) read into a
//   form, and the form destroyed; baselines: Qt's run-time form loader (QUiLoader) reading
//   a .ui description of the same buttons (name, geometry, text), and n QPushButtons
//   created by code in one parent widget, named, placed and captioned.
// - failed: a description of n plain components whose last property does not exist: the
//   read fails and takes every component away again.
// - taborder: n buttons, in panels of at most 20,000, each given the tab order opposite to
//   its place in the description.
// - delete: one button deleted from a form of n buttons (a new one takes its place,
//   untimed); every other component of the form hears of its end, which stays linear.
// - memory: the peak resident set above an empty program while 20,000 buttons are held,
//   per button, ours against QUiLoader's; each side is measured in a process of its own.
//
// Between building and destroying, both sides deliver the events that Qt posted meanwhile,
// as the event loop of a program would: Qt searches that queue whenever a widget with an
// event still in it is deleted, so a form destroyed before the loop ran says more about
// the queue than about the form.
//
// Each case builds its form once, untimed, before it is timed: the first form of a size
// grows the heap to hold it, a page fault for every fresh page, and the forms after it
// reuse that memory, as every form but the first at 1,000 does. So each size is timed
// alike, at a second of iterations three times over (the report takes the median).
//
// n runs from 1,000 to 100,000. Printed at the end, from the CPU time of this process (the
// machine may be shared): per kind and n, the time per component, the ratio against the
// baseline (above 1: slower), and the flatness (the time per component at n against that
// at 1,000; 1 is perfectly linear).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QObject>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bench/CloseStartupBox.h"
#include "bench/Instructions.h"
#include "bench/RatioReport.h"
#include "platform/Classes.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

extern char** environ;

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kHeldButtons = 20000;
constexpr int kPanelButtons = 20000;  // tab orders go up to 32767 within one parent

// Buttons sit in a grid of 100 columns, as a form of that many would lay them out.
int ColumnLeft(int i) { return 8 + (i % 100) * 80; }
int RowTop(int i) { return 8 + (i / 100) * 30; }

std::string PlainText(int n) {
  std::string text = "object BenchForm: TForm\n";
  for (int i = 0; i < n; ++i)
    text += "  object Component" + std::to_string(i + 1) +
            ": TComponent\n    Tag = " + std::to_string(i) + "\n  end\n";
  return text + "end\n";
}

// Plain components, the last of which names a property that no component has.
std::string FailingText(int n) {
  std::string text = PlainText(n);
  text.insert(text.size() - std::string("  end\nend\n").size(), "    Missing = 1\n");
  return text;
}

std::string ButtonObject(int i, const std::string& indent) {
  const std::string name = "Button" + std::to_string(i + 1);
  return indent + "object " + name + ": TButton\n" + indent + "  Left = " +
         std::to_string(ColumnLeft(i)) + "\n" + indent + "  Top = " + std::to_string(RowTop(i)) +
         "\n" + indent + "  Width = 75\n" + indent + "  Height = 25\n" + indent + "  Caption = '" +
         name + "'\n";
}

const char* const kFormHead =
    "object BenchForm: TForm\n  Left = 0\n  Top = 0\n  Width = 800\n  Height = 600\n";

std::string ButtonText(int n) {
  std::string text = kFormHead;
  for (int i = 0; i < n; ++i) {
    text += ButtonObject(i, "  ");
    // A tab order goes up to 32767; the buttons after that take the next place anyway.
    if (i <= 32767) text += "    TabOrder = " + std::to_string(i) + "\n";
    text += "  end\n";
  }
  return text + "end\n";
}

// Each panel's buttons take their tab orders backwards: every one moves.
std::string TabOrderText(int n) {
  std::string text = kFormHead;
  for (int first = 0; first < n; first += kPanelButtons) {
    const int count = std::min(kPanelButtons, n - first);
    text += "  object Panel" + std::to_string(first / kPanelButtons + 1) +
            ": TPanel\n    Width = 800\n    Height = 600\n";
    for (int i = first; i < first + count; ++i)
      text += ButtonObject(i, "    ") + "      TabOrder = " +
              std::to_string(count - 1 - (i - first)) + "\n    end\n";
    text += "  end\n";
  }
  return text + "end\n";
}

QByteArray ButtonUi(int n) {
  std::string ui =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>BenchForm</class>\n"
      " <widget class=\"QWidget\" name=\"BenchForm\">\n"
      "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>800</width>"
      "<height>600</height></rect></property>\n";
  for (int i = 0; i < n; ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    ui += "  <widget class=\"QPushButton\" name=\"" + name +
          "\">\n   <property name=\"geometry\"><rect><x>" + std::to_string(ColumnLeft(i)) +
          "</x><y>" + std::to_string(RowTop(i)) +
          "</y><width>75</width><height>25</height></rect></property>\n"
          "   <property name=\"text\"><string>" +
          name + "</string></property>\n  </widget>\n";
  }
  ui += " </widget>\n <resources/>\n <connections/>\n</ui>\n";
  return QByteArray::fromStdString(ui);
}

// Reads the description into a new form; none when the read failed (the error given).
std::unique_ptr<TForm> ReadForm(const std::string& text, String* error = nullptr) {
  auto form = std::make_unique<TForm>(nullptr);
  try {
    ReadComponentText(form.get(), text);
  } catch (const Exception& e) {
    if (error) *error = e.Message;
    return nullptr;
  }
  QCoreApplication::sendPostedEvents();
  return form;
}

// Reads a .ui description with Qt's form loader; none when it failed.
std::unique_ptr<QWidget> LoadUi(QUiLoader& loader, const QByteArray& ui) {
  QBuffer buffer;
  buffer.setData(ui);
  buffer.open(QIODevice::ReadOnly);
  std::unique_ptr<QWidget> widget(loader.load(&buffer));
  QCoreApplication::sendPostedEvents();
  return widget;
}

// Reads the description into a new form and destroys the form again; every iteration
// must end with components components in the form.
void ReadAndDestroy(benchmark::State& state, std::string (*describe)(int), int components) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = describe(n);
  ReadForm(text);
  for (auto _ : state) {
    String error;
    auto form = ReadForm(text, &error);
    if (!form) {
      state.SkipWithError(error.c_str());
      break;
    }
    if (form->ComponentCount() != components) {
      state.SkipWithError("the form did not get every component");
      break;
    }
  }
  state.counters["components"] = n;
}

void BM_FormPlain(benchmark::State& state) {
  ReadAndDestroy(state, PlainText, static_cast<int>(state.range(0)));
}
void BM_FormButtons(benchmark::State& state) {
  ReadAndDestroy(state, ButtonText, static_cast<int>(state.range(0)));
}
void BM_FormTabOrder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ReadAndDestroy(state, TabOrderText, n + (n + kPanelButtons - 1) / kPanelButtons);
}

// The read fails at the last component and must leave the form as empty as it was.
void BM_FormFailed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = FailingText(n);
  ReadForm(text);
  for (auto _ : state) {
    TForm form(nullptr);
    try {
      ReadComponentText(&form, text);
      state.SkipWithError("the read did not fail");
      break;
    } catch (const Exception&) {
    }
    if (form.ComponentCount() != 0) {
      state.SkipWithError("the failed read left components behind");
      break;
    }
  }
  state.counters["components"] = n;
}

// Deletes the first button of a form of n buttons (the last to be found from the back);
// a new button takes its place, untimed.
void BM_FormDeleteOne(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto form = ReadForm(ButtonText(n));
  int added = 0;
  const auto addButton = [&] {
    auto* b = new TButton(form.get());
    b->SetName("Added" + std::to_string(++added));
    b->SetParent(form.get());
    QCoreApplication::sendPostedEvents();
  };
  // The first free after a large read gathers the allocator's free lists once: not part
  // of deleting a component.
  delete form->Components(0);
  addButton();
  for (auto _ : state) {
    {
      const TCounted counted;
      delete form->Components(0);
    }
    state.PauseTiming();
    addButton();
    state.ResumeTiming();
  }
  if (form->ComponentCount() != n) state.SkipWithError("the form lost or gained components");
  state.counters["components"] = n;
}

void QtPlain(int n) {
  auto* parent = new QObject;
  parent->setObjectName("BenchForm");
  for (int i = 0; i < n; ++i) {
    auto* o = new QObject(parent);
    o->setObjectName(QString::fromStdString("Component" + std::to_string(i + 1)));
  }
  QCoreApplication::sendPostedEvents();
  delete parent;
}

void QtButtons(int n) {
  auto* parent = new QWidget;
  parent->setObjectName("BenchForm");
  parent->setGeometry(0, 0, 800, 600);
  for (int i = 0; i < n; ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromStdString(name));
    b->setGeometry(ColumnLeft(i), RowTop(i), 75, 25);
    b->setText(QString::fromStdString(name));
  }
  QCoreApplication::sendPostedEvents();
  delete parent;
}

// Builds and destroys by code, once untimed and then timed.
void ByCode(benchmark::State& state, void (*build)(int)) {
  const int n = static_cast<int>(state.range(0));
  build(n);
  for (auto _ : state) build(n);
  state.counters["components"] = n;
}

void BM_QtPlain(benchmark::State& state) { ByCode(state, QtPlain); }
void BM_QtButtons(benchmark::State& state) { ByCode(state, QtButtons); }

void BM_QUiLoaderButtons(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QByteArray ui = ButtonUi(n);
  QUiLoader loader;
  LoadUi(loader, ui);
  for (auto _ : state) {
    auto widget = LoadUi(loader, ui);
    if (!widget || widget->children().size() < n) {
      state.SkipWithError("QUiLoader did not build every button");
      break;
    }
  }
  state.counters["components"] = n;
}

// ---- Memory ----------------------------------------------------------------------------

// The peak resident set of this process so far, in bytes (0 where it cannot be read).
double PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

// The child's side: builds kHeldButtons buttons the one way, holds them, and prints the
// growth of the peak resident set over the process as it was before, in bytes.
int HoldButtons(const std::string& how) {
  const bool ours = how == "ours";
  const std::string text = ButtonText(kHeldButtons);
  const QByteArray ui = ButtonUi(kHeldButtons);
  QUiLoader loader;
  // What the first form of a program starts once (styles, fonts) is not per button.
  if (ours)
    ReadForm(ButtonText(10));
  else
    LoadUi(loader, ButtonUi(10));
  const double before = PeakResident();
  std::unique_ptr<TForm> form;
  std::unique_ptr<QWidget> widget;
  if (ours)
    form = ReadForm(text);
  else
    widget = LoadUi(loader, ui);
  if (!form && !widget) return 1;
  std::printf("%.0f\n", PeakResident() - before);
  return 0;
}

// Runs this program as the child of the given way and reads what it prints; none on failure.
bool HeldBytes(const char* how, double& bytes) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe", flag = std::string("--hold-buttons=") + how;
  char* argv[] = {self.data(), flag.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string printed;
  char chunk[256];
  for (ssize_t got; spawned == 0 && (got = read(out[0], chunk, sizeof chunk)) > 0;)
    printed.append(chunk, static_cast<size_t>(got));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return false;
  bytes = std::strtod(printed.c_str(), nullptr);
  return bytes > 0;
}

void BM_MemoryButtons(benchmark::State& state) {
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    if (!HeldBytes("ours", ours) || !HeldBytes("quiloader", theirs)) {
      state.SkipWithError("a measuring process failed");
      break;
    }
  }
  state.counters["ours_B_per_button"] = ours / kHeldButtons;
  state.counters["quiloader_B_per_button"] = theirs / kHeldButtons;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}

double MemoryRatio = 0, MemoryOurs = 0, MemoryTheirs = 0;

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
  RepeatForSteadyTimes(b);
}

BENCHMARK(BM_FormPlain)->Name("Form/plain")->Apply(Sizes);
BENCHMARK(BM_QtPlain)->Name("QtBaseline/plain")->Apply(Sizes);
BENCHMARK(BM_FormButtons)->Name("Form/buttons")->Apply(Sizes);
BENCHMARK(BM_QUiLoaderButtons)->Name("QUiLoader/buttons")->Apply(Sizes);
BENCHMARK(BM_QtButtons)->Name("QtBaseline/buttons")->Apply(Sizes);
BENCHMARK(BM_FormFailed)->Name("Form/failed")->Apply(Sizes);
BENCHMARK(BM_FormTabOrder)->Name("Form/taborder")->Apply(Sizes);
BENCHMARK(BM_FormDeleteOne)->Name("Form/delete")->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryButtons)->Name("Memory/buttons")->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Ratio report ----------------------------------------------------------------------

class RatioReporter : public TRatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.counters.count("ratio") && !run.error_occurred) {
        MemoryOurs = run.counters.at("ours_B_per_button");
        MemoryTheirs = run.counters.at("quiloader_B_per_button");
        MemoryRatio = run.counters.at("ratio");
      }
    TRatioReporter::ReportRuns(runs);
  }

  void PrintRatios() const override {
    std::printf(
        "\nRead a description, destroy the form (CPU time per component, median of the"
        " repetitions; ratio above 1: slower than the baseline; flatness: per-component time"
        " against that at 1000):\n");
    Rows("plain", "Form/plain/", "QtBaseline/plain/", "Qt by code");
    Rows("buttons", "Form/buttons/", "QUiLoader/buttons/", "QUiLoader");
    Rows("buttons", "Form/buttons/", "QtBaseline/buttons/", "Qt by code");
    Rows("failed", "Form/failed/", "Form/plain/", "a read that succeeds");
    Rows("taborder", "Form/taborder/", "Form/buttons/", "buttons in place");
    std::printf(
        "Delete one button of a form (CPU time, median of the repetitions; growth with ten"
        " times the buttons: 1 is constant, 10 linear):\n");
    std::optional<double> before;
    for (int n : kSizes) {
      const std::optional<double> t = Time("Form/delete/" + std::to_string(n));
      if (!t) continue;
      std::printf("  %6d: %8.3f us", n, *t);
      if (before) std::printf(", growth %.2fx", *t / *before);
      std::printf("\n");
      before = t;
    }
    if (MemoryRatio > 0)
      std::printf("Memory per button held (%d buttons): %.0f B vs QUiLoader %.0f B, ratio %.2f\n",
                  kHeldButtons, MemoryOurs, MemoryTheirs, MemoryRatio);
  }

 private:
  void Rows(const char* kind, const std::string& ours, const std::string& base,
            const char* baseName) const {
    double first = 0;
    for (int n : kSizes) {
      const std::optional<double> t = Time(ours + std::to_string(n));
      const std::optional<double> b = Time(base + std::to_string(n));
      if (!t) continue;
      const double per = *t * 1000.0 / n;
      if (first == 0) first = per;
      std::printf("  %-8s %6d: %7.3f us", kind, n, per);
      if (b) std::printf(" vs %7.3f us (%s), ratio %.2f", *b * 1000.0 / n, baseName, *t / *b);
      std::printf(", flatness %.2f\n", per / first);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kHold = "--hold-buttons=";
  if (argc == 2 && std::strncmp(argv[1], kHold, std::strlen(kHold)) == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    StartUnits();
    const int result = HoldButtons(argv[1] + std::strlen(kHold));
    FinishUnits();
    return result;
  }
  RatioReporter reporter;
  return RunBenchmarks(argc, argv, reporter);
}

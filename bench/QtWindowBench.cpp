// The inspector on a plain Qt window against the same on our own components, side by side
// in one run: a window of 10,000 plain Qt widgets (labels) and a form of 10,000 of our
// labels, each listed and its middle label's rows filled by SetComponent.
//
// - QtWindow/first: the stand-ins made anew (the first look at a window), then listed;
// - QtWindow/again: the window listed again, its stand-ins kept;
// - OwnForm: SetComponent on our own form.
//
// Printed at the end, from the CPU time of this process (the machine may be shared): the
// ratios of the Qt cases to our own form (above 1: slower).

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/CloseStartupBox.h"
#include "bench/RatioReport.h"
#include "inspector/PEdit.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/QtObjectsQt.h"
#include "platform/StdCtrls.h"

namespace {

constexpr int kWidgets = 10000;

struct TQtWindow {
  QWidget Window;
  std::vector<QLabel*> Labels;
  TQtWindow() {
    for (int i = 0; i < kWidgets; ++i) {
      auto* label = new QLabel(QString::number(i), &Window);
      label->setGeometry((i % 100) * 10, (i / 100) * 10, 10, 10);
      Labels.push_back(label);
    }
  }
};

TFrmProperties* ShownInspector() {
  TFrmProperties* window = TCustomForm::Create<TFrmProperties>(nullptr);
  window->Show();
  return window;
}

void BM_QtWindowFirst(benchmark::State& state) {
  TQtWindow qt;
  TFrmProperties* window = ShownInspector();
  for (auto _ : state) {
    state.PauseTiming();
    window->SetComponent(nullptr);
    FreeQtStandIns();
    state.ResumeTiming();
    window->SetComponent(QtStandIn(qt.Labels[kWidgets / 2]));
    benchmark::DoNotOptimize(window->PropGrid->RowCount());
  }
  delete window;
  FreeQtStandIns();
}

void BM_QtWindowAgain(benchmark::State& state) {
  TQtWindow qt;
  TFrmProperties* window = ShownInspector();
  TComponent* shown = QtStandIn(qt.Labels[kWidgets / 2]);
  for (auto _ : state) {
    window->SetComponent(shown);
    benchmark::DoNotOptimize(window->PropGrid->RowCount());
  }
  delete window;
  FreeQtStandIns();
}

void BM_OwnForm(benchmark::State& state) {
  const std::unique_ptr<TForm> form(TCustomForm::Create<TForm>(nullptr));
  std::vector<TLabel*> labels;
  for (int i = 0; i < kWidgets; ++i) {
    auto* label = new TLabel(form.get());
    label->SetName("Label" + std::to_string(i + 1));
    label->SetBounds((i % 100) * 10, (i / 100) * 10, 10, 10);
    label->SetParent(form.get());
    labels.push_back(label);
  }
  TFrmProperties* window = ShownInspector();
  for (auto _ : state) {
    window->SetComponent(labels[kWidgets / 2]);
    benchmark::DoNotOptimize(window->PropGrid->RowCount());
  }
  delete window;
}

BENCHMARK(BM_QtWindowFirst)->Name("QtWindow/first")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtWindowAgain)->Name("QtWindow/again")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnForm)->Name("OwnForm")->Unit(benchmark::kMillisecond);

class RatioReporter : public TRatioReporter {
 public:
  void PrintRatios() const override {
    const std::optional<double> own = Time("OwnForm");
    if (!own) return;
    std::printf("\nA window of %d plain Qt widgets against a form of as many of our labels\n",
                kWidgets);
    std::printf("(SetComponent: the list and the rows; ratio above 1: slower):\n");
    for (const char* c : {"QtWindow/first", "QtWindow/again"})
      if (const std::optional<double> t = Time(c))
        std::printf("  %-15s %8.2f ms vs %8.2f ms, ratio %.2f\n", c, *t, *own, *t / *own);
  }
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return RunBenchmarks(argc, argv, reporter);
}

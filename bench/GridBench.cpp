// The string grid against Qt's QTableWidget in the same run:
//   - Fill: make a grid of 10,000 rows of two columns, write every cell, paint the part in
//     view into an image, and throw the grid away;
//   - Paint: paint the part in view of a grid of 100, 1,000, 10,000 and 100,000 rows,
//     scrolled to the middle.
// The texts are made beforehand, in each side's own string type, so that neither pays for
// converting them. Ratios are printed at the end: above 1 means the grid is slower than
// the baseline; the paint times of the grid are also compared with its own at 100 rows,
// which shows whether painting stays flat as the rows grow.
//
// Sections: fixtures | benchmarks | ratio report | main

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/CloseStartupBox.h"
#include "platform/Classes.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Grids.h"

namespace {

// ---- Fixtures ------------------------------------------------------------------------

constexpr int Width = 300;
constexpr int Height = 400;
constexpr int FillRows = 10000;

struct Texts {
  std::vector<String> Ours;
  std::vector<QString> Qt;
};

const Texts& TextsFor(int rows) {
  static std::map<int, Texts> made;
  Texts& t = made[rows];
  if (t.Ours.empty()) {
    for (int r = 0; r < rows; ++r) {
      t.Ours.push_back("Property" + std::to_string(r));
      t.Ours.push_back("Value of " + std::to_string(r));
    }
    for (const String& s : t.Ours) t.Qt.push_back(QString::fromStdString(s));
  }
  return t;
}

// A grid as the inspector has it: two columns, no fixed cells, lines, whole-row selection.
std::unique_ptr<TStringGrid> MakeGrid(int rows) {
  auto grid = std::make_unique<TStringGrid>(nullptr);
  grid->SetBorderStyle(bsNone);
  grid->SetColCount(2);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->SetDefaultRowHeight(19);
  grid->SetOptions({goVertLine, goHorzLine, goRowSelect});
  grid->SetScrollBars(ssVertical);
  grid->SetBounds(0, 0, Width, Height);
  grid->SetColWidths(0, 100);
  grid->SetColWidths(1, 180);
  grid->SetRowCount(rows);
  return grid;
}

void FillGrid(TStringGrid& grid, const Texts& texts, int rows) {
  for (int r = 0; r < rows; ++r) {
    grid.SetCells(0, r, texts.Ours[static_cast<size_t>(2 * r)]);
    grid.SetCells(1, r, texts.Ours[static_cast<size_t>(2 * r + 1)]);
  }
}

std::unique_ptr<QTableWidget> MakeTable(int rows) {
  auto table = std::make_unique<QTableWidget>();
  table->setColumnCount(2);
  table->setRowCount(rows);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setColumnWidth(0, 101);
  table->setColumnWidth(1, 181);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setFrameShape(QFrame::NoFrame);
  table->resize(Width, Height);
  return table;
}

void FillTable(QTableWidget& table, const Texts& texts, int rows) {
  for (int r = 0; r < rows; ++r) {
    table.setItem(r, 0, new QTableWidgetItem(texts.Qt[static_cast<size_t>(2 * r)]));
    table.setItem(r, 1, new QTableWidgetItem(texts.Qt[static_cast<size_t>(2 * r + 1)]));
  }
}

QImage& Canvas() {
  static QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  return image;
}

// ---- Benchmarks ----------------------------------------------------------------------

void BM_GridFill(benchmark::State& state) {
  const Texts& texts = TextsFor(FillRows);
  for (auto _ : state) {
    auto grid = MakeGrid(FillRows);
    FillGrid(*grid, texts, FillRows);
    WidgetOf(grid.get())->render(&Canvas());
    benchmark::DoNotOptimize(Canvas().constBits());
  }
  state.counters["rows"] = FillRows;
}

void BM_TableFill(benchmark::State& state) {
  const Texts& texts = TextsFor(FillRows);
  for (auto _ : state) {
    auto table = MakeTable(FillRows);
    FillTable(*table, texts, FillRows);
    table->render(&Canvas());
    benchmark::DoNotOptimize(Canvas().constBits());
  }
  state.counters["rows"] = FillRows;
}

void BM_GridPaint(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const Texts& texts = TextsFor(rows);
  auto grid = MakeGrid(rows);
  FillGrid(*grid, texts, rows);
  grid->SetRow(rows / 2);  // the middle, current, so that a highlighted row shows
  for (auto _ : state) {
    WidgetOf(grid.get())->render(&Canvas());
    benchmark::DoNotOptimize(Canvas().constBits());
  }
  state.counters["rows"] = 1;  // one paint per iteration
}

void BM_TablePaint(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const Texts& texts = TextsFor(rows);
  auto table = MakeTable(rows);
  FillTable(*table, texts, rows);
  table->selectRow(rows / 2);
  table->scrollToItem(table->item(rows / 2, 0), QAbstractItemView::PositionAtBottom);
  for (auto _ : state) {
    table->render(&Canvas());
    benchmark::DoNotOptimize(Canvas().constBits());
  }
  state.counters["rows"] = 1;
}

BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPaint)
    ->ArgName("rows")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablePaint)
    ->ArgName("rows")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// ---- Ratio report --------------------------------------------------------------------

// Keeps the CPU time of each run (the median when repeated; the machine may be shared, so
// wall time would count other processes), then prints grid / table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      Entry& e = Times_[run.run_name.str()];
      if (e.FromMedian && !median) continue;
      e.Time = run.GetAdjustedCPUTime();
      e.FromMedian = median;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    auto time = [&](const std::string& name) {
      const auto it = Times_.find(name);
      return it == Times_.end() ? 0.0 : it->second.Time;
    };
    std::printf("\nGrid against QTableWidget (CPU time; below 1 the grid is faster):\n");
    if (time("BM_GridFill") > 0 && time("BM_TableFill") > 0)
      std::printf("  fill 10,000 rows and paint: %.2f ms vs %.2f ms, ratio %.3f\n",
                  time("BM_GridFill"), time("BM_TableFill"),
                  time("BM_GridFill") / time("BM_TableFill"));
    const double first = time("BM_GridPaint/rows:100");
    for (const char* rows : {"100", "1000", "10000", "100000"}) {
      const double ours = time(std::string("BM_GridPaint/rows:") + rows);
      const double base = time(std::string("BM_TablePaint/rows:") + rows);
      if (ours <= 0 || base <= 0) continue;
      std::printf(
          "  paint with %6s rows: %.1f us vs %.1f us, ratio %.3f; grid against its own at 100 rows "
          "%.2f\n",
          rows, ours, base, ours / base, first > 0 ? ours / first : 0.0);
    }
  }

 private:
  struct Entry {
    double Time = 0;
    bool FromMedian = false;
  };
  std::map<std::string, Entry> Times_;
};

}  // namespace

// ---- Main ----------------------------------------------------------------------------

// Widgets need the application object; painting goes to images, so no display is used.
// Repetitions, interleaved, with their medians by default; command-line flags win.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  StartUnits();
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=5";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  FinishUnits();
  return 0;
}

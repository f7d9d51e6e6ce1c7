// The inspector window against the widgets it is built on, side by side in one run:
//
// - SetComponent on a form that owns 1,000, 10,000 and 100,000 components (the list, its
//   sorting, the free notifications, the snapshot and the grid fill), against adding as
//   many texts to a QComboBox and sorting them, plus putting the same rows into a
//   QTableWidget.
// - The time from the mouse release on a Value cell to the editor shown and filled: the
//   colour list and an enumeration of 100 names on a form of 1,000 components, and the
//   component reference list on forms of 1,000, 10,000 and 100,000.
//
// Printed at the end, from the CPU time of this process (the machine may be shared; the
// median of three repetitions): the ratios (ours / baseline), and how each case grows with
// the form against n log n. The targets: a ratio of at most 1 for SetComponent, under
// 16 ms for every case with 1,000 components and for SetComponent and the reference list
// with 10,000, and growth no faster than n log n. scripts/bench-instructions counts the
// same work in instructions, which a busy machine does not change.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableWidget>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/CloseStartupBox.h"
#include "bench/Instructions.h"
#include "bench/RatioReport.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"

// ---- The inspected classes -------------------------------------------------------------

// An enumeration of 100 names, ev00 .. ev99.
// clang-format off
enum TBenchValue : uint8_t {
    ev00, ev01, ev02, ev03, ev04, ev05, ev06, ev07, ev08, ev09, ev10, ev11, ev12, ev13,
    ev14, ev15, ev16, ev17, ev18, ev19, ev20, ev21, ev22, ev23, ev24, ev25, ev26, ev27,
    ev28, ev29, ev30, ev31, ev32, ev33, ev34, ev35, ev36, ev37, ev38, ev39, ev40, ev41,
    ev42, ev43, ev44, ev45, ev46, ev47, ev48, ev49, ev50, ev51, ev52, ev53, ev54, ev55,
    ev56, ev57, ev58, ev59, ev60, ev61, ev62, ev63, ev64, ev65, ev66, ev67, ev68, ev69,
    ev70, ev71, ev72, ev73, ev74, ev75, ev76, ev77, ev78, ev79, ev80, ev81, ev82, ev83,
    ev84, ev85, ev86, ev87, ev88, ev89, ev90, ev91, ev92, ev93, ev94, ev95, ev96, ev97,
    ev98, ev99
};
DECLARE_TYPEINFO(TBenchValue)
DEFINE_ENUM_TYPEINFO(TBenchValue, ev99,
    "ev00", "ev01", "ev02", "ev03", "ev04", "ev05", "ev06", "ev07", "ev08", "ev09", "ev10",
    "ev11", "ev12", "ev13", "ev14", "ev15", "ev16", "ev17", "ev18", "ev19", "ev20", "ev21",
    "ev22", "ev23", "ev24", "ev25", "ev26", "ev27", "ev28", "ev29", "ev30", "ev31", "ev32",
    "ev33", "ev34", "ev35", "ev36", "ev37", "ev38", "ev39", "ev40", "ev41", "ev42", "ev43",
    "ev44", "ev45", "ev46", "ev47", "ev48", "ev49", "ev50", "ev51", "ev52", "ev53", "ev54",
    "ev55", "ev56", "ev57", "ev58", "ev59", "ev60", "ev61", "ev62", "ev63", "ev64", "ev65",
    "ev66", "ev67", "ev68", "ev69", "ev70", "ev71", "ev72", "ev73", "ev74", "ev75", "ev76",
    "ev77", "ev78", "ev79", "ev80", "ev81", "ev82", "ev83", "ev84", "ev85", "ev86", "ev87",
    "ev88", "ev89", "ev90", "ev91", "ev92", "ev93", "ev94", "ev95", "ev96", "ev97", "ev98",
    "ev99")
// clang-format on

// The object whose rows the editor cases open.
class TBenchTarget : public TComponent {
  DECLARE_CLASS(TBenchTarget, TComponent)
 public:
  explicit TBenchTarget(TComponent* owner) : TComponent(owner) {}
  TColor Color = clRed;
  TBenchValue Value = ev50;
  TButton* Target = nullptr;
};

PUBLISH(TBenchTarget) {
  c.Property("Color", &TBenchTarget::Color);
  c.Property("Target", &TBenchTarget::Target);
  c.Property("Value", &TBenchTarget::Value);
}

namespace {

// ---- Fixtures ----------------------------------------------------------------------------

// A form that owns n buttons (not shown: only the component model matters here).
struct TBenchForm {
  explicit TBenchForm(int n) : Form(new TForm(nullptr)) {
    Form->SetName("BenchForm");
    for (int i = 0; i < n; ++i) {
      auto* b = new TButton(Form.get());
      // Names in scrambled order, so that sorting has work to do.
      b->SetName("Button" + std::to_string((i * 7919) % n));
    }
    Target = new TBenchTarget(Form.get());
    Target->SetName("Target1");
    // What the event loop would have delivered by now; Qt searches these events at every
    // widget deleted while they wait.
    QCoreApplication::sendPostedEvents();
  }
  std::unique_ptr<TForm> Form;
  TBenchTarget* Target;
};

std::vector<std::string> EntryTexts(TComponent* root) {
  std::vector<std::string> texts{root->Name() + ": " + root->ClassName()};
  for (int i = 0; i < root->ComponentCount(); ++i)
    texts.push_back(root->Components(i)->Name() + ": " + root->Components(i)->ClassName());
  return texts;
}

// ---- SetComponent ------------------------------------------------------------------------

void BM_SetComponent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TBenchForm host(n);
  TFrmProperties* window = TCustomForm::Create<TFrmProperties>(nullptr);
  window->Show();
  TComponent* shown = host.Form->Components(n / 2);
  // The first call links the window to every listed component; the others find them linked.
  window->SetComponent(shown);
  for (auto _ : state) {
    const TCounted counted;
    window->SetComponent(shown);
    benchmark::DoNotOptimize(window->PropGrid->RowCount());
  }
  state.counters["components"] = n;
  delete window;
}

// The same work done straight on Qt's widgets: the entries into a combo box, sorted, and
// the shown component's rows into a two-column table.
void BM_QtBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TBenchForm host(n);
  const std::vector<std::string> texts = EntryTexts(host.Form.get());
  TComponentProperties rows(host.Form->Components(n / 2));
  std::vector<std::pair<QString, QString>> cells;
  for (int i = 0; i < rows.PropCount; ++i)
    cells.emplace_back(
        QString::fromStdString(rows.PropList->Get(i)),
        QString::fromStdString(static_cast<TEProperty*>(rows.PropList->GetObject(i))->ValueText));
  QComboBox combo;
  QTableWidget table(0, 2);
  combo.show();
  table.show();
  for (auto _ : state) {
    const TCounted counted;
    combo.clear();
    for (const std::string& t : texts) combo.addItem(QString::fromStdString(t));
    combo.model()->sort(0);
    combo.setCurrentIndex(n / 2);
    table.setRowCount(static_cast<int>(cells.size()));
    for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
      table.setItem(r, 0, new QTableWidgetItem(cells[static_cast<size_t>(r)].first));
      table.setItem(r, 1, new QTableWidgetItem(cells[static_cast<size_t>(r)].second));
    }
    benchmark::DoNotOptimize(combo.count());
  }
  state.counters["components"] = n;
}

// A second of iterations at every size (a dozen at 100,000 rather than a handful), three
// times over: the report takes the median.
void FormSizes(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 100000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
  RepeatForSteadyTimes(b);
}

BENCHMARK(BM_SetComponent)->Name("SetComponent")->Apply(FormSizes);
BENCHMARK(BM_QtBaseline)->Name("QtBaseline")->Apply(FormSizes);

// ---- Placing an editor ---------------------------------------------------------------------

// A left button press or release on a widget, as the window system delivers it.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// From the release of a click on the Value cell of `row` to the editor shown and filled,
// on a form of state.range(0) components.
void PlaceEditor(benchmark::State& state, const char* row) {
  TBenchForm host(static_cast<int>(state.range(0)));
  TFrmProperties* window = TCustomForm::Create<TFrmProperties>(nullptr);
  window->Show();
  QApplication::setActiveWindow(WidgetOf(window));
  window->SetComponent(host.Target);
  int32_t r = -1;
  for (int32_t i = 0; i < window->PropGrid->RowCount(); ++i)
    if (window->PropGrid->Cells(0, i) == row) r = i;
  const TRect cell = window->PropGrid->CellRect(1, r);
  const QPoint at((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  QWidget* grid = WidgetOf(window->PropGrid);
  int entries = 0;
  // The first opening fills the editor's list; the ones measured open it again.
  SendMouse(grid, QEvent::MouseButtonPress, at);
  SendMouse(grid, QEvent::MouseButtonRelease, at);
  for (auto _ : state) {
    state.PauseTiming();
    window->PropGrid->SetFocus();  // the previous editor closes, unchanged
    SendMouse(grid, QEvent::MouseButtonPress, at);
    state.ResumeTiming();
    const TCounted counted;
    SendMouse(grid, QEvent::MouseButtonRelease, at);
    TWinControl* editor = window->ActiveEditor();
    if (!editor || !editor->Visible()) {
      state.SkipWithError("no editor was placed");
      break;
    }
    entries = static_cast<TCustomComboBox*>(editor)->Items()->Count();
  }
  state.counters["entries"] = entries;
  delete window;
}

BENCHMARK_CAPTURE(PlaceEditor, Colour, "Color")
    ->Name("PlaceEditor/colour")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceEditor, Enumeration, "Value")
    ->Name("PlaceEditor/enum100")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceEditor, Reference, "Target")
    ->Name("PlaceEditor/reference")
    ->Apply(FormSizes);

// ---- Ratio report ----------------------------------------------------------------------------

class RatioReporter : public TRatioReporter {
 public:
  void PrintRatios() const override {
    std::printf("\nSetComponent against the Qt baseline (ratio above 1: slower):\n");
    for (const char* n : {"1000", "10000", "100000"}) {
      const std::optional<double> ours = Time(std::string("SetComponent/") + n);
      const std::optional<double> base = Time(std::string("QtBaseline/") + n);
      if (!ours || !base) continue;
      std::printf("  %6s components: %.2f ms vs %.2f ms, ratio %.2f\n", n, *ours, *base,
                  *ours / *base);
    }
    std::printf("Editor placement, release to editor filled (target under 16 ms):\n");
    for (const char* c :
         {"colour/1000", "enum100/1000", "reference/1000", "reference/10000", "reference/100000"}) {
      if (const std::optional<double> t = Time(std::string("PlaceEditor/") + c))
        std::printf("  %-17s %.3f ms\n", c, *t);
    }
    std::printf(
        "Growth with the form, ten times the components (CPU time, median of the repetitions;"
        " linear is 10):\n");
    for (const char* what : {"SetComponent/", "PlaceEditor/reference/"})
      for (int n : {10000, 100000}) {
        const std::optional<double> big = Time(what + std::to_string(n));
        const std::optional<double> small = Time(what + std::to_string(n / 10));
        if (!big || !small) continue;
        const double growth = *big / *small, allowed = NLogNGrowth(n, n / 10);
        std::printf("  %-22s %6d / %5d: %5.2fx, n log n allows %5.2fx: %s\n", what, n, n / 10,
                    growth, allowed, growth <= allowed ? "within" : "OVER");
      }
  }

 private:
  static double NLogNGrowth(int big, int small) {
    return (big * std::log2(big)) / (small * std::log2(small));
  }
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return RunBenchmarks(argc, argv, reporter);
}

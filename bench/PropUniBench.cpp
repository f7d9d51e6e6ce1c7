// Building a property snapshot (TComponentProperties) of objects with 40 and 200 published
// properties of mixed kinds, against a baseline in the same run: reading as many
// properties of the same kinds through Qt's meta-object system (QMetaProperty::read, then
// QVariant::toString of each value) on equivalent QObjects. Our side includes the two
// registry lookups per row, also with 1,000 class editors registered. Ratios per row are
// printed at the end (above 1 means the snapshot is slower than the baseline).
//
// The QObjects are real moc-compiled classes: the build runs moc on this file (this target
// only) and the generated code is included at its end.
//
// Sections: our classes | Qt classes | benchmarks | ratio report | main | meta-object code

#include <benchmark/benchmark.h>

#include <QChar>
#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/PropUni.h"
#include "model/PropUniRegistry.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Published.h"

// ---- Our classes ---------------------------------------------------------------------

enum TBenchShade : uint8_t { bsRed, bsGreen, bsBlue, bsGrey };
DECLARE_TYPEINFO(TBenchShade)
DEFINE_ENUM_TYPEINFO(TBenchShade, bsGrey, "bsRed", "bsGreen", "bsBlue", "bsGrey")
enum TBenchLetter : uint8_t { blAlpha, blBeta, blGamma, blDelta };
DECLARE_TYPEINFO(TBenchLetter)
DEFINE_ENUM_TYPEINFO(TBenchLetter, blDelta, "blAlpha", "blBeta", "blGamma", "blDelta")
using TBenchLetters = TSet<TBenchLetter>;
DECLARE_TYPEINFO(TBenchLetters)
DEFINE_SET_TYPEINFO(TBenchLetters)

// One group: ten properties, one of each kind (integer, colour, cursor, char, Boolean,
// enumeration, set, float, string, component reference).
#define BENCH_FIELDS(n)                                                \
  int32_t Int##n = 100 + n;                                            \
  TColor Color##n = n % 2 ? clRed : static_cast<TColor>(0x123456 + n); \
  TCursor Cursor##n = crHourGlass;                                     \
  char Char##n = 'A' + n % 26;                                         \
  bool Flag##n = n % 2;                                                \
  TBenchShade Shade##n = bsBlue;                                       \
  TBenchLetters Letters##n{blAlpha, blGamma};                          \
  double Dbl##n = 1.25 * n + 0.1;                                      \
  String Caption##n = "Caption " #n;                                   \
  TComponent* Ref##n = nullptr;

#define BENCH_PUBLISH(C, n)                 \
  c.Property("Int" #n, &C::Int##n);         \
  c.Property("Color" #n, &C::Color##n);     \
  c.Property("Cursor" #n, &C::Cursor##n);   \
  c.Property("Char" #n, &C::Char##n);       \
  c.Property("Flag" #n, &C::Flag##n);       \
  c.Property("Shade" #n, &C::Shade##n);     \
  c.Property("Letters" #n, &C::Letters##n); \
  c.Property("Dbl" #n, &C::Dbl##n);         \
  c.Property("Caption" #n, &C::Caption##n); \
  c.Property("Ref" #n, &C::Ref##n);

#define BENCH_4(X) X(0) X(1) X(2) X(3)
// clang-format off
#define BENCH_20(X) \
  X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) \
  X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19)
// clang-format on

class TBench40 : public TComponent {
  DECLARE_CLASS(TBench40, TComponent)
 public:
  using TComponent::TComponent;
  BENCH_4(BENCH_FIELDS)
};
// TComponent adds Name and Tag: 42 rows.
PUBLISH(TBench40) {
#define X(n) BENCH_PUBLISH(TBench40, n)
  BENCH_4(X)
#undef X
}

class TBench200 : public TComponent {
  DECLARE_CLASS(TBench200, TComponent)
 public:
  using TComponent::TComponent;
  BENCH_20(BENCH_FIELDS)
};
PUBLISH(TBench200) {
#define X(n) BENCH_PUBLISH(TBench200, n)
  BENCH_20(X)
#undef X
}

// ---- Qt classes ----------------------------------------------------------------------

// The same ten kinds: int, QColor, a cursor enumeration, QChar, bool, an enumeration, a
// flag set, double, QString and an object pointer; plus objectName, as Name. Read-only, as
// only reading is measured.
class QBenchKinds : public QObject {
  Q_OBJECT
 public:
  enum Shade { bsRed, bsGreen, bsBlue, bsGrey };
  Q_ENUM(Shade)
  enum Letter { blAlpha = 1, blBeta = 2, blGamma = 4, blDelta = 8 };
  Q_DECLARE_FLAGS(Letters, Letter)
  Q_FLAG(Letters)
};
Q_DECLARE_OPERATORS_FOR_FLAGS(QBenchKinds::Letters)

#define QBENCH_GROUP(n)                                           \
  Q_PROPERTY(int Int##n READ get_int##n)                          \
  Q_PROPERTY(QColor Color##n READ get_color##n)                   \
  Q_PROPERTY(Qt::CursorShape Cursor##n READ get_cursor##n)        \
  Q_PROPERTY(QChar Char##n READ get_char##n)                      \
  Q_PROPERTY(bool Flag##n READ get_flag##n)                       \
  Q_PROPERTY(QBenchKinds::Shade Shade##n READ get_shade##n)       \
  Q_PROPERTY(QBenchKinds::Letters Letters##n READ get_letters##n) \
  Q_PROPERTY(double Dbl##n READ get_dbl##n)                       \
  Q_PROPERTY(QString Caption##n READ get_caption##n)              \
  Q_PROPERTY(QObject* Ref##n READ get_ref##n)

#define QBENCH_GETTERS(n)                                                                          \
  int get_int##n() const { return 100 + n; }                                                       \
  QColor get_color##n() const { return n % 2 ? QColor(255, 0, 0) : QColor(0x56 + n, 0x34, 0x12); } \
  Qt::CursorShape get_cursor##n() const { return Qt::WaitCursor; }                                 \
  QChar get_char##n() const { return QChar('A' + n % 26); }                                        \
  bool get_flag##n() const { return n % 2; }                                                       \
  QBenchKinds::Shade get_shade##n() const { return QBenchKinds::bsBlue; }                          \
  QBenchKinds::Letters get_letters##n() const {                                                    \
    return QBenchKinds::blAlpha | QBenchKinds::blGamma;                                            \
  }                                                                                                \
  double get_dbl##n() const { return 1.25 * n + 0.1; }                                             \
  QString get_caption##n() const { return caption##n##_; }                                         \
  QObject* get_ref##n() const { return nullptr; }                                                  \
  QString caption##n##_ = QStringLiteral("Caption " #n);

// clang-format off
class QBench40 : public QObject {
  Q_OBJECT
  QBENCH_GROUP(0) QBENCH_GROUP(1) QBENCH_GROUP(2) QBENCH_GROUP(3)

 public:
  QBENCH_GETTERS(0) QBENCH_GETTERS(1) QBENCH_GETTERS(2) QBENCH_GETTERS(3)
};

class QBench200 : public QObject {
  Q_OBJECT
  QBENCH_GROUP(0) QBENCH_GROUP(1) QBENCH_GROUP(2) QBENCH_GROUP(3) QBENCH_GROUP(4)
  QBENCH_GROUP(5) QBENCH_GROUP(6) QBENCH_GROUP(7) QBENCH_GROUP(8) QBENCH_GROUP(9)
  QBENCH_GROUP(10) QBENCH_GROUP(11) QBENCH_GROUP(12) QBENCH_GROUP(13) QBENCH_GROUP(14)
  QBENCH_GROUP(15) QBENCH_GROUP(16) QBENCH_GROUP(17) QBENCH_GROUP(18) QBENCH_GROUP(19)

 public:
  QBENCH_GETTERS(0) QBENCH_GETTERS(1) QBENCH_GETTERS(2) QBENCH_GETTERS(3) QBENCH_GETTERS(4)
  QBENCH_GETTERS(5) QBENCH_GETTERS(6) QBENCH_GETTERS(7) QBENCH_GETTERS(8) QBENCH_GETTERS(9)
  QBENCH_GETTERS(10) QBENCH_GETTERS(11) QBENCH_GETTERS(12) QBENCH_GETTERS(13) QBENCH_GETTERS(14)
  QBENCH_GETTERS(15) QBENCH_GETTERS(16) QBENCH_GETTERS(17) QBENCH_GETTERS(18) QBENCH_GETTERS(19)
};
// clang-format on

// ---- Benchmarks ----------------------------------------------------------------------

namespace {

void NoEditor(TObject*, PPropInfo) {}

template <class C>
int RowsOf() {
  return GetPropList(C::StaticClass()->ClassInfo(), tkProperties, nullptr);
}

// editors: how many class editors to register (names that match none of the rows, as
// most registrations of a large host would not).
template <class C>
void BM_Snapshot(benchmark::State& state) {
  TRegistriesAside aside;  // as the unit starts: "ModalResult" only, then the editors
  StartPropUni();
  for (int i = 0; i < state.range(0); ++i)
    RegisterClassEditor("TBenchEditor" + IntToStr(i), NoEditor);
  C obj(nullptr);
  const int rows = RowsOf<C>();
  for (auto _ : state) {
    TComponentProperties snap(&obj);
    benchmark::DoNotOptimize(snap.PropList);
  }
  state.counters["rows"] = rows;
  state.SetItemsProcessed(state.iterations() * rows);
}

// Reads every property the object's own class declares plus objectName, as many rows as
// the snapshot has less Tag.
template <class Q>
void BM_QtMetaRead(benchmark::State& state) {
  Q obj;
  obj.setObjectName(QStringLiteral("Bench1"));
  const QMetaObject* mo = obj.metaObject();
  const int count = mo->propertyCount();  // objectName and the class's own
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const QMetaProperty prop = mo->property(i);
      const QString text = prop.read(&obj).toString();
      benchmark::DoNotOptimize(text.constData());
    }
  }
  state.counters["rows"] = count;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_Snapshot<TBench40>)->Name("Snapshot/40")->ArgName("editors")->Arg(0)->Arg(1000);
BENCHMARK(BM_Snapshot<TBench200>)->Name("Snapshot/200")->ArgName("editors")->Arg(0)->Arg(1000);
BENCHMARK(BM_QtMetaRead<QBench40>)->Name("QtMetaRead/40");
BENCHMARK(BM_QtMetaRead<QBench200>)->Name("QtMetaRead/200");

// ---- Ratio report --------------------------------------------------------------------

// Collects CPU time per row of every run (the machine may be shared: wall time would count
// other processes), then prints snapshot / baseline per size.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const auto rows = run.counters.find("rows");
      if (rows == run.counters.end() || rows->second.value <= 0) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      Entry& e = PerRow_[run.run_name.str()];
      if (e.FromMedian && !median) continue;  // the median of repetitions wins
      e.Ns = run.GetAdjustedCPUTime() / rows->second.value;
      e.FromMedian = median;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nCPU time per row, snapshot against the Qt meta-object baseline:\n");
    for (const char* size : {"40", "200"}) {
      const auto base = PerRow_.find(std::string("QtMetaRead/") + size);
      for (const char* editors : {"0", "1000"}) {
        const auto ours = PerRow_.find(std::string("Snapshot/") + size + "/editors:" + editors);
        if (ours == PerRow_.end()) continue;
        if (base == PerRow_.end()) {
          std::printf("  %3s properties, %4s editors: %.1f ns/row (no Qt baseline in this run)\n",
                      size, editors, ours->second.Ns);
          continue;
        }
        std::printf("  %3s properties, %4s editors: %.1f ns/row vs %.1f ns/row, ratio %.2f\n", size,
                    editors, ours->second.Ns, base->second.Ns, ours->second.Ns / base->second.Ns);
      }
    }
  }

 private:
  struct Entry {
    double Ns = 0;
    bool FromMedian = false;
  };
  std::map<std::string, Entry> PerRow_;
};

}  // namespace

// ---- Main ----------------------------------------------------------------------------

// Repetitions, interleaved in random order, and their medians by default, so that a
// neighbour's load hits both sides alike; flags given on the command line come later and win.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=7";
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
  return 0;
}

// ---- Meta-object code ----------------------------------------------------------------

// Generated by moc in the build for the Qt classes above.
#include "PropUniBench.moc"

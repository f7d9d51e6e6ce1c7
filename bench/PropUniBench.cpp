// Building a property snapshot (TComponentProperties) of objects with 40 and 200 published
// properties of mixed kinds, against a baseline in the same run: reading as many
// properties of the same kinds through Qt's meta-object system (QMetaProperty::read, then
// QVariant::toString of each value) on equivalent QObjects. Our side includes the two
// registry lookups per row, also with 1,000 class editors registered. Ratios per row are
// printed at the end (above 1 means the snapshot is slower than the baseline).
//
// The QObjects are real moc-compiled classes. The build runs no moc, so the output of moc
// for the classes below is kept at the end of this file; it matches Qt 6.4 (the version
// the install script brings). To regenerate it after changing the classes: delete that
// section, run `/usr/lib/qt6/libexec/moc -I/usr/include/x86_64-linux-gnu/qt6
// -I/usr/include/x86_64-linux-gnu/qt6/QtCore bench/PropUniBench.cpp` and append what it
// prints. With another Qt version the baseline is left out and the run says so.
//
// Sections: our classes | Qt classes | benchmarks | ratio report | main | moc output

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

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define PROPUNI_QT_BASELINE 1
#else
#define PROPUNI_QT_BASELINE 0
#endif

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

#if PROPUNI_QT_BASELINE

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

class QBench40 : public QObject {
  Q_OBJECT
  QBENCH_GROUP(0)
  QBENCH_GROUP(1)
  QBENCH_GROUP(2) QBENCH_GROUP(3)

      public : QBENCH_GETTERS(0) QBENCH_GETTERS(1) QBENCH_GETTERS(2) QBENCH_GETTERS(3)
};

class QBench200 : public QObject {
  Q_OBJECT
  QBENCH_GROUP(0)
  QBENCH_GROUP(1)
  QBENCH_GROUP(2) QBENCH_GROUP(3) QBENCH_GROUP(4) QBENCH_GROUP(5) QBENCH_GROUP(6) QBENCH_GROUP(7)
      QBENCH_GROUP(8) QBENCH_GROUP(9) QBENCH_GROUP(10) QBENCH_GROUP(11) QBENCH_GROUP(12)
          QBENCH_GROUP(13) QBENCH_GROUP(14) QBENCH_GROUP(15) QBENCH_GROUP(16) QBENCH_GROUP(17)
              QBENCH_GROUP(18) QBENCH_GROUP(19)

                  public
      : QBENCH_GETTERS(0) QBENCH_GETTERS(1) QBENCH_GETTERS(2) QBENCH_GETTERS(3) QBENCH_GETTERS(4)
            QBENCH_GETTERS(5) QBENCH_GETTERS(6) QBENCH_GETTERS(7) QBENCH_GETTERS(8)
                QBENCH_GETTERS(9) QBENCH_GETTERS(10) QBENCH_GETTERS(11) QBENCH_GETTERS(12)
                    QBENCH_GETTERS(13) QBENCH_GETTERS(14) QBENCH_GETTERS(15) QBENCH_GETTERS(16)
                        QBENCH_GETTERS(17) QBENCH_GETTERS(18) QBENCH_GETTERS(19)
};

#endif  // PROPUNI_QT_BASELINE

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

#if PROPUNI_QT_BASELINE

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

#endif

BENCHMARK(BM_Snapshot<TBench40>)->Name("Snapshot/40")->ArgName("editors")->Arg(0)->Arg(1000);
BENCHMARK(BM_Snapshot<TBench200>)->Name("Snapshot/200")->ArgName("editors")->Arg(0)->Arg(1000);
#if PROPUNI_QT_BASELINE
BENCHMARK(BM_QtMetaRead<QBench40>)->Name("QtMetaRead/40");
BENCHMARK(BM_QtMetaRead<QBench200>)->Name("QtMetaRead/200");
#endif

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
          std::printf("  %3s properties, %4s editors: %.1f ns/row (no Qt baseline in this build)\n",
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
  if (!PROPUNI_QT_BASELINE)
    std::printf("The Qt baseline needs moc output for this Qt version (see the file's head).\n");
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

// ---- moc output ----------------------------------------------------------------------
// clang-format off
#if PROPUNI_QT_BASELINE
/****************************************************************************
** Meta object code from reading C++ file 'PropUniBench.cpp'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'PropUniBench.cpp' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_QBenchKinds_t {
    uint offsetsAndSizes[24];
    char stringdata0[12];
    char stringdata1[6];
    char stringdata2[6];
    char stringdata3[8];
    char stringdata4[7];
    char stringdata5[7];
    char stringdata6[8];
    char stringdata7[7];
    char stringdata8[8];
    char stringdata9[7];
    char stringdata10[8];
    char stringdata11[8];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_QBenchKinds_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_QBenchKinds_t qt_meta_stringdata_QBenchKinds = {
    {
        QT_MOC_LITERAL(0, 11),  // "QBenchKinds"
        QT_MOC_LITERAL(12, 5),  // "Shade"
        QT_MOC_LITERAL(18, 5),  // "bsRed"
        QT_MOC_LITERAL(24, 7),  // "bsGreen"
        QT_MOC_LITERAL(32, 6),  // "bsBlue"
        QT_MOC_LITERAL(39, 6),  // "bsGrey"
        QT_MOC_LITERAL(46, 7),  // "Letters"
        QT_MOC_LITERAL(54, 6),  // "Letter"
        QT_MOC_LITERAL(61, 7),  // "blAlpha"
        QT_MOC_LITERAL(69, 6),  // "blBeta"
        QT_MOC_LITERAL(76, 7),  // "blGamma"
        QT_MOC_LITERAL(84, 7)   // "blDelta"
    },
    "QBenchKinds",
    "Shade",
    "bsRed",
    "bsGreen",
    "bsBlue",
    "bsGrey",
    "Letters",
    "Letter",
    "blAlpha",
    "blBeta",
    "blGamma",
    "blDelta"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_QBenchKinds[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       2,   14, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // enums: name, alias, flags, count, data
       1,    1, 0x0,    4,   24,
       6,    7, 0x1,    4,   32,

 // enum data: key, value
       2, uint(QBenchKinds::bsRed),
       3, uint(QBenchKinds::bsGreen),
       4, uint(QBenchKinds::bsBlue),
       5, uint(QBenchKinds::bsGrey),
       8, uint(QBenchKinds::blAlpha),
       9, uint(QBenchKinds::blBeta),
      10, uint(QBenchKinds::blGamma),
      11, uint(QBenchKinds::blDelta),

       0        // eod
};

Q_CONSTINIT const QMetaObject QBenchKinds::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_QBenchKinds.offsetsAndSizes,
    qt_meta_data_QBenchKinds,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_QBenchKinds_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<QBenchKinds, std::true_type>
    >,
    nullptr
} };

void QBenchKinds::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *QBenchKinds::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *QBenchKinds::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_QBenchKinds.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int QBenchKinds::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    return _id;
}
namespace {
struct qt_meta_stringdata_QBench40_t {
    uint offsetsAndSizes[88];
    char stringdata0[9];
    char stringdata1[5];
    char stringdata2[7];
    char stringdata3[8];
    char stringdata4[16];
    char stringdata5[6];
    char stringdata6[6];
    char stringdata7[7];
    char stringdata8[19];
    char stringdata9[9];
    char stringdata10[21];
    char stringdata11[5];
    char stringdata12[9];
    char stringdata13[5];
    char stringdata14[5];
    char stringdata15[7];
    char stringdata16[8];
    char stringdata17[6];
    char stringdata18[6];
    char stringdata19[7];
    char stringdata20[9];
    char stringdata21[5];
    char stringdata22[9];
    char stringdata23[5];
    char stringdata24[5];
    char stringdata25[7];
    char stringdata26[8];
    char stringdata27[6];
    char stringdata28[6];
    char stringdata29[7];
    char stringdata30[9];
    char stringdata31[5];
    char stringdata32[9];
    char stringdata33[5];
    char stringdata34[5];
    char stringdata35[7];
    char stringdata36[8];
    char stringdata37[6];
    char stringdata38[6];
    char stringdata39[7];
    char stringdata40[9];
    char stringdata41[5];
    char stringdata42[9];
    char stringdata43[5];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_QBench40_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_QBench40_t qt_meta_stringdata_QBench40 = {
    {
        QT_MOC_LITERAL(0, 8),  // "QBench40"
        QT_MOC_LITERAL(9, 4),  // "Int0"
        QT_MOC_LITERAL(14, 6),  // "Color0"
        QT_MOC_LITERAL(21, 7),  // "Cursor0"
        QT_MOC_LITERAL(29, 15),  // "Qt::CursorShape"
        QT_MOC_LITERAL(45, 5),  // "Char0"
        QT_MOC_LITERAL(51, 5),  // "Flag0"
        QT_MOC_LITERAL(57, 6),  // "Shade0"
        QT_MOC_LITERAL(64, 18),  // "QBenchKinds::Shade"
        QT_MOC_LITERAL(83, 8),  // "Letters0"
        QT_MOC_LITERAL(92, 20),  // "QBenchKinds::Letters"
        QT_MOC_LITERAL(113, 4),  // "Dbl0"
        QT_MOC_LITERAL(118, 8),  // "Caption0"
        QT_MOC_LITERAL(127, 4),  // "Ref0"
        QT_MOC_LITERAL(132, 4),  // "Int1"
        QT_MOC_LITERAL(137, 6),  // "Color1"
        QT_MOC_LITERAL(144, 7),  // "Cursor1"
        QT_MOC_LITERAL(152, 5),  // "Char1"
        QT_MOC_LITERAL(158, 5),  // "Flag1"
        QT_MOC_LITERAL(164, 6),  // "Shade1"
        QT_MOC_LITERAL(171, 8),  // "Letters1"
        QT_MOC_LITERAL(180, 4),  // "Dbl1"
        QT_MOC_LITERAL(185, 8),  // "Caption1"
        QT_MOC_LITERAL(194, 4),  // "Ref1"
        QT_MOC_LITERAL(199, 4),  // "Int2"
        QT_MOC_LITERAL(204, 6),  // "Color2"
        QT_MOC_LITERAL(211, 7),  // "Cursor2"
        QT_MOC_LITERAL(219, 5),  // "Char2"
        QT_MOC_LITERAL(225, 5),  // "Flag2"
        QT_MOC_LITERAL(231, 6),  // "Shade2"
        QT_MOC_LITERAL(238, 8),  // "Letters2"
        QT_MOC_LITERAL(247, 4),  // "Dbl2"
        QT_MOC_LITERAL(252, 8),  // "Caption2"
        QT_MOC_LITERAL(261, 4),  // "Ref2"
        QT_MOC_LITERAL(266, 4),  // "Int3"
        QT_MOC_LITERAL(271, 6),  // "Color3"
        QT_MOC_LITERAL(278, 7),  // "Cursor3"
        QT_MOC_LITERAL(286, 5),  // "Char3"
        QT_MOC_LITERAL(292, 5),  // "Flag3"
        QT_MOC_LITERAL(298, 6),  // "Shade3"
        QT_MOC_LITERAL(305, 8),  // "Letters3"
        QT_MOC_LITERAL(314, 4),  // "Dbl3"
        QT_MOC_LITERAL(319, 8),  // "Caption3"
        QT_MOC_LITERAL(328, 4)   // "Ref3"
    },
    "QBench40",
    "Int0",
    "Color0",
    "Cursor0",
    "Qt::CursorShape",
    "Char0",
    "Flag0",
    "Shade0",
    "QBenchKinds::Shade",
    "Letters0",
    "QBenchKinds::Letters",
    "Dbl0",
    "Caption0",
    "Ref0",
    "Int1",
    "Color1",
    "Cursor1",
    "Char1",
    "Flag1",
    "Shade1",
    "Letters1",
    "Dbl1",
    "Caption1",
    "Ref1",
    "Int2",
    "Color2",
    "Cursor2",
    "Char2",
    "Flag2",
    "Shade2",
    "Letters2",
    "Dbl2",
    "Caption2",
    "Ref2",
    "Int3",
    "Color3",
    "Cursor3",
    "Char3",
    "Flag3",
    "Shade3",
    "Letters3",
    "Dbl3",
    "Caption3",
    "Ref3"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_QBench40[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
      40,   14, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // properties: name, type, flags
       1, QMetaType::Int, 0x00015001, uint(-1), 0,
       2, QMetaType::QColor, 0x00015001, uint(-1), 0,
       3, 0x80000000 | 4, 0x00015009, uint(-1), 0,
       5, QMetaType::QChar, 0x00015001, uint(-1), 0,
       6, QMetaType::Bool, 0x00015001, uint(-1), 0,
       7, 0x80000000 | 8, 0x00015009, uint(-1), 0,
       9, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      11, QMetaType::Double, 0x00015001, uint(-1), 0,
      12, QMetaType::QString, 0x00015001, uint(-1), 0,
      13, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      14, QMetaType::Int, 0x00015001, uint(-1), 0,
      15, QMetaType::QColor, 0x00015001, uint(-1), 0,
      16, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      17, QMetaType::QChar, 0x00015001, uint(-1), 0,
      18, QMetaType::Bool, 0x00015001, uint(-1), 0,
      19, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      20, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      21, QMetaType::Double, 0x00015001, uint(-1), 0,
      22, QMetaType::QString, 0x00015001, uint(-1), 0,
      23, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      24, QMetaType::Int, 0x00015001, uint(-1), 0,
      25, QMetaType::QColor, 0x00015001, uint(-1), 0,
      26, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      27, QMetaType::QChar, 0x00015001, uint(-1), 0,
      28, QMetaType::Bool, 0x00015001, uint(-1), 0,
      29, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      30, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      31, QMetaType::Double, 0x00015001, uint(-1), 0,
      32, QMetaType::QString, 0x00015001, uint(-1), 0,
      33, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      34, QMetaType::Int, 0x00015001, uint(-1), 0,
      35, QMetaType::QColor, 0x00015001, uint(-1), 0,
      36, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      37, QMetaType::QChar, 0x00015001, uint(-1), 0,
      38, QMetaType::Bool, 0x00015001, uint(-1), 0,
      39, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      40, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      41, QMetaType::Double, 0x00015001, uint(-1), 0,
      42, QMetaType::QString, 0x00015001, uint(-1), 0,
      43, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,

       0        // eod
};

Q_CONSTINIT static const QMetaObject::SuperData qt_meta_extradata_QBench40[] = {
    QMetaObject::SuperData::link<QBenchKinds::staticMetaObject>(),
    nullptr
};

Q_CONSTINIT const QMetaObject QBench40::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_QBench40.offsetsAndSizes,
    qt_meta_data_QBench40,
    qt_static_metacall,
    qt_meta_extradata_QBench40,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_QBench40_t,
        // property 'Int0'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color0'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor0'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char0'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag0'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade0'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters0'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl0'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption0'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref0'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int1'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color1'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor1'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char1'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag1'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade1'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters1'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl1'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption1'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref1'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int2'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color2'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor2'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char2'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag2'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade2'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters2'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl2'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption2'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref2'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int3'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color3'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor3'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char3'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag3'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade3'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters3'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl3'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption3'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref3'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<QBench40, std::true_type>
    >,
    nullptr
} };

void QBench40::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<QBench40 *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< int*>(_v) = _t->get_int0(); break;
        case 1: *reinterpret_cast< QColor*>(_v) = _t->get_color0(); break;
        case 2: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor0(); break;
        case 3: *reinterpret_cast< QChar*>(_v) = _t->get_char0(); break;
        case 4: *reinterpret_cast< bool*>(_v) = _t->get_flag0(); break;
        case 5: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade0(); break;
        case 6: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters0(); break;
        case 7: *reinterpret_cast< double*>(_v) = _t->get_dbl0(); break;
        case 8: *reinterpret_cast< QString*>(_v) = _t->get_caption0(); break;
        case 9: *reinterpret_cast< QObject**>(_v) = _t->get_ref0(); break;
        case 10: *reinterpret_cast< int*>(_v) = _t->get_int1(); break;
        case 11: *reinterpret_cast< QColor*>(_v) = _t->get_color1(); break;
        case 12: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor1(); break;
        case 13: *reinterpret_cast< QChar*>(_v) = _t->get_char1(); break;
        case 14: *reinterpret_cast< bool*>(_v) = _t->get_flag1(); break;
        case 15: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade1(); break;
        case 16: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters1(); break;
        case 17: *reinterpret_cast< double*>(_v) = _t->get_dbl1(); break;
        case 18: *reinterpret_cast< QString*>(_v) = _t->get_caption1(); break;
        case 19: *reinterpret_cast< QObject**>(_v) = _t->get_ref1(); break;
        case 20: *reinterpret_cast< int*>(_v) = _t->get_int2(); break;
        case 21: *reinterpret_cast< QColor*>(_v) = _t->get_color2(); break;
        case 22: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor2(); break;
        case 23: *reinterpret_cast< QChar*>(_v) = _t->get_char2(); break;
        case 24: *reinterpret_cast< bool*>(_v) = _t->get_flag2(); break;
        case 25: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade2(); break;
        case 26: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters2(); break;
        case 27: *reinterpret_cast< double*>(_v) = _t->get_dbl2(); break;
        case 28: *reinterpret_cast< QString*>(_v) = _t->get_caption2(); break;
        case 29: *reinterpret_cast< QObject**>(_v) = _t->get_ref2(); break;
        case 30: *reinterpret_cast< int*>(_v) = _t->get_int3(); break;
        case 31: *reinterpret_cast< QColor*>(_v) = _t->get_color3(); break;
        case 32: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor3(); break;
        case 33: *reinterpret_cast< QChar*>(_v) = _t->get_char3(); break;
        case 34: *reinterpret_cast< bool*>(_v) = _t->get_flag3(); break;
        case 35: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade3(); break;
        case 36: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters3(); break;
        case 37: *reinterpret_cast< double*>(_v) = _t->get_dbl3(); break;
        case 38: *reinterpret_cast< QString*>(_v) = _t->get_caption3(); break;
        case 39: *reinterpret_cast< QObject**>(_v) = _t->get_ref3(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *QBench40::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *QBench40::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_QBench40.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int QBench40::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 40;
    }
    return _id;
}
namespace {
struct qt_meta_stringdata_QBench200_t {
    uint offsetsAndSizes[408];
    char stringdata0[10];
    char stringdata1[5];
    char stringdata2[7];
    char stringdata3[8];
    char stringdata4[16];
    char stringdata5[6];
    char stringdata6[6];
    char stringdata7[7];
    char stringdata8[19];
    char stringdata9[9];
    char stringdata10[21];
    char stringdata11[5];
    char stringdata12[9];
    char stringdata13[5];
    char stringdata14[5];
    char stringdata15[7];
    char stringdata16[8];
    char stringdata17[6];
    char stringdata18[6];
    char stringdata19[7];
    char stringdata20[9];
    char stringdata21[5];
    char stringdata22[9];
    char stringdata23[5];
    char stringdata24[5];
    char stringdata25[7];
    char stringdata26[8];
    char stringdata27[6];
    char stringdata28[6];
    char stringdata29[7];
    char stringdata30[9];
    char stringdata31[5];
    char stringdata32[9];
    char stringdata33[5];
    char stringdata34[5];
    char stringdata35[7];
    char stringdata36[8];
    char stringdata37[6];
    char stringdata38[6];
    char stringdata39[7];
    char stringdata40[9];
    char stringdata41[5];
    char stringdata42[9];
    char stringdata43[5];
    char stringdata44[5];
    char stringdata45[7];
    char stringdata46[8];
    char stringdata47[6];
    char stringdata48[6];
    char stringdata49[7];
    char stringdata50[9];
    char stringdata51[5];
    char stringdata52[9];
    char stringdata53[5];
    char stringdata54[5];
    char stringdata55[7];
    char stringdata56[8];
    char stringdata57[6];
    char stringdata58[6];
    char stringdata59[7];
    char stringdata60[9];
    char stringdata61[5];
    char stringdata62[9];
    char stringdata63[5];
    char stringdata64[5];
    char stringdata65[7];
    char stringdata66[8];
    char stringdata67[6];
    char stringdata68[6];
    char stringdata69[7];
    char stringdata70[9];
    char stringdata71[5];
    char stringdata72[9];
    char stringdata73[5];
    char stringdata74[5];
    char stringdata75[7];
    char stringdata76[8];
    char stringdata77[6];
    char stringdata78[6];
    char stringdata79[7];
    char stringdata80[9];
    char stringdata81[5];
    char stringdata82[9];
    char stringdata83[5];
    char stringdata84[5];
    char stringdata85[7];
    char stringdata86[8];
    char stringdata87[6];
    char stringdata88[6];
    char stringdata89[7];
    char stringdata90[9];
    char stringdata91[5];
    char stringdata92[9];
    char stringdata93[5];
    char stringdata94[5];
    char stringdata95[7];
    char stringdata96[8];
    char stringdata97[6];
    char stringdata98[6];
    char stringdata99[7];
    char stringdata100[9];
    char stringdata101[5];
    char stringdata102[9];
    char stringdata103[5];
    char stringdata104[6];
    char stringdata105[8];
    char stringdata106[9];
    char stringdata107[7];
    char stringdata108[7];
    char stringdata109[8];
    char stringdata110[10];
    char stringdata111[6];
    char stringdata112[10];
    char stringdata113[6];
    char stringdata114[6];
    char stringdata115[8];
    char stringdata116[9];
    char stringdata117[7];
    char stringdata118[7];
    char stringdata119[8];
    char stringdata120[10];
    char stringdata121[6];
    char stringdata122[10];
    char stringdata123[6];
    char stringdata124[6];
    char stringdata125[8];
    char stringdata126[9];
    char stringdata127[7];
    char stringdata128[7];
    char stringdata129[8];
    char stringdata130[10];
    char stringdata131[6];
    char stringdata132[10];
    char stringdata133[6];
    char stringdata134[6];
    char stringdata135[8];
    char stringdata136[9];
    char stringdata137[7];
    char stringdata138[7];
    char stringdata139[8];
    char stringdata140[10];
    char stringdata141[6];
    char stringdata142[10];
    char stringdata143[6];
    char stringdata144[6];
    char stringdata145[8];
    char stringdata146[9];
    char stringdata147[7];
    char stringdata148[7];
    char stringdata149[8];
    char stringdata150[10];
    char stringdata151[6];
    char stringdata152[10];
    char stringdata153[6];
    char stringdata154[6];
    char stringdata155[8];
    char stringdata156[9];
    char stringdata157[7];
    char stringdata158[7];
    char stringdata159[8];
    char stringdata160[10];
    char stringdata161[6];
    char stringdata162[10];
    char stringdata163[6];
    char stringdata164[6];
    char stringdata165[8];
    char stringdata166[9];
    char stringdata167[7];
    char stringdata168[7];
    char stringdata169[8];
    char stringdata170[10];
    char stringdata171[6];
    char stringdata172[10];
    char stringdata173[6];
    char stringdata174[6];
    char stringdata175[8];
    char stringdata176[9];
    char stringdata177[7];
    char stringdata178[7];
    char stringdata179[8];
    char stringdata180[10];
    char stringdata181[6];
    char stringdata182[10];
    char stringdata183[6];
    char stringdata184[6];
    char stringdata185[8];
    char stringdata186[9];
    char stringdata187[7];
    char stringdata188[7];
    char stringdata189[8];
    char stringdata190[10];
    char stringdata191[6];
    char stringdata192[10];
    char stringdata193[6];
    char stringdata194[6];
    char stringdata195[8];
    char stringdata196[9];
    char stringdata197[7];
    char stringdata198[7];
    char stringdata199[8];
    char stringdata200[10];
    char stringdata201[6];
    char stringdata202[10];
    char stringdata203[6];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_QBench200_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_QBench200_t qt_meta_stringdata_QBench200 = {
    {
        QT_MOC_LITERAL(0, 9),  // "QBench200"
        QT_MOC_LITERAL(10, 4),  // "Int0"
        QT_MOC_LITERAL(15, 6),  // "Color0"
        QT_MOC_LITERAL(22, 7),  // "Cursor0"
        QT_MOC_LITERAL(30, 15),  // "Qt::CursorShape"
        QT_MOC_LITERAL(46, 5),  // "Char0"
        QT_MOC_LITERAL(52, 5),  // "Flag0"
        QT_MOC_LITERAL(58, 6),  // "Shade0"
        QT_MOC_LITERAL(65, 18),  // "QBenchKinds::Shade"
        QT_MOC_LITERAL(84, 8),  // "Letters0"
        QT_MOC_LITERAL(93, 20),  // "QBenchKinds::Letters"
        QT_MOC_LITERAL(114, 4),  // "Dbl0"
        QT_MOC_LITERAL(119, 8),  // "Caption0"
        QT_MOC_LITERAL(128, 4),  // "Ref0"
        QT_MOC_LITERAL(133, 4),  // "Int1"
        QT_MOC_LITERAL(138, 6),  // "Color1"
        QT_MOC_LITERAL(145, 7),  // "Cursor1"
        QT_MOC_LITERAL(153, 5),  // "Char1"
        QT_MOC_LITERAL(159, 5),  // "Flag1"
        QT_MOC_LITERAL(165, 6),  // "Shade1"
        QT_MOC_LITERAL(172, 8),  // "Letters1"
        QT_MOC_LITERAL(181, 4),  // "Dbl1"
        QT_MOC_LITERAL(186, 8),  // "Caption1"
        QT_MOC_LITERAL(195, 4),  // "Ref1"
        QT_MOC_LITERAL(200, 4),  // "Int2"
        QT_MOC_LITERAL(205, 6),  // "Color2"
        QT_MOC_LITERAL(212, 7),  // "Cursor2"
        QT_MOC_LITERAL(220, 5),  // "Char2"
        QT_MOC_LITERAL(226, 5),  // "Flag2"
        QT_MOC_LITERAL(232, 6),  // "Shade2"
        QT_MOC_LITERAL(239, 8),  // "Letters2"
        QT_MOC_LITERAL(248, 4),  // "Dbl2"
        QT_MOC_LITERAL(253, 8),  // "Caption2"
        QT_MOC_LITERAL(262, 4),  // "Ref2"
        QT_MOC_LITERAL(267, 4),  // "Int3"
        QT_MOC_LITERAL(272, 6),  // "Color3"
        QT_MOC_LITERAL(279, 7),  // "Cursor3"
        QT_MOC_LITERAL(287, 5),  // "Char3"
        QT_MOC_LITERAL(293, 5),  // "Flag3"
        QT_MOC_LITERAL(299, 6),  // "Shade3"
        QT_MOC_LITERAL(306, 8),  // "Letters3"
        QT_MOC_LITERAL(315, 4),  // "Dbl3"
        QT_MOC_LITERAL(320, 8),  // "Caption3"
        QT_MOC_LITERAL(329, 4),  // "Ref3"
        QT_MOC_LITERAL(334, 4),  // "Int4"
        QT_MOC_LITERAL(339, 6),  // "Color4"
        QT_MOC_LITERAL(346, 7),  // "Cursor4"
        QT_MOC_LITERAL(354, 5),  // "Char4"
        QT_MOC_LITERAL(360, 5),  // "Flag4"
        QT_MOC_LITERAL(366, 6),  // "Shade4"
        QT_MOC_LITERAL(373, 8),  // "Letters4"
        QT_MOC_LITERAL(382, 4),  // "Dbl4"
        QT_MOC_LITERAL(387, 8),  // "Caption4"
        QT_MOC_LITERAL(396, 4),  // "Ref4"
        QT_MOC_LITERAL(401, 4),  // "Int5"
        QT_MOC_LITERAL(406, 6),  // "Color5"
        QT_MOC_LITERAL(413, 7),  // "Cursor5"
        QT_MOC_LITERAL(421, 5),  // "Char5"
        QT_MOC_LITERAL(427, 5),  // "Flag5"
        QT_MOC_LITERAL(433, 6),  // "Shade5"
        QT_MOC_LITERAL(440, 8),  // "Letters5"
        QT_MOC_LITERAL(449, 4),  // "Dbl5"
        QT_MOC_LITERAL(454, 8),  // "Caption5"
        QT_MOC_LITERAL(463, 4),  // "Ref5"
        QT_MOC_LITERAL(468, 4),  // "Int6"
        QT_MOC_LITERAL(473, 6),  // "Color6"
        QT_MOC_LITERAL(480, 7),  // "Cursor6"
        QT_MOC_LITERAL(488, 5),  // "Char6"
        QT_MOC_LITERAL(494, 5),  // "Flag6"
        QT_MOC_LITERAL(500, 6),  // "Shade6"
        QT_MOC_LITERAL(507, 8),  // "Letters6"
        QT_MOC_LITERAL(516, 4),  // "Dbl6"
        QT_MOC_LITERAL(521, 8),  // "Caption6"
        QT_MOC_LITERAL(530, 4),  // "Ref6"
        QT_MOC_LITERAL(535, 4),  // "Int7"
        QT_MOC_LITERAL(540, 6),  // "Color7"
        QT_MOC_LITERAL(547, 7),  // "Cursor7"
        QT_MOC_LITERAL(555, 5),  // "Char7"
        QT_MOC_LITERAL(561, 5),  // "Flag7"
        QT_MOC_LITERAL(567, 6),  // "Shade7"
        QT_MOC_LITERAL(574, 8),  // "Letters7"
        QT_MOC_LITERAL(583, 4),  // "Dbl7"
        QT_MOC_LITERAL(588, 8),  // "Caption7"
        QT_MOC_LITERAL(597, 4),  // "Ref7"
        QT_MOC_LITERAL(602, 4),  // "Int8"
        QT_MOC_LITERAL(607, 6),  // "Color8"
        QT_MOC_LITERAL(614, 7),  // "Cursor8"
        QT_MOC_LITERAL(622, 5),  // "Char8"
        QT_MOC_LITERAL(628, 5),  // "Flag8"
        QT_MOC_LITERAL(634, 6),  // "Shade8"
        QT_MOC_LITERAL(641, 8),  // "Letters8"
        QT_MOC_LITERAL(650, 4),  // "Dbl8"
        QT_MOC_LITERAL(655, 8),  // "Caption8"
        QT_MOC_LITERAL(664, 4),  // "Ref8"
        QT_MOC_LITERAL(669, 4),  // "Int9"
        QT_MOC_LITERAL(674, 6),  // "Color9"
        QT_MOC_LITERAL(681, 7),  // "Cursor9"
        QT_MOC_LITERAL(689, 5),  // "Char9"
        QT_MOC_LITERAL(695, 5),  // "Flag9"
        QT_MOC_LITERAL(701, 6),  // "Shade9"
        QT_MOC_LITERAL(708, 8),  // "Letters9"
        QT_MOC_LITERAL(717, 4),  // "Dbl9"
        QT_MOC_LITERAL(722, 8),  // "Caption9"
        QT_MOC_LITERAL(731, 4),  // "Ref9"
        QT_MOC_LITERAL(736, 5),  // "Int10"
        QT_MOC_LITERAL(742, 7),  // "Color10"
        QT_MOC_LITERAL(750, 8),  // "Cursor10"
        QT_MOC_LITERAL(759, 6),  // "Char10"
        QT_MOC_LITERAL(766, 6),  // "Flag10"
        QT_MOC_LITERAL(773, 7),  // "Shade10"
        QT_MOC_LITERAL(781, 9),  // "Letters10"
        QT_MOC_LITERAL(791, 5),  // "Dbl10"
        QT_MOC_LITERAL(797, 9),  // "Caption10"
        QT_MOC_LITERAL(807, 5),  // "Ref10"
        QT_MOC_LITERAL(813, 5),  // "Int11"
        QT_MOC_LITERAL(819, 7),  // "Color11"
        QT_MOC_LITERAL(827, 8),  // "Cursor11"
        QT_MOC_LITERAL(836, 6),  // "Char11"
        QT_MOC_LITERAL(843, 6),  // "Flag11"
        QT_MOC_LITERAL(850, 7),  // "Shade11"
        QT_MOC_LITERAL(858, 9),  // "Letters11"
        QT_MOC_LITERAL(868, 5),  // "Dbl11"
        QT_MOC_LITERAL(874, 9),  // "Caption11"
        QT_MOC_LITERAL(884, 5),  // "Ref11"
        QT_MOC_LITERAL(890, 5),  // "Int12"
        QT_MOC_LITERAL(896, 7),  // "Color12"
        QT_MOC_LITERAL(904, 8),  // "Cursor12"
        QT_MOC_LITERAL(913, 6),  // "Char12"
        QT_MOC_LITERAL(920, 6),  // "Flag12"
        QT_MOC_LITERAL(927, 7),  // "Shade12"
        QT_MOC_LITERAL(935, 9),  // "Letters12"
        QT_MOC_LITERAL(945, 5),  // "Dbl12"
        QT_MOC_LITERAL(951, 9),  // "Caption12"
        QT_MOC_LITERAL(961, 5),  // "Ref12"
        QT_MOC_LITERAL(967, 5),  // "Int13"
        QT_MOC_LITERAL(973, 7),  // "Color13"
        QT_MOC_LITERAL(981, 8),  // "Cursor13"
        QT_MOC_LITERAL(990, 6),  // "Char13"
        QT_MOC_LITERAL(997, 6),  // "Flag13"
        QT_MOC_LITERAL(1004, 7),  // "Shade13"
        QT_MOC_LITERAL(1012, 9),  // "Letters13"
        QT_MOC_LITERAL(1022, 5),  // "Dbl13"
        QT_MOC_LITERAL(1028, 9),  // "Caption13"
        QT_MOC_LITERAL(1038, 5),  // "Ref13"
        QT_MOC_LITERAL(1044, 5),  // "Int14"
        QT_MOC_LITERAL(1050, 7),  // "Color14"
        QT_MOC_LITERAL(1058, 8),  // "Cursor14"
        QT_MOC_LITERAL(1067, 6),  // "Char14"
        QT_MOC_LITERAL(1074, 6),  // "Flag14"
        QT_MOC_LITERAL(1081, 7),  // "Shade14"
        QT_MOC_LITERAL(1089, 9),  // "Letters14"
        QT_MOC_LITERAL(1099, 5),  // "Dbl14"
        QT_MOC_LITERAL(1105, 9),  // "Caption14"
        QT_MOC_LITERAL(1115, 5),  // "Ref14"
        QT_MOC_LITERAL(1121, 5),  // "Int15"
        QT_MOC_LITERAL(1127, 7),  // "Color15"
        QT_MOC_LITERAL(1135, 8),  // "Cursor15"
        QT_MOC_LITERAL(1144, 6),  // "Char15"
        QT_MOC_LITERAL(1151, 6),  // "Flag15"
        QT_MOC_LITERAL(1158, 7),  // "Shade15"
        QT_MOC_LITERAL(1166, 9),  // "Letters15"
        QT_MOC_LITERAL(1176, 5),  // "Dbl15"
        QT_MOC_LITERAL(1182, 9),  // "Caption15"
        QT_MOC_LITERAL(1192, 5),  // "Ref15"
        QT_MOC_LITERAL(1198, 5),  // "Int16"
        QT_MOC_LITERAL(1204, 7),  // "Color16"
        QT_MOC_LITERAL(1212, 8),  // "Cursor16"
        QT_MOC_LITERAL(1221, 6),  // "Char16"
        QT_MOC_LITERAL(1228, 6),  // "Flag16"
        QT_MOC_LITERAL(1235, 7),  // "Shade16"
        QT_MOC_LITERAL(1243, 9),  // "Letters16"
        QT_MOC_LITERAL(1253, 5),  // "Dbl16"
        QT_MOC_LITERAL(1259, 9),  // "Caption16"
        QT_MOC_LITERAL(1269, 5),  // "Ref16"
        QT_MOC_LITERAL(1275, 5),  // "Int17"
        QT_MOC_LITERAL(1281, 7),  // "Color17"
        QT_MOC_LITERAL(1289, 8),  // "Cursor17"
        QT_MOC_LITERAL(1298, 6),  // "Char17"
        QT_MOC_LITERAL(1305, 6),  // "Flag17"
        QT_MOC_LITERAL(1312, 7),  // "Shade17"
        QT_MOC_LITERAL(1320, 9),  // "Letters17"
        QT_MOC_LITERAL(1330, 5),  // "Dbl17"
        QT_MOC_LITERAL(1336, 9),  // "Caption17"
        QT_MOC_LITERAL(1346, 5),  // "Ref17"
        QT_MOC_LITERAL(1352, 5),  // "Int18"
        QT_MOC_LITERAL(1358, 7),  // "Color18"
        QT_MOC_LITERAL(1366, 8),  // "Cursor18"
        QT_MOC_LITERAL(1375, 6),  // "Char18"
        QT_MOC_LITERAL(1382, 6),  // "Flag18"
        QT_MOC_LITERAL(1389, 7),  // "Shade18"
        QT_MOC_LITERAL(1397, 9),  // "Letters18"
        QT_MOC_LITERAL(1407, 5),  // "Dbl18"
        QT_MOC_LITERAL(1413, 9),  // "Caption18"
        QT_MOC_LITERAL(1423, 5),  // "Ref18"
        QT_MOC_LITERAL(1429, 5),  // "Int19"
        QT_MOC_LITERAL(1435, 7),  // "Color19"
        QT_MOC_LITERAL(1443, 8),  // "Cursor19"
        QT_MOC_LITERAL(1452, 6),  // "Char19"
        QT_MOC_LITERAL(1459, 6),  // "Flag19"
        QT_MOC_LITERAL(1466, 7),  // "Shade19"
        QT_MOC_LITERAL(1474, 9),  // "Letters19"
        QT_MOC_LITERAL(1484, 5),  // "Dbl19"
        QT_MOC_LITERAL(1490, 9),  // "Caption19"
        QT_MOC_LITERAL(1500, 5)   // "Ref19"
    },
    "QBench200",
    "Int0",
    "Color0",
    "Cursor0",
    "Qt::CursorShape",
    "Char0",
    "Flag0",
    "Shade0",
    "QBenchKinds::Shade",
    "Letters0",
    "QBenchKinds::Letters",
    "Dbl0",
    "Caption0",
    "Ref0",
    "Int1",
    "Color1",
    "Cursor1",
    "Char1",
    "Flag1",
    "Shade1",
    "Letters1",
    "Dbl1",
    "Caption1",
    "Ref1",
    "Int2",
    "Color2",
    "Cursor2",
    "Char2",
    "Flag2",
    "Shade2",
    "Letters2",
    "Dbl2",
    "Caption2",
    "Ref2",
    "Int3",
    "Color3",
    "Cursor3",
    "Char3",
    "Flag3",
    "Shade3",
    "Letters3",
    "Dbl3",
    "Caption3",
    "Ref3",
    "Int4",
    "Color4",
    "Cursor4",
    "Char4",
    "Flag4",
    "Shade4",
    "Letters4",
    "Dbl4",
    "Caption4",
    "Ref4",
    "Int5",
    "Color5",
    "Cursor5",
    "Char5",
    "Flag5",
    "Shade5",
    "Letters5",
    "Dbl5",
    "Caption5",
    "Ref5",
    "Int6",
    "Color6",
    "Cursor6",
    "Char6",
    "Flag6",
    "Shade6",
    "Letters6",
    "Dbl6",
    "Caption6",
    "Ref6",
    "Int7",
    "Color7",
    "Cursor7",
    "Char7",
    "Flag7",
    "Shade7",
    "Letters7",
    "Dbl7",
    "Caption7",
    "Ref7",
    "Int8",
    "Color8",
    "Cursor8",
    "Char8",
    "Flag8",
    "Shade8",
    "Letters8",
    "Dbl8",
    "Caption8",
    "Ref8",
    "Int9",
    "Color9",
    "Cursor9",
    "Char9",
    "Flag9",
    "Shade9",
    "Letters9",
    "Dbl9",
    "Caption9",
    "Ref9",
    "Int10",
    "Color10",
    "Cursor10",
    "Char10",
    "Flag10",
    "Shade10",
    "Letters10",
    "Dbl10",
    "Caption10",
    "Ref10",
    "Int11",
    "Color11",
    "Cursor11",
    "Char11",
    "Flag11",
    "Shade11",
    "Letters11",
    "Dbl11",
    "Caption11",
    "Ref11",
    "Int12",
    "Color12",
    "Cursor12",
    "Char12",
    "Flag12",
    "Shade12",
    "Letters12",
    "Dbl12",
    "Caption12",
    "Ref12",
    "Int13",
    "Color13",
    "Cursor13",
    "Char13",
    "Flag13",
    "Shade13",
    "Letters13",
    "Dbl13",
    "Caption13",
    "Ref13",
    "Int14",
    "Color14",
    "Cursor14",
    "Char14",
    "Flag14",
    "Shade14",
    "Letters14",
    "Dbl14",
    "Caption14",
    "Ref14",
    "Int15",
    "Color15",
    "Cursor15",
    "Char15",
    "Flag15",
    "Shade15",
    "Letters15",
    "Dbl15",
    "Caption15",
    "Ref15",
    "Int16",
    "Color16",
    "Cursor16",
    "Char16",
    "Flag16",
    "Shade16",
    "Letters16",
    "Dbl16",
    "Caption16",
    "Ref16",
    "Int17",
    "Color17",
    "Cursor17",
    "Char17",
    "Flag17",
    "Shade17",
    "Letters17",
    "Dbl17",
    "Caption17",
    "Ref17",
    "Int18",
    "Color18",
    "Cursor18",
    "Char18",
    "Flag18",
    "Shade18",
    "Letters18",
    "Dbl18",
    "Caption18",
    "Ref18",
    "Int19",
    "Color19",
    "Cursor19",
    "Char19",
    "Flag19",
    "Shade19",
    "Letters19",
    "Dbl19",
    "Caption19",
    "Ref19"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

Q_CONSTINIT static const uint qt_meta_data_QBench200[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
     200,   14, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // properties: name, type, flags
       1, QMetaType::Int, 0x00015001, uint(-1), 0,
       2, QMetaType::QColor, 0x00015001, uint(-1), 0,
       3, 0x80000000 | 4, 0x00015009, uint(-1), 0,
       5, QMetaType::QChar, 0x00015001, uint(-1), 0,
       6, QMetaType::Bool, 0x00015001, uint(-1), 0,
       7, 0x80000000 | 8, 0x00015009, uint(-1), 0,
       9, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      11, QMetaType::Double, 0x00015001, uint(-1), 0,
      12, QMetaType::QString, 0x00015001, uint(-1), 0,
      13, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      14, QMetaType::Int, 0x00015001, uint(-1), 0,
      15, QMetaType::QColor, 0x00015001, uint(-1), 0,
      16, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      17, QMetaType::QChar, 0x00015001, uint(-1), 0,
      18, QMetaType::Bool, 0x00015001, uint(-1), 0,
      19, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      20, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      21, QMetaType::Double, 0x00015001, uint(-1), 0,
      22, QMetaType::QString, 0x00015001, uint(-1), 0,
      23, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      24, QMetaType::Int, 0x00015001, uint(-1), 0,
      25, QMetaType::QColor, 0x00015001, uint(-1), 0,
      26, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      27, QMetaType::QChar, 0x00015001, uint(-1), 0,
      28, QMetaType::Bool, 0x00015001, uint(-1), 0,
      29, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      30, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      31, QMetaType::Double, 0x00015001, uint(-1), 0,
      32, QMetaType::QString, 0x00015001, uint(-1), 0,
      33, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      34, QMetaType::Int, 0x00015001, uint(-1), 0,
      35, QMetaType::QColor, 0x00015001, uint(-1), 0,
      36, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      37, QMetaType::QChar, 0x00015001, uint(-1), 0,
      38, QMetaType::Bool, 0x00015001, uint(-1), 0,
      39, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      40, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      41, QMetaType::Double, 0x00015001, uint(-1), 0,
      42, QMetaType::QString, 0x00015001, uint(-1), 0,
      43, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      44, QMetaType::Int, 0x00015001, uint(-1), 0,
      45, QMetaType::QColor, 0x00015001, uint(-1), 0,
      46, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      47, QMetaType::QChar, 0x00015001, uint(-1), 0,
      48, QMetaType::Bool, 0x00015001, uint(-1), 0,
      49, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      50, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      51, QMetaType::Double, 0x00015001, uint(-1), 0,
      52, QMetaType::QString, 0x00015001, uint(-1), 0,
      53, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      54, QMetaType::Int, 0x00015001, uint(-1), 0,
      55, QMetaType::QColor, 0x00015001, uint(-1), 0,
      56, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      57, QMetaType::QChar, 0x00015001, uint(-1), 0,
      58, QMetaType::Bool, 0x00015001, uint(-1), 0,
      59, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      60, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      61, QMetaType::Double, 0x00015001, uint(-1), 0,
      62, QMetaType::QString, 0x00015001, uint(-1), 0,
      63, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      64, QMetaType::Int, 0x00015001, uint(-1), 0,
      65, QMetaType::QColor, 0x00015001, uint(-1), 0,
      66, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      67, QMetaType::QChar, 0x00015001, uint(-1), 0,
      68, QMetaType::Bool, 0x00015001, uint(-1), 0,
      69, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      70, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      71, QMetaType::Double, 0x00015001, uint(-1), 0,
      72, QMetaType::QString, 0x00015001, uint(-1), 0,
      73, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      74, QMetaType::Int, 0x00015001, uint(-1), 0,
      75, QMetaType::QColor, 0x00015001, uint(-1), 0,
      76, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      77, QMetaType::QChar, 0x00015001, uint(-1), 0,
      78, QMetaType::Bool, 0x00015001, uint(-1), 0,
      79, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      80, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      81, QMetaType::Double, 0x00015001, uint(-1), 0,
      82, QMetaType::QString, 0x00015001, uint(-1), 0,
      83, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      84, QMetaType::Int, 0x00015001, uint(-1), 0,
      85, QMetaType::QColor, 0x00015001, uint(-1), 0,
      86, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      87, QMetaType::QChar, 0x00015001, uint(-1), 0,
      88, QMetaType::Bool, 0x00015001, uint(-1), 0,
      89, 0x80000000 | 8, 0x00015009, uint(-1), 0,
      90, 0x80000000 | 10, 0x00015009, uint(-1), 0,
      91, QMetaType::Double, 0x00015001, uint(-1), 0,
      92, QMetaType::QString, 0x00015001, uint(-1), 0,
      93, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
      94, QMetaType::Int, 0x00015001, uint(-1), 0,
      95, QMetaType::QColor, 0x00015001, uint(-1), 0,
      96, 0x80000000 | 4, 0x00015009, uint(-1), 0,
      97, QMetaType::QChar, 0x00015001, uint(-1), 0,
      98, QMetaType::Bool, 0x00015001, uint(-1), 0,
      99, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     100, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     101, QMetaType::Double, 0x00015001, uint(-1), 0,
     102, QMetaType::QString, 0x00015001, uint(-1), 0,
     103, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     104, QMetaType::Int, 0x00015001, uint(-1), 0,
     105, QMetaType::QColor, 0x00015001, uint(-1), 0,
     106, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     107, QMetaType::QChar, 0x00015001, uint(-1), 0,
     108, QMetaType::Bool, 0x00015001, uint(-1), 0,
     109, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     110, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     111, QMetaType::Double, 0x00015001, uint(-1), 0,
     112, QMetaType::QString, 0x00015001, uint(-1), 0,
     113, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     114, QMetaType::Int, 0x00015001, uint(-1), 0,
     115, QMetaType::QColor, 0x00015001, uint(-1), 0,
     116, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     117, QMetaType::QChar, 0x00015001, uint(-1), 0,
     118, QMetaType::Bool, 0x00015001, uint(-1), 0,
     119, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     120, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     121, QMetaType::Double, 0x00015001, uint(-1), 0,
     122, QMetaType::QString, 0x00015001, uint(-1), 0,
     123, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     124, QMetaType::Int, 0x00015001, uint(-1), 0,
     125, QMetaType::QColor, 0x00015001, uint(-1), 0,
     126, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     127, QMetaType::QChar, 0x00015001, uint(-1), 0,
     128, QMetaType::Bool, 0x00015001, uint(-1), 0,
     129, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     130, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     131, QMetaType::Double, 0x00015001, uint(-1), 0,
     132, QMetaType::QString, 0x00015001, uint(-1), 0,
     133, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     134, QMetaType::Int, 0x00015001, uint(-1), 0,
     135, QMetaType::QColor, 0x00015001, uint(-1), 0,
     136, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     137, QMetaType::QChar, 0x00015001, uint(-1), 0,
     138, QMetaType::Bool, 0x00015001, uint(-1), 0,
     139, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     140, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     141, QMetaType::Double, 0x00015001, uint(-1), 0,
     142, QMetaType::QString, 0x00015001, uint(-1), 0,
     143, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     144, QMetaType::Int, 0x00015001, uint(-1), 0,
     145, QMetaType::QColor, 0x00015001, uint(-1), 0,
     146, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     147, QMetaType::QChar, 0x00015001, uint(-1), 0,
     148, QMetaType::Bool, 0x00015001, uint(-1), 0,
     149, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     150, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     151, QMetaType::Double, 0x00015001, uint(-1), 0,
     152, QMetaType::QString, 0x00015001, uint(-1), 0,
     153, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     154, QMetaType::Int, 0x00015001, uint(-1), 0,
     155, QMetaType::QColor, 0x00015001, uint(-1), 0,
     156, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     157, QMetaType::QChar, 0x00015001, uint(-1), 0,
     158, QMetaType::Bool, 0x00015001, uint(-1), 0,
     159, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     160, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     161, QMetaType::Double, 0x00015001, uint(-1), 0,
     162, QMetaType::QString, 0x00015001, uint(-1), 0,
     163, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     164, QMetaType::Int, 0x00015001, uint(-1), 0,
     165, QMetaType::QColor, 0x00015001, uint(-1), 0,
     166, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     167, QMetaType::QChar, 0x00015001, uint(-1), 0,
     168, QMetaType::Bool, 0x00015001, uint(-1), 0,
     169, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     170, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     171, QMetaType::Double, 0x00015001, uint(-1), 0,
     172, QMetaType::QString, 0x00015001, uint(-1), 0,
     173, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     174, QMetaType::Int, 0x00015001, uint(-1), 0,
     175, QMetaType::QColor, 0x00015001, uint(-1), 0,
     176, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     177, QMetaType::QChar, 0x00015001, uint(-1), 0,
     178, QMetaType::Bool, 0x00015001, uint(-1), 0,
     179, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     180, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     181, QMetaType::Double, 0x00015001, uint(-1), 0,
     182, QMetaType::QString, 0x00015001, uint(-1), 0,
     183, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     184, QMetaType::Int, 0x00015001, uint(-1), 0,
     185, QMetaType::QColor, 0x00015001, uint(-1), 0,
     186, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     187, QMetaType::QChar, 0x00015001, uint(-1), 0,
     188, QMetaType::Bool, 0x00015001, uint(-1), 0,
     189, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     190, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     191, QMetaType::Double, 0x00015001, uint(-1), 0,
     192, QMetaType::QString, 0x00015001, uint(-1), 0,
     193, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,
     194, QMetaType::Int, 0x00015001, uint(-1), 0,
     195, QMetaType::QColor, 0x00015001, uint(-1), 0,
     196, 0x80000000 | 4, 0x00015009, uint(-1), 0,
     197, QMetaType::QChar, 0x00015001, uint(-1), 0,
     198, QMetaType::Bool, 0x00015001, uint(-1), 0,
     199, 0x80000000 | 8, 0x00015009, uint(-1), 0,
     200, 0x80000000 | 10, 0x00015009, uint(-1), 0,
     201, QMetaType::Double, 0x00015001, uint(-1), 0,
     202, QMetaType::QString, 0x00015001, uint(-1), 0,
     203, QMetaType::QObjectStar, 0x00015001, uint(-1), 0,

       0        // eod
};

Q_CONSTINIT static const QMetaObject::SuperData qt_meta_extradata_QBench200[] = {
    QMetaObject::SuperData::link<QBenchKinds::staticMetaObject>(),
    nullptr
};

Q_CONSTINIT const QMetaObject QBench200::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_QBench200.offsetsAndSizes,
    qt_meta_data_QBench200,
    qt_static_metacall,
    qt_meta_extradata_QBench200,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_QBench200_t,
        // property 'Int0'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color0'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor0'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char0'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag0'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade0'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters0'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl0'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption0'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref0'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int1'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color1'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor1'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char1'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag1'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade1'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters1'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl1'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption1'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref1'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int2'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color2'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor2'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char2'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag2'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade2'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters2'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl2'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption2'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref2'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int3'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color3'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor3'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char3'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag3'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade3'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters3'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl3'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption3'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref3'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int4'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color4'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor4'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char4'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag4'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade4'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters4'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl4'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption4'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref4'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int5'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color5'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor5'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char5'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag5'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade5'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters5'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl5'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption5'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref5'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int6'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color6'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor6'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char6'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag6'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade6'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters6'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl6'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption6'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref6'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int7'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color7'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor7'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char7'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag7'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade7'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters7'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl7'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption7'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref7'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int8'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color8'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor8'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char8'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag8'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade8'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters8'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl8'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption8'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref8'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int9'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color9'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor9'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char9'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag9'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade9'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters9'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl9'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption9'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref9'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int10'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color10'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor10'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char10'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag10'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade10'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters10'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl10'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption10'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref10'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int11'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color11'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor11'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char11'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag11'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade11'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters11'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl11'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption11'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref11'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int12'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color12'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor12'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char12'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag12'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade12'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters12'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl12'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption12'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref12'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int13'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color13'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor13'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char13'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag13'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade13'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters13'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl13'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption13'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref13'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int14'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color14'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor14'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char14'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag14'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade14'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters14'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl14'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption14'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref14'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int15'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color15'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor15'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char15'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag15'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade15'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters15'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl15'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption15'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref15'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int16'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color16'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor16'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char16'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag16'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade16'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters16'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl16'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption16'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref16'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int17'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color17'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor17'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char17'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag17'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade17'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters17'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl17'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption17'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref17'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int18'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color18'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor18'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char18'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag18'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade18'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters18'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl18'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption18'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref18'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // property 'Int19'
        QtPrivate::TypeAndForceComplete<int, std::true_type>,
        // property 'Color19'
        QtPrivate::TypeAndForceComplete<QColor, std::true_type>,
        // property 'Cursor19'
        QtPrivate::TypeAndForceComplete<Qt::CursorShape, std::true_type>,
        // property 'Char19'
        QtPrivate::TypeAndForceComplete<QChar, std::true_type>,
        // property 'Flag19'
        QtPrivate::TypeAndForceComplete<bool, std::true_type>,
        // property 'Shade19'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Shade, std::true_type>,
        // property 'Letters19'
        QtPrivate::TypeAndForceComplete<QBenchKinds::Letters, std::true_type>,
        // property 'Dbl19'
        QtPrivate::TypeAndForceComplete<double, std::true_type>,
        // property 'Caption19'
        QtPrivate::TypeAndForceComplete<QString, std::true_type>,
        // property 'Ref19'
        QtPrivate::TypeAndForceComplete<QObject*, std::true_type>,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<QBench200, std::true_type>
    >,
    nullptr
} };

void QBench200::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
if (_c == QMetaObject::ReadProperty) {
        auto *_t = static_cast<QBench200 *>(_o);
        (void)_t;
        void *_v = _a[0];
        switch (_id) {
        case 0: *reinterpret_cast< int*>(_v) = _t->get_int0(); break;
        case 1: *reinterpret_cast< QColor*>(_v) = _t->get_color0(); break;
        case 2: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor0(); break;
        case 3: *reinterpret_cast< QChar*>(_v) = _t->get_char0(); break;
        case 4: *reinterpret_cast< bool*>(_v) = _t->get_flag0(); break;
        case 5: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade0(); break;
        case 6: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters0(); break;
        case 7: *reinterpret_cast< double*>(_v) = _t->get_dbl0(); break;
        case 8: *reinterpret_cast< QString*>(_v) = _t->get_caption0(); break;
        case 9: *reinterpret_cast< QObject**>(_v) = _t->get_ref0(); break;
        case 10: *reinterpret_cast< int*>(_v) = _t->get_int1(); break;
        case 11: *reinterpret_cast< QColor*>(_v) = _t->get_color1(); break;
        case 12: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor1(); break;
        case 13: *reinterpret_cast< QChar*>(_v) = _t->get_char1(); break;
        case 14: *reinterpret_cast< bool*>(_v) = _t->get_flag1(); break;
        case 15: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade1(); break;
        case 16: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters1(); break;
        case 17: *reinterpret_cast< double*>(_v) = _t->get_dbl1(); break;
        case 18: *reinterpret_cast< QString*>(_v) = _t->get_caption1(); break;
        case 19: *reinterpret_cast< QObject**>(_v) = _t->get_ref1(); break;
        case 20: *reinterpret_cast< int*>(_v) = _t->get_int2(); break;
        case 21: *reinterpret_cast< QColor*>(_v) = _t->get_color2(); break;
        case 22: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor2(); break;
        case 23: *reinterpret_cast< QChar*>(_v) = _t->get_char2(); break;
        case 24: *reinterpret_cast< bool*>(_v) = _t->get_flag2(); break;
        case 25: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade2(); break;
        case 26: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters2(); break;
        case 27: *reinterpret_cast< double*>(_v) = _t->get_dbl2(); break;
        case 28: *reinterpret_cast< QString*>(_v) = _t->get_caption2(); break;
        case 29: *reinterpret_cast< QObject**>(_v) = _t->get_ref2(); break;
        case 30: *reinterpret_cast< int*>(_v) = _t->get_int3(); break;
        case 31: *reinterpret_cast< QColor*>(_v) = _t->get_color3(); break;
        case 32: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor3(); break;
        case 33: *reinterpret_cast< QChar*>(_v) = _t->get_char3(); break;
        case 34: *reinterpret_cast< bool*>(_v) = _t->get_flag3(); break;
        case 35: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade3(); break;
        case 36: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters3(); break;
        case 37: *reinterpret_cast< double*>(_v) = _t->get_dbl3(); break;
        case 38: *reinterpret_cast< QString*>(_v) = _t->get_caption3(); break;
        case 39: *reinterpret_cast< QObject**>(_v) = _t->get_ref3(); break;
        case 40: *reinterpret_cast< int*>(_v) = _t->get_int4(); break;
        case 41: *reinterpret_cast< QColor*>(_v) = _t->get_color4(); break;
        case 42: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor4(); break;
        case 43: *reinterpret_cast< QChar*>(_v) = _t->get_char4(); break;
        case 44: *reinterpret_cast< bool*>(_v) = _t->get_flag4(); break;
        case 45: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade4(); break;
        case 46: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters4(); break;
        case 47: *reinterpret_cast< double*>(_v) = _t->get_dbl4(); break;
        case 48: *reinterpret_cast< QString*>(_v) = _t->get_caption4(); break;
        case 49: *reinterpret_cast< QObject**>(_v) = _t->get_ref4(); break;
        case 50: *reinterpret_cast< int*>(_v) = _t->get_int5(); break;
        case 51: *reinterpret_cast< QColor*>(_v) = _t->get_color5(); break;
        case 52: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor5(); break;
        case 53: *reinterpret_cast< QChar*>(_v) = _t->get_char5(); break;
        case 54: *reinterpret_cast< bool*>(_v) = _t->get_flag5(); break;
        case 55: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade5(); break;
        case 56: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters5(); break;
        case 57: *reinterpret_cast< double*>(_v) = _t->get_dbl5(); break;
        case 58: *reinterpret_cast< QString*>(_v) = _t->get_caption5(); break;
        case 59: *reinterpret_cast< QObject**>(_v) = _t->get_ref5(); break;
        case 60: *reinterpret_cast< int*>(_v) = _t->get_int6(); break;
        case 61: *reinterpret_cast< QColor*>(_v) = _t->get_color6(); break;
        case 62: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor6(); break;
        case 63: *reinterpret_cast< QChar*>(_v) = _t->get_char6(); break;
        case 64: *reinterpret_cast< bool*>(_v) = _t->get_flag6(); break;
        case 65: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade6(); break;
        case 66: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters6(); break;
        case 67: *reinterpret_cast< double*>(_v) = _t->get_dbl6(); break;
        case 68: *reinterpret_cast< QString*>(_v) = _t->get_caption6(); break;
        case 69: *reinterpret_cast< QObject**>(_v) = _t->get_ref6(); break;
        case 70: *reinterpret_cast< int*>(_v) = _t->get_int7(); break;
        case 71: *reinterpret_cast< QColor*>(_v) = _t->get_color7(); break;
        case 72: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor7(); break;
        case 73: *reinterpret_cast< QChar*>(_v) = _t->get_char7(); break;
        case 74: *reinterpret_cast< bool*>(_v) = _t->get_flag7(); break;
        case 75: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade7(); break;
        case 76: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters7(); break;
        case 77: *reinterpret_cast< double*>(_v) = _t->get_dbl7(); break;
        case 78: *reinterpret_cast< QString*>(_v) = _t->get_caption7(); break;
        case 79: *reinterpret_cast< QObject**>(_v) = _t->get_ref7(); break;
        case 80: *reinterpret_cast< int*>(_v) = _t->get_int8(); break;
        case 81: *reinterpret_cast< QColor*>(_v) = _t->get_color8(); break;
        case 82: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor8(); break;
        case 83: *reinterpret_cast< QChar*>(_v) = _t->get_char8(); break;
        case 84: *reinterpret_cast< bool*>(_v) = _t->get_flag8(); break;
        case 85: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade8(); break;
        case 86: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters8(); break;
        case 87: *reinterpret_cast< double*>(_v) = _t->get_dbl8(); break;
        case 88: *reinterpret_cast< QString*>(_v) = _t->get_caption8(); break;
        case 89: *reinterpret_cast< QObject**>(_v) = _t->get_ref8(); break;
        case 90: *reinterpret_cast< int*>(_v) = _t->get_int9(); break;
        case 91: *reinterpret_cast< QColor*>(_v) = _t->get_color9(); break;
        case 92: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor9(); break;
        case 93: *reinterpret_cast< QChar*>(_v) = _t->get_char9(); break;
        case 94: *reinterpret_cast< bool*>(_v) = _t->get_flag9(); break;
        case 95: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade9(); break;
        case 96: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters9(); break;
        case 97: *reinterpret_cast< double*>(_v) = _t->get_dbl9(); break;
        case 98: *reinterpret_cast< QString*>(_v) = _t->get_caption9(); break;
        case 99: *reinterpret_cast< QObject**>(_v) = _t->get_ref9(); break;
        case 100: *reinterpret_cast< int*>(_v) = _t->get_int10(); break;
        case 101: *reinterpret_cast< QColor*>(_v) = _t->get_color10(); break;
        case 102: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor10(); break;
        case 103: *reinterpret_cast< QChar*>(_v) = _t->get_char10(); break;
        case 104: *reinterpret_cast< bool*>(_v) = _t->get_flag10(); break;
        case 105: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade10(); break;
        case 106: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters10(); break;
        case 107: *reinterpret_cast< double*>(_v) = _t->get_dbl10(); break;
        case 108: *reinterpret_cast< QString*>(_v) = _t->get_caption10(); break;
        case 109: *reinterpret_cast< QObject**>(_v) = _t->get_ref10(); break;
        case 110: *reinterpret_cast< int*>(_v) = _t->get_int11(); break;
        case 111: *reinterpret_cast< QColor*>(_v) = _t->get_color11(); break;
        case 112: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor11(); break;
        case 113: *reinterpret_cast< QChar*>(_v) = _t->get_char11(); break;
        case 114: *reinterpret_cast< bool*>(_v) = _t->get_flag11(); break;
        case 115: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade11(); break;
        case 116: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters11(); break;
        case 117: *reinterpret_cast< double*>(_v) = _t->get_dbl11(); break;
        case 118: *reinterpret_cast< QString*>(_v) = _t->get_caption11(); break;
        case 119: *reinterpret_cast< QObject**>(_v) = _t->get_ref11(); break;
        case 120: *reinterpret_cast< int*>(_v) = _t->get_int12(); break;
        case 121: *reinterpret_cast< QColor*>(_v) = _t->get_color12(); break;
        case 122: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor12(); break;
        case 123: *reinterpret_cast< QChar*>(_v) = _t->get_char12(); break;
        case 124: *reinterpret_cast< bool*>(_v) = _t->get_flag12(); break;
        case 125: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade12(); break;
        case 126: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters12(); break;
        case 127: *reinterpret_cast< double*>(_v) = _t->get_dbl12(); break;
        case 128: *reinterpret_cast< QString*>(_v) = _t->get_caption12(); break;
        case 129: *reinterpret_cast< QObject**>(_v) = _t->get_ref12(); break;
        case 130: *reinterpret_cast< int*>(_v) = _t->get_int13(); break;
        case 131: *reinterpret_cast< QColor*>(_v) = _t->get_color13(); break;
        case 132: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor13(); break;
        case 133: *reinterpret_cast< QChar*>(_v) = _t->get_char13(); break;
        case 134: *reinterpret_cast< bool*>(_v) = _t->get_flag13(); break;
        case 135: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade13(); break;
        case 136: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters13(); break;
        case 137: *reinterpret_cast< double*>(_v) = _t->get_dbl13(); break;
        case 138: *reinterpret_cast< QString*>(_v) = _t->get_caption13(); break;
        case 139: *reinterpret_cast< QObject**>(_v) = _t->get_ref13(); break;
        case 140: *reinterpret_cast< int*>(_v) = _t->get_int14(); break;
        case 141: *reinterpret_cast< QColor*>(_v) = _t->get_color14(); break;
        case 142: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor14(); break;
        case 143: *reinterpret_cast< QChar*>(_v) = _t->get_char14(); break;
        case 144: *reinterpret_cast< bool*>(_v) = _t->get_flag14(); break;
        case 145: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade14(); break;
        case 146: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters14(); break;
        case 147: *reinterpret_cast< double*>(_v) = _t->get_dbl14(); break;
        case 148: *reinterpret_cast< QString*>(_v) = _t->get_caption14(); break;
        case 149: *reinterpret_cast< QObject**>(_v) = _t->get_ref14(); break;
        case 150: *reinterpret_cast< int*>(_v) = _t->get_int15(); break;
        case 151: *reinterpret_cast< QColor*>(_v) = _t->get_color15(); break;
        case 152: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor15(); break;
        case 153: *reinterpret_cast< QChar*>(_v) = _t->get_char15(); break;
        case 154: *reinterpret_cast< bool*>(_v) = _t->get_flag15(); break;
        case 155: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade15(); break;
        case 156: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters15(); break;
        case 157: *reinterpret_cast< double*>(_v) = _t->get_dbl15(); break;
        case 158: *reinterpret_cast< QString*>(_v) = _t->get_caption15(); break;
        case 159: *reinterpret_cast< QObject**>(_v) = _t->get_ref15(); break;
        case 160: *reinterpret_cast< int*>(_v) = _t->get_int16(); break;
        case 161: *reinterpret_cast< QColor*>(_v) = _t->get_color16(); break;
        case 162: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor16(); break;
        case 163: *reinterpret_cast< QChar*>(_v) = _t->get_char16(); break;
        case 164: *reinterpret_cast< bool*>(_v) = _t->get_flag16(); break;
        case 165: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade16(); break;
        case 166: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters16(); break;
        case 167: *reinterpret_cast< double*>(_v) = _t->get_dbl16(); break;
        case 168: *reinterpret_cast< QString*>(_v) = _t->get_caption16(); break;
        case 169: *reinterpret_cast< QObject**>(_v) = _t->get_ref16(); break;
        case 170: *reinterpret_cast< int*>(_v) = _t->get_int17(); break;
        case 171: *reinterpret_cast< QColor*>(_v) = _t->get_color17(); break;
        case 172: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor17(); break;
        case 173: *reinterpret_cast< QChar*>(_v) = _t->get_char17(); break;
        case 174: *reinterpret_cast< bool*>(_v) = _t->get_flag17(); break;
        case 175: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade17(); break;
        case 176: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters17(); break;
        case 177: *reinterpret_cast< double*>(_v) = _t->get_dbl17(); break;
        case 178: *reinterpret_cast< QString*>(_v) = _t->get_caption17(); break;
        case 179: *reinterpret_cast< QObject**>(_v) = _t->get_ref17(); break;
        case 180: *reinterpret_cast< int*>(_v) = _t->get_int18(); break;
        case 181: *reinterpret_cast< QColor*>(_v) = _t->get_color18(); break;
        case 182: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor18(); break;
        case 183: *reinterpret_cast< QChar*>(_v) = _t->get_char18(); break;
        case 184: *reinterpret_cast< bool*>(_v) = _t->get_flag18(); break;
        case 185: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade18(); break;
        case 186: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters18(); break;
        case 187: *reinterpret_cast< double*>(_v) = _t->get_dbl18(); break;
        case 188: *reinterpret_cast< QString*>(_v) = _t->get_caption18(); break;
        case 189: *reinterpret_cast< QObject**>(_v) = _t->get_ref18(); break;
        case 190: *reinterpret_cast< int*>(_v) = _t->get_int19(); break;
        case 191: *reinterpret_cast< QColor*>(_v) = _t->get_color19(); break;
        case 192: *reinterpret_cast< Qt::CursorShape*>(_v) = _t->get_cursor19(); break;
        case 193: *reinterpret_cast< QChar*>(_v) = _t->get_char19(); break;
        case 194: *reinterpret_cast< bool*>(_v) = _t->get_flag19(); break;
        case 195: *reinterpret_cast< QBenchKinds::Shade*>(_v) = _t->get_shade19(); break;
        case 196: *reinterpret_cast< QBenchKinds::Letters*>(_v) = _t->get_letters19(); break;
        case 197: *reinterpret_cast< double*>(_v) = _t->get_dbl19(); break;
        case 198: *reinterpret_cast< QString*>(_v) = _t->get_caption19(); break;
        case 199: *reinterpret_cast< QObject**>(_v) = _t->get_ref19(); break;
        default: break;
        }
    } else if (_c == QMetaObject::WriteProperty) {
    } else if (_c == QMetaObject::ResetProperty) {
    } else if (_c == QMetaObject::BindableProperty) {
    }
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *QBench200::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *QBench200::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_QBench200.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int QBench200::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::ReadProperty || _c == QMetaObject::WriteProperty
            || _c == QMetaObject::ResetProperty || _c == QMetaObject::BindableProperty
            || _c == QMetaObject::RegisterPropertyMetaType) {
        qt_static_metacall(this, _c, _id, _a);
        _id -= 200;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
#endif  // PROPUNI_QT_BASELINE
// clang-format on

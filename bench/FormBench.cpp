// Forms of many components, built from a description and destroyed again, against Qt
// doing the same work by code in one run:
//
// - plain: a description of n plain components (a name and a tag each) read into a form,
//   and the form destroyed; baseline: n QObjects created in one parent, named, given a
//   property, and the parent deleted.
// - buttons: a description of n buttons (name, bounds, caption, tab order) read into a
//   form, and the form destroyed; baseline: n QPushButtons created in one parent widget,
//   named, placed and captioned, and the parent deleted.
//
// Between building and destroying, both sides deliver the events that Qt posted meanwhile,
// as the event loop of a program would: Qt searches that queue whenever a widget with an
// event still in it is deleted, so a form destroyed before the loop ran says more about
// the queue than about the form.
//
// n runs from 1,000 to 100,000. Printed at the end, from the CPU time of this process (the
// machine may be shared): per kind and n, the time per component, the ratio against the
// baseline (above 1: slower), and the flatness (the time per component at n against that
// at 1,000; 1 is perfectly linear).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/CloseStartupBox.h"
#include "bench/RatioReport.h"
#include "platform/Classes.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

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

std::string ButtonText(int n) {
  std::string text =
      "object BenchForm: TForm\n  Left = 0\n  Top = 0\n  Width = 800\n"
      "  Height = 600\n";
  for (int i = 0; i < n; ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    text += "  object " + name + ": TButton\n    Left = " + std::to_string(ColumnLeft(i)) +
            "\n    Top = " + std::to_string(RowTop(i)) + "\n    Width = 75\n    Height = 25\n" +
            "    Caption = '" + name + "'\n";
    // A tab order goes up to 32767; the buttons after that take the next place anyway.
    if (i <= 32767) text += "    TabOrder = " + std::to_string(i) + "\n";
    text += "  end\n";
  }
  return text + "end\n";
}

// Reads the description into a new form and destroys the form again.
void ReadAndDestroy(benchmark::State& state, std::string (*describe)(int)) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = describe(n);
  for (auto _ : state) {
    auto* form = new TForm(nullptr);
    try {
      ReadComponentText(form, text);
    } catch (const Exception& e) {
      state.SkipWithError(e.Message.c_str());
      delete form;
      break;
    }
    QCoreApplication::sendPostedEvents();
    if (form->ComponentCount() != n) {
      state.SkipWithError("the form did not get every component");
      delete form;
      break;
    }
    delete form;
  }
  state.counters["components"] = n;
}

void BM_FormPlain(benchmark::State& state) { ReadAndDestroy(state, PlainText); }
void BM_FormButtons(benchmark::State& state) { ReadAndDestroy(state, ButtonText); }

void BM_QtPlain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto* parent = new QObject;
    parent->setObjectName("BenchForm");
    for (int i = 0; i < n; ++i) {
      auto* o = new QObject(parent);
      o->setObjectName(QString::fromStdString("Component" + std::to_string(i + 1)));
    }
    QCoreApplication::sendPostedEvents();
    delete parent;
  }
  state.counters["components"] = n;
}

void BM_QtButtons(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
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
  state.counters["components"] = n;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FormPlain)->Name("Form/plain")->Apply(Sizes);
BENCHMARK(BM_QtPlain)->Name("QtBaseline/plain")->Apply(Sizes);
BENCHMARK(BM_FormButtons)->Name("Form/buttons")->Apply(Sizes);
BENCHMARK(BM_QtButtons)->Name("QtBaseline/buttons")->Apply(Sizes);

// ---- Ratio report ----------------------------------------------------------------------

class RatioReporter : public TRatioReporter {
 public:
  void PrintRatios() const override {
    std::printf(
        "\nRead a description, destroy the form (per component; ratio above 1: slower"
        " than Qt; flatness: per-component time against that at 1000):\n");
    for (const char* kind : {"plain", "buttons"}) {
      double first = 0;
      for (int n : kSizes) {
        const std::string arg = std::string(kind) + "/" + std::to_string(n);
        const double* ours = Time("Form/" + arg);
        const double* base = Time("QtBaseline/" + arg);
        if (!ours || !base) continue;
        const double perOurs = *ours * 1000.0 / n, perBase = *base * 1000.0 / n;
        if (first == 0) first = perOurs;
        std::printf("  %-8s %6d: %7.3f us vs %7.3f us, ratio %.2f, flatness %.2f\n", kind, n,
                    perOurs, perBase, perOurs / perBase, perOurs / first);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return RunBenchmarks(argc, argv, reporter);
}

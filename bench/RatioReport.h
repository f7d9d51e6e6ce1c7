// What the benchmarks of Qt baselines share: a console reporter that keeps each run's time
// by name for a report printed after the runs (the median where a case is repeated: one
// repetition slowed by a neighbour on a shared machine does not decide), and the program's
// main.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Classes.h"

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        // The process's own CPU time, in the runs' unit (ms): the machine may be shared.
        // By name and arguments: the minimum time and the repetitions are no part of it.
        Ms_[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)]
            .push_back(run.GetAdjustedCPUTime());
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints the report; called once the runs are over.
  virtual void PrintRatios() const = 0;

 protected:
  // The time of the run of that name (the median of its repetitions), or none when it did
  // not run.
  std::optional<double> Time(const std::string& name) const {
    const auto it = Ms_.find(name);
    if (it == Ms_.end()) return std::nullopt;
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> Ms_;
};

// Runs the benchmarks under Qt's offscreen platform with the units started, then prints
// the reporter's report. The repetitions of all cases run in a random order: a machine
// that slows down for a minute then slows one repetition of many cases, which the median
// leaves out, not every repetition of the few that ran in that minute
// (--benchmark_enable_random_interleaving=false runs them case by case again).
inline int RunBenchmarks(int argc, char** argv, TRatioReporter& reporter) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc + 1);       // with the closing null
  args.insert(args.begin() + 1, interleave.data());  // flags given after it win
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  StartUnits();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  FinishUnits();
  return 0;
}

// What the benchmarks of Qt baselines share: a console reporter that keeps each run's time
// by name for a report printed after the runs, and the program's main.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/Classes.h"

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        // The process's own CPU time, in the runs' unit (ms): the machine may be shared.
        Ms_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints the report; called once the runs are over.
  virtual void PrintRatios() const = 0;

 protected:
  // The time of the run of that name, or none when it did not run.
  const double* Time(const std::string& name) const {
    const auto it = Ms_.find(name);
    return it == Ms_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, double> Ms_;
};

// Runs the benchmarks under Qt's offscreen platform with the units started, then prints
// the reporter's report.
inline int RunBenchmarks(int argc, char** argv, TRatioReporter& reporter) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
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

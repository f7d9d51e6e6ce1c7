// Instruction counts of the measured work alone, for a machine too busy for times to tell:
// scripts/bench-instructions runs a benchmark under callgrind with collection off, and a
// TCounted scope turns it on around the work of an iteration. Outside valgrind a scope
// costs a few instructions and counts nothing.
#pragma once

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUARNEL_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#define QUARNEL_UNDER_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
#define QUARNEL_TOGGLE_COUNTING() \
  do {                            \
  } while (0)
#define QUARNEL_UNDER_VALGRIND() false
#endif

// Times need a second of iterations, three times over; a count needs one iteration.
inline void RepeatForSteadyTimes(benchmark::internal::Benchmark* b) {
  if (!QUARNEL_UNDER_VALGRIND()) b->MinTime(1.0)->Repetitions(3);
}

class TCounted {
 public:
  TCounted() { QUARNEL_TOGGLE_COUNTING(); }
  ~TCounted() { QUARNEL_TOGGLE_COUNTING(); }
  TCounted(const TCounted&) = delete;
  TCounted& operator=(const TCounted&) = delete;
};

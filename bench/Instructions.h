// Instruction counts of the measured work alone, for a machine too busy for times to tell:
// scripts/bench-instructions runs a benchmark under callgrind with collection off, and a
// TCounted scope turns it on around the work of an iteration. Outside valgrind a scope
// costs a few instructions and counts nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUARNEL_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#else
#define QUARNEL_TOGGLE_COUNTING() \
  do {                            \
  } while (0)
#endif

class TCounted {
 public:
  TCounted() { QUARNEL_TOGGLE_COUNTING(); }
  ~TCounted() { QUARNEL_TOGGLE_COUNTING(); }
  TCounted(const TCounted&) = delete;
  TCounted& operator=(const TCounted&) = delete;
};

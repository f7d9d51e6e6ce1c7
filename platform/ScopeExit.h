// Clean-up that runs however a scope ends, by return or by exception.
#pragma once

#include <utility>

// Runs f once when the scope ends, or earlier through Run.
template <class F>
class TScopeExit {
 public:
  explicit TScopeExit(F f) : F_(std::move(f)) {}
  ~TScopeExit() { Run(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  // Runs the clean-up now (where its order against later steps matters); not again.
  void Run() {
    if (!Armed_) return;
    Armed_ = false;
    F_();
  }

 private:
  F F_;
  bool Armed_ = true;
};

// Holds a flag set for the scope: a re-entry sees it, and an exception cannot leave it on.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : Flag_(flag) { Flag_ = true; }
  ~TFlagScope() { Flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& Flag_;
};

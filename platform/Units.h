// Unit start-up: the list of units that the program's entry starts and ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/SysUtils.h"

// Each unit registers its start and end routines with the units it needs; the program's
// entry starts them in dependency order and ends them in reverse order.
bool RegisterUnit(const char* name, std::initializer_list<const char*> uses,
                  std::function<void()> start, std::function<void()> end);
void StartUnits();   // each unit once, dependencies first; raises on a cycle or a missing unit
void FinishUnits();  // the started units, in reverse order

// The list behind the three routines above; a test may run a list of its own.
class TUnitList {
 public:
  TUnitList();
  ~TUnitList();
  TUnitList(const TUnitList&) = delete;
  TUnitList& operator=(const TUnitList&) = delete;
  void Register(const char* name, std::initializer_list<const char*> uses,
                std::function<void()> start, std::function<void()> end);
  // Starts the units not yet started, in name order, each after the units it uses. Raises
  // Exception on a cycle or a missing unit; what started before the error stays started.
  void Start();
  // Ends the started units, last started first; all of them end even when one raises.
  void Finish();

 private:
  struct Entry;
  void StartOne(Entry& unit);
  std::vector<std::unique_ptr<Entry>> Units_;
  std::vector<Entry*> Started_;
};

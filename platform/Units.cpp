// The unit start-up list, and the program's own list behind RegisterUnit.
#include "platform/Units.h"

#include <algorithm>

// Registering only stores entries; starting walks them depth first through their Uses names, and
// ending unwinds the result. A unit joins Started_ after its dependencies have, so popping from
// the back ends dependents before what they use. State keeps a unit from starting twice and
// exposes cycles during the recursion.
struct TUnitList::Entry {
  String Name;
  std::vector<String> Uses;
  std::function<void()> StartProc;
  std::function<void()> EndProc;
  enum { NotStarted, Starting, Started } State = NotStarted;
};

TUnitList::TUnitList() = default;
TUnitList::~TUnitList() = default;

void TUnitList::Register(const char* name, std::initializer_list<const char*> uses,
                         std::function<void()> start, std::function<void()> end) {
  auto entry = std::make_unique<Entry>();
  entry->Name = name;
  for (const char* u : uses) entry->Uses.emplace_back(u);
  entry->StartProc = std::move(start);
  entry->EndProc = std::move(end);
  Units_.push_back(std::move(entry));
}

void TUnitList::StartOne(Entry& unit) {
  if (unit.State == Entry::Started) return;
  // Still Starting means that the recursion came back here: with A using B and B using A, starting
  // A raises naming A.
  if (unit.State == Entry::Starting)
    throw Exception(Format("Circular unit reference to %s", {unit.Name}));
  unit.State = Entry::Starting;
  try {
    for (const String& name : unit.Uses) {
      // Case is ignored; of two entries with the same name, the first registered satisfies the
      // dependency.
      const auto it = std::find_if(Units_.begin(), Units_.end(),
                                   [&](const auto& u) { return SameText(u->Name, name); });
      if (it == Units_.end())
        throw Exception(Format("Unit %s needs unit %s, which is not linked in", {unit.Name, name}));
      StartOne(**it);
    }
    if (unit.StartProc) unit.StartProc();
  } catch (...) {
    unit.State = Entry::NotStarted;  // so that a later start reports the real fault again
    throw;
  }
  unit.State = Entry::Started;
  // Reached only when the start routine returned, so a unit whose start raised never gets its end
  // routine run.
  Started_.push_back(&unit);
}

void TUnitList::Start() {
  // By name first, so that the order does not hang on the link order. The entries
  // themselves never move: Started_ points at them.
  std::vector<Entry*> order;
  for (const auto& u : Units_) order.push_back(u.get());
  std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
    return CompareText(a->Name, b->Name) < 0;
  });
  for (Entry* unit : order) StartOne(*unit);
}

void TUnitList::Finish() {
  std::exception_ptr first;
  while (!Started_.empty()) {
    Entry* unit = Started_.back();
    // Removed before EndProc runs, so a raising routine is not called again and the loop still
    // advances.
    Started_.pop_back();
    unit->State = Entry::NotStarted;
    try {
      if (unit->EndProc) unit->EndProc();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

namespace {

TUnitList& ProgramUnits() {
  // Built on first use, so static initializers in other sources can register units in whatever
  // order they run.
  static TUnitList units;
  return units;
}

}  // namespace

bool RegisterUnit(const char* name, std::initializer_list<const char*> uses,
                  std::function<void()> start, std::function<void()> end) {
  ProgramUnits().Register(name, uses, std::move(start), std::move(end));
  return true;
}

void StartUnits() { ProgramUnits().Start(); }

void FinishUnits() { ProgramUnits().Finish(); }

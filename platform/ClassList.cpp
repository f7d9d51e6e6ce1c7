// The class registry: classes by name (declared in TypInfo.h), and the start-up check
// that every registered class's published names resolve.
#include "platform/ClassList.h"

#include <map>

#include "platform/Units.h"

namespace {

std::map<String, TClass>& Registry() {
  static std::map<String, TClass> classes;  // keyed by upper-case name
  return classes;
}

}  // namespace

bool RegisterClass(TClass cls) {
  Registry()[UpperCase(cls->ClassName())] = cls;
  return true;
}

TClass FindClass(std::string_view name) {
  const auto it = Registry().find(UpperCase(name));
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<TClass> RegisteredClasses() {
  std::vector<TClass> all;
  for (const auto& entry : Registry()) all.push_back(entry.second);
  return all;
}

namespace {

// A class that publishes a name no base declares fails when the program starts, not when
// someone first looks at that class.
void FillEveryClass() {
  for (TClass c : RegisteredClasses()) c->Properties();
}
[[maybe_unused]] const bool kTypInfoRegistered =
    RegisterUnit("TypInfo", {}, FillEveryClass, nullptr);

}  // namespace

TClass GetClass(std::string_view name) {
  if (TClass c = FindClass(name)) return c;
  throw EClassNotFound(Format("Class %s not found", {String(name)}));
}

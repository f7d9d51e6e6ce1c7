// A map from pointers to small values in one open table (linear probing, at most half
// full): finding, adding or taking an entry touches one or two cache lines however many
// it holds, and allocates nothing but when the table doubles. For what every control of
// a form of a hundred thousand joins and leaves, where a node-based map's allocations and
// scattered nodes cost more than the work they index. EraseSlot serves any such table (an
// owner's names are one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Empties slot `at` of an open table (linear probing, a power of two in size): each later
// entry of its run that may stand there moves back, so that every entry stays reachable
// from its home. used(slot) tells a taken slot, home(slot) where its entry belongs.
template <class Slot, class Used, class Home>
void EraseSlot(std::vector<Slot>& table, size_t at, Used used, Home home) {
  const size_t mask = table.size() - 1;
  for (size_t j = (at + 1) & mask; used(table[j]); j = (j + 1) & mask) {
    const size_t h = home(table[j]);
    const bool stays = at < j ? (h > at && h <= j) : (h > at || h <= j);
    if (stays) continue;
    table[at] = std::move(table[j]);
    at = j;
  }
  table[at] = Slot{};
}

template <class V>
class TPointerTable {
 public:
  // The value under key, or none (always none under no key).
  V* Find(const void* key) {
    if (!key || Slots_.empty()) return nullptr;
    for (size_t i = Home(key);; i = Next(i)) {
      if (Slots_[i].Key == key) return &Slots_[i].Value;
      if (!Slots_[i].Key) return nullptr;
    }
  }
  const V* Find(const void* key) const { return const_cast<TPointerTable*>(this)->Find(key); }

  // The value under key (never none), added (value-initialised) when absent. Invalidated
  // by the next add.
  V& operator[](const void* key) {
    if (V* v = Find(key)) return *v;
    if ((Count_ + 1) * 2 > Slots_.size()) Grow();
    size_t i = Home(key);
    while (Slots_[i].Key) i = Next(i);
    Slots_[i] = {key, V{}};
    ++Count_;
    return Slots_[i].Value;
  }

  // Takes key's entry out; false when there is none.
  bool Erase(const void* key) {
    if (!key || Slots_.empty()) return false;
    size_t i = Home(key);
    for (; Slots_[i].Key != key; i = Next(i))
      if (!Slots_[i].Key) return false;
    EraseSlot(
        Slots_, i, [](const Slot& s) { return s.Key != nullptr; },
        [this](const Slot& s) { return Home(s.Key); });
    --Count_;
    return true;
  }

  size_t Size() const { return Count_; }

 private:
  struct Slot {
    const void* Key = nullptr;  // none: free
    V Value{};
  };
  size_t Home(const void* key) const {
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & (Slots_.size() - 1);
  }
  size_t Next(size_t i) const { return (i + 1) & (Slots_.size() - 1); }
  void Grow() {
    std::vector<Slot> old(Slots_.empty() ? 16 : Slots_.size() * 2);
    old.swap(Slots_);
    for (Slot& s : old) {
      if (!s.Key) continue;
      size_t i = Home(s.Key);
      while (Slots_[i].Key) i = Next(i);
      Slots_[i] = std::move(s);
    }
  }

  std::vector<Slot> Slots_;  // a power of two in size
  size_t Count_ = 0;
};

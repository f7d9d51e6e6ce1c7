// Finding and erasing an entry of a long list that is most often near one of its ends: a
// component or control freed on its own is often the first or the last of its owner's or
// parent's, and an owner or parent being destroyed lets them go last first.
#pragma once

#include <vector>

// The entry equal to item, searched from both ends at once (the back first); end() when
// absent. Steps: twice the distance from the nearer end.
template <class T, class U>
typename std::vector<T>::iterator FindFromEnds(std::vector<T>& list, const U& item) {
  size_t front = 0, back = list.size();
  while (front < back) {
    if (list[--back] == item) return list.begin() + static_cast<std::ptrdiff_t>(back);
    if (front < back && list[front] == item)
      return list.begin() + static_cast<std::ptrdiff_t>(front);
    ++front;
  }
  return list.end();
}

// Erases the entry equal to item; false when absent.
template <class T, class U>
bool EraseFromEnds(std::vector<T>& list, const U& item) {
  const auto it = FindFromEnds(list, item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

#pragma once
// List and set helpers of the game's toolbox.
#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace Extensions {

/// Adds every item to the set in order; true only when every item was new.
template <class Set, std::ranges::input_range R>
bool AddRange(Set& set, const R& items) {
  bool allNew = true;
  for (const auto& item : items) allNew = set.insert(item).second && allNew;
  return allNew;
}

/// Removes every element that satisfies the predicate.
template <class Set, class Predicate>
void RemoveAll(Set& set, Predicate predicate) {
  std::erase_if(set, predicate);
}

/// Sets every element to `value`.
template <class T>
void Populate(std::span<T> array, const T& value) {
  std::fill(array.begin(), array.end(), value);
}

/// "[ 1, 2, 3 ]"; an empty list gives "[  ]".
template <class T>
std::string Print(const std::vector<T>& list) {
  std::string text = "[ ";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ", ";
    text += fmt::format("{0}", list[i]);
  }
  return text + " ]";
}

/// The element at `index` (counted from 0) and true; T's default and false for an index outside
/// the list.
template <class T>
bool TryGetValue(const std::vector<T>& list, int index, T& value) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    value = T{};
    return false;
  }
  value = list[static_cast<size_t>(index)];
  return true;
}

}  // namespace Extensions

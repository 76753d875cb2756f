#pragma once
// Reorders a chain's prepared unit presets while keeping each near its place: the list is cut
// into `numberOfGroups` consecutive groups of ceil(count / groups) elements (the last non-empty
// one may be shorter) and each group is shuffled on its own with a forward Fisher-Yates over the
// engine's shared generator. A group count below 1 (bad remote data) is logged and counts as 1.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

class UnitsShuffleHelper {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = engine::Random::Range(i, count);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  template <class T>
  static std::vector<T> ShuffleByGroups(const std::vector<T>& inputList, int numberOfGroups) {
    if (numberOfGroups < 1) {
      engine::Debug::LogError("UnitsShuffleHelper: " + std::to_string(numberOfGroups) +
                              " shuffle groups asked for; the units are shuffled as one group.");
      numberOfGroups = 1;
    }
    const size_t count = inputList.size();
    const size_t size = static_cast<size_t>(std::ceil(static_cast<double>(count) / static_cast<double>(numberOfGroups)));
    std::vector<T> result;
    result.reserve(count);
    for (int g = 0; g < numberOfGroups; ++g) {
      const size_t from = static_cast<size_t>(g) * size;
      if (from >= count) break;
      std::vector<T> group(inputList.begin() + static_cast<std::ptrdiff_t>(from),
                           inputList.begin() + static_cast<std::ptrdiff_t>(std::min(count, from + size)));
      Shuffle(group);
      for (auto& item : group) result.push_back(std::move(item));
    }
    return result;
  }
};

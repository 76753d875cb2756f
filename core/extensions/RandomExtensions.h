#pragma once
// Random picks of the game's toolbox. Draws use the engine's shared generator: a float draw
// includes both bounds, an integer draw includes the lower and excludes the upper bound.
#include <algorithm>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Vector2.h"

namespace Extensions {

/// A random element; T's default value when the list is empty.
template <class T>
T GetRandom(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// A random element of any sequence (copied into a list first).
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandom(const R& sequence) {
  return GetRandom(std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(sequence), std::ranges::end(sequence)));
}

/// A float draw from range.x to range.y (both included).
inline float GetRandom(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }

/// -1 for an empty list, else a random index.
template <class T>
int GetRandomIndex(const std::vector<T>& list) {
  if (list.empty()) return -1;
  return engine::Random::Range(0, static_cast<int>(list.size()));
}

/// An integer from min (included) to max (excluded) other than `exclusion`, every other value
/// equally likely. When the range holds no other value, min is returned with an error line.
int RandomRangeWithout(int min, int max, int exclusion);

/// -1 for an empty list, else a random index other than `exclusion`.
template <class T>
int GetRandomIndexWithout(const std::vector<T>& list, int exclusion) {
  if (list.empty()) return -1;
  return RandomRangeWithout(0, static_cast<int>(list.size()), exclusion);
}

/// +1 when a float draw from 0 to 1 is below `probability` (clamped to 0..1), else -1.
int RandomSign(float probability);
/// True when a float draw from 0 to 1 is below `probability` (clamped to 0..1).
bool RandomBool(float probability);
/// Red, green and blue drawn from 0 to 1; alpha 1.
engine::Color RandomColor();

/// Removes and returns a random element. Throws std::logic_error for an empty collection.
template <class T>
T RemoveRandom(std::vector<T>& collection) {
  if (collection.empty()) throw std::logic_error("RemoveRandom: the collection is empty.");
  T item = GetRandom(collection);
  collection.erase(std::find(collection.begin(), collection.end(), item));
  return item;
}

/// A random element of `pool` that is not among the last `nonRepeatCount` + 1 picks, which wait
/// in `tempPool` (oldest first) until they come back. With both lists empty it logs an error and
/// returns T's default value.
template <class T>
T GetNotRepeatItem(std::vector<T>& pool, std::vector<T>& tempPool, int nonRepeatCount) {
  auto moveOldestBack = [&] {
    pool.push_back(std::move(tempPool.front()));
    tempPool.erase(tempPool.begin());
  };
  if (pool.empty()) {
    if (tempPool.empty()) {
      engine::Debug::LogError("It's impossible to get a random element from empty list.");
      return T{};
    }
    moveOldestBack();
  }
  T pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  if (static_cast<long long>(tempPool.size()) > nonRepeatCount) moveOldestBack();
  tempPool.push_back(pick);
  pool.erase(std::find(pool.begin(), pool.end(), pick));
  return pick;
}

/// Shuffles in place with a generator of its own (not the shared one).
template <class T>
void Shuffle(std::vector<T>& list) {
  std::mt19937 generator = engine::Random::MakeGenerator();
  for (size_t n = list.size(); n > 1;) {
    const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
    --n;
    std::swap(list[k], list[n]);
  }
}

}  // namespace Extensions

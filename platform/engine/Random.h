#pragma once
// The engine's shared random generator: float ranges include both bounds, integer ranges
// exclude the upper one. Seedable, and scriptable: tests queue exact results.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  /// A float in [min, max] (both included).
  static float Range(float min, float max);
  /// An int in [min, max) (max excluded); min when max <= min.
  static int Range(int min, int max);
  /// A float in [0, 1] (both included).
  static float value();
  /// A uniform point inside the unit circle, as (x, y).
  static void InsideUnitCircle(float& x, float& y);
  /// The seed for a separate generator (shuffles make their own; see MakeGenerator).
  static std::mt19937 MakeGenerator();

  // Scripting: the next draws of that kind return these values, in order, before the generator
  // is used again. Float scripts serve Range(float, float) and value(); scripted results are
  // returned as given.
  static void ScriptFloats(std::initializer_list<float> values);
  static void ScriptInts(std::initializer_list<int> values);
  /// Seeds for the next generators made by MakeGenerator.
  static void ScriptGeneratorSeeds(std::initializer_list<uint32_t> seeds);
  static void ClearScripts();
  static size_t ScriptedLeft();

 private:
  static std::mt19937& Engine();
  static inline std::deque<float> floats;
  static inline std::deque<int> ints;
  static inline std::deque<uint32_t> seeds;
};

}  // namespace engine

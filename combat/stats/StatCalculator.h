#pragma once
// Evaluates a stat from its base value and modifiers, in single precision:
//   1. v = base + the value of every Flat modifier, in list order;
//   2. v *= the value of every Multiplier modifier, one after another;
//   3. v *= the value of every GlobalMultiplier modifier, one after another;
//   4. below min gives min, otherwise above max gives max.
// Modifiers of type None take no part, and the stat type of a modifier is not looked at.
// Example: base 10, Flat +5, Multiplier 1.2, GlobalMultiplier 2 gives (10 + 5) x 1.2 x 2 = 36.
#include <vector>

#include "combat/stats/StatModifier.h"
#include "platform/engine/Vector2.h"

namespace Core::Stats {

class StatCalculator {
 public:
  /// `minMaxValue` is (min, max).
  static float CalculateModifiedStat(float baseValue, engine::Vector2 minMaxValue,
                                     const std::vector<Modifiers::StatModifier>& modifiers);
};

}  // namespace Core::Stats

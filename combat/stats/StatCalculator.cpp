/*
 * Folds a modifier list into one number, with one pass per kind, so a Multiplier listed before a
 * Flat still scales it.
 */
#include "combat/stats/StatCalculator.h"

namespace Core::Stats {

using Modifiers::StatModifier;
using Modifiers::StatModifierType;

float StatCalculator::CalculateModifiedStat(float baseValue, engine::Vector2 minMaxValue,
                                            const std::vector<StatModifier>& modifiers) {
  float v = baseValue;
  for (const StatModifier& m : modifiers)
    if (m.modifierType == StatModifierType::Flat) v += m.value;
  for (const StatModifier& m : modifiers)
    if (m.modifierType == StatModifierType::Multiplier) v *= m.value;
  for (const StatModifier& m : modifiers)
    if (m.modifierType == StatModifierType::GlobalMultiplier) v *= m.value;
  // Only the final value is bounded: base 10 with Flat -15 and Flat +8 passes through -5 and still
  // gives 3.
  if (v < minMaxValue.x) return minMaxValue.x;
  if (v > minMaxValue.y) return minMaxValue.y;
  return v;
}

}  // namespace Core::Stats

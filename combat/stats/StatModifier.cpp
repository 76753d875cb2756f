/*
 * Builds modifiers and decides when two count as the same, which is how a stat finds the one to
 * remove.
 */
#include "combat/stats/StatModifier.h"

#include <cmath>
#include <utility>

namespace Core::Stats::Modifiers {

StatModifier::StatModifier(StatType statType, float value, StatModifierType modifierType, std::string source)
    : statType(statType), modifierType(modifierType), value(value), source(std::move(source)) {}

// The tolerance absorbs float rounding, so 1.2 and 1.20005 match; the source text must match
// exactly.
bool StatModifier::Equals(const StatModifier& other) const {
  return statType == other.statType && modifierType == other.modifierType && source == other.source &&
         std::fabs(value - other.value) <= 0.0001f;
}

}  // namespace Core::Stats::Modifiers

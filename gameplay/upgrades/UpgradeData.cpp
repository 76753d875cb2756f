/*
 * Compares stat types only, never amounts; an empty list on either side gives false.
 */
#include "gameplay/upgrades/UpgradeData.h"

bool UpgradeData::HasModifiers(const std::vector<Core::Stats::Modifiers::StatModifier>& otherModifiers) const {
  for (const auto& own : modifiers)
    for (const auto& other : otherModifiers)
      if (own.statType == other.statType) return true;
  return false;
}

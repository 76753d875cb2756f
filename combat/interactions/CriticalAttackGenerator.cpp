/*
 * Compares a stat's value with one random draw, strictly, so a chance of 0 fails even on a draw of
 * 0.
 */
#include "combat/interactions/CriticalAttackGenerator.h"

#include "platform/engine/Random.h"

namespace Core::Characters::Interactions::Combat {

bool CriticalAttackGenerator::Generate(Core::Stats::Stat* criticalChanceStat) {
  const float chance = criticalChanceStat != nullptr ? criticalChanceStat->Value() : 0.0f;
  return chance > engine::Random::value();
}

}  // namespace Core::Characters::Interactions::Combat

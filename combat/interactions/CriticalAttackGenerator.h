#pragma once
// The critical roll of the game: a hit is critical when the CriticalChance stat's value is
// greater than a uniform draw in [0, 1] from the engine's shared generator. So a chance of 0
// never crits and a chance above 1 always does. A missing stat counts as a chance of 0 (and
// still takes a draw, so the generator's sequence does not depend on the shooter's stats).
#include "combat/stats/Stat.h"

namespace Core::Characters::Interactions::Combat {

class CriticalAttackGenerator {
 public:
  static bool Generate(Core::Stats::Stat* criticalChanceStat);
};

}  // namespace Core::Characters::Interactions::Combat

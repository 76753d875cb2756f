#pragma once
// Adds the bought talents' stat modifiers to an actor's stats, in the order the talents give them
// (regular track, then ad track), each with AddModifier; the constructor does the whole work and
// nothing is kept.
#include "combat/player/ITalentsStats.h"
#include "combat/stats/IStatsProvider.h"

namespace Core::Characters {

class ActorTalentsProvider {
 public:
  /// Adds the modifiers that `source` (ITalentsStats::Instance by default) gives.
  explicit ActorTalentsProvider(Core::Stats::IStatsProvider* statsProvider);
  ActorTalentsProvider(Core::Stats::IStatsProvider* statsProvider, ITalentsStats* source);
};

}  // namespace Core::Characters

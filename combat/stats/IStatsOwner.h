#pragma once
// Whatever owns a set of stats (the player, an enemy, a chain unit): how state behaviours and
// conditions reach them through the owner's state-machine context.
#include "combat/stats/IStatsProvider.h"
#include "core/states/StateParts.h"

namespace Core::Stats {

class IStatsOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IStatsProvider* StatsProvider() = 0;
};

}  // namespace Core::Stats

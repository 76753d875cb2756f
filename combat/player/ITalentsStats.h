#pragma once
// What the player's stats need of the talents, which live above the combat library (the meta
// game): the modifiers of every talent bought, regular track first, then the ad track. The talent
// side installs its implementation in Instance when its service is created and removes it when
// the service ends; without one the player gets no talent modifiers.
#include <vector>

#include "combat/stats/StatModifier.h"

namespace Core::Characters {

class ITalentsStats {
 public:
  virtual ~ITalentsStats() = default;
  virtual std::vector<Core::Stats::Modifiers::StatModifier> GetTalentsModifiers() = 0;

  static inline ITalentsStats* Instance = nullptr;
};

}  // namespace Core::Characters

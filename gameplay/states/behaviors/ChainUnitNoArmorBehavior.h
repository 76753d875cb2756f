#pragma once
// On every entry the health holds the unit's real health: maximum and value become its Health
// stat. A unit without a Health stat is logged and keeps its health.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/stats/IStatsProvider.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitNoArmorBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitNoArmorBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

#pragma once
// On every entry, a unit whose stats hold a Health stat has its floating health label hidden
// (the layer plays the label's hide and returns it to the pool). Leaving does nothing.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/stats/IStatsProvider.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitHideHealthBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitHideHealthBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override {}

  template <class V>
  void Fields(V& v) {
    (void)v;
  }

 private:
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
};

}  // namespace Core::Characters::States::Behaviors::Combat

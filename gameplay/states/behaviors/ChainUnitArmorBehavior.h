#pragma once
// On entry (once, unless `canRepeat`), the health holds the armour: maximum and value become the
// unit's Armor stat. A unit without an Armor stat is logged and keeps its health.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/stats/IStatsProvider.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitArmorBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitArmorBehavior";
  bool canRepeat = false;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
  bool isExecuted = false;
 public:

  template <class V>
  void Fields(V& v) {
    v("canRepeat", canRepeat);
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

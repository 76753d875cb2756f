#pragma once
// While current, damage the unit's own Damageable takes comes off its health: the hit's damage
// (critical multiplier included) plus every non-critical effect value. At no health left, with
// `canInvokeDeath`, the unit raises its death.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/Event.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitHitBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitHitBehavior";
  bool canInvokeDeath = true;
  /// The amount a hit takes off.
  static float DamageOf(const Unit::IDamageData& data);

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
  Core::Interactions::Damageable::Damageable* damageable = nullptr;
  engine::Subscription hit;
 public:

  template <class V>
  void Fields(V& v) {
    v("canInvokeDeath", canInvokeDeath);
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

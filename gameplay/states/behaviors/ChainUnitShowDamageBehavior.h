#pragma once
// While current, every hit the unit's own Damageable takes (the damage it really receives, after
// the chain has passed hits on the head or tail to their neighbours) shows its damage numbers at
// the unit's centre point. Leaving stops listening.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/Event.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitShowDamageBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitShowDamageBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override { hit.Reset(); }

  template <class V>
  void Fields(V& v) {
    (void)v;
  }

 private:
  ChainUnit* chainUnit = nullptr;
  engine::Subscription hit;
};

}  // namespace Core::Characters::States::Behaviors::Combat

#pragma once
// On entry, switches on the trigger collider of every part of the unit.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitEnableTriggerBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitEnableTriggerBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

/*
 * Declares a state behaviour that holds a pointer to its chain unit between the state machine's
 * calls.
 */
#pragma once
// On entry, the unit raises its death.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class UnitInvokeDeathBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.UnitInvokeDeathBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  // Starts null, so entry has no unit to act on until a binding has succeeded.
  ChainUnit* chainUnit = nullptr;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

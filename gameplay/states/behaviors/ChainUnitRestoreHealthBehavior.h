#pragma once
// On entry, heals the unit fully (adds its health maximum, capped at the maximum).
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitRestoreHealthBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitRestoreHealthBehavior";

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

#pragma once
// On entry, destroys the unit's object (its parts, effects and machine with it); its chain drops
// it from every list as it goes.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class UnitDestroyBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.UnitDestroyBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* unit = nullptr;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

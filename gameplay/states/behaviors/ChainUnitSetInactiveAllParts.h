#pragma once
// On entry, switches off the object of every part of the unit, last part first (nothing is
// destroyed).
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors {

class ChainUnitSetInactiveAllParts : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.ChainUnitSetInactiveAllParts";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
 public:
  void DestroyParts();

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors

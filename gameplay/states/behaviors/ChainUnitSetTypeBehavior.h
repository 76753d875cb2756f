#pragma once
// On entry, retypes the unit to `type` (with `useStartType`, back to the type it was built with);
// with `revertOnExit`, leaving the state gives back the type saved on entry.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors {

class ChainUnitSetTypeBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.ChainUnitSetTypeBehavior";
  ChainUnitType type = ChainUnitType::None;
  bool useStartType = false;
  bool revertOnExit = false;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
  ChainUnitType savedType = ChainUnitType::None;
 public:
  void SetType();
  void RevertType();
  void SaveStartType();

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("useStartType", useStartType);
    v("revertOnExit", revertOnExit);
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors

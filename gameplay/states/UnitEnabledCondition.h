#pragma once
// Done while the unit is in its chain (not disabled).
// A condition whose binding failed (logged by the machine) is never done.
#include <string_view>

#include "core/states/StateParts.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Conditions {

class UnitEnabledCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Conditions.UnitEnabledCondition";
  void Initialize(Core::States::StateMachine* stateMachine) override { unit = BindChainUnit<IUnit>(stateMachine); }
  void OnEnter() override {}
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool IsDone() override { return isDone = unit && !unit->IsDisabled(); }
  template <class V>
  void Fields(V&) {}

 private:
  bool isDone = false;
  ::Unit* unit = nullptr;
};

}  // namespace Core::Characters::States::Conditions

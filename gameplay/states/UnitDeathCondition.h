#pragma once
// Done once the chain has removed the unit after its death (IsDead).
// A condition whose binding failed (logged by the machine) is never done.
#include <string_view>

#include "core/states/StateParts.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Conditions {

class UnitDeathCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Conditions.UnitDeathCondition";
  void Initialize(Core::States::StateMachine* stateMachine) override { unit = BindChainUnit<IUnit>(stateMachine); }
  void OnEnter() override {}
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool IsDone() override { return isDone = unit && unit->IsDead(); }
  template <class V>
  void Fields(V&) {}

 private:
  bool isDone = false;
  ::Unit* unit = nullptr;
};

}  // namespace Core::Characters::States::Conditions

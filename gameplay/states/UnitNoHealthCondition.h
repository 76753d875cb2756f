#pragma once
// Latched once the unit's health is at most 0.1, until the state is entered again.
// A condition whose binding failed (logged by the machine) is never done.
#include <string_view>

#include "core/states/StateParts.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Conditions {

class UnitNoHealthCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Conditions.UnitNoHealthCondition";
  void Initialize(Core::States::StateMachine* stateMachine) override {
    chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
  }
  void OnEnter() override { isDone = false; }
  void OnUpdate() override {
    // Once latched nothing can unset it before the next entry, so the health is not read again.
    if (isDone || !chainUnit) return;
    if (auto* health = chainUnit->HealthProvider(); health && health->Value() <= 0.1f) isDone = true;
  }
  void OnExit() override {}
  bool IsDone() override { return isDone; }
  template <class V>
  void Fields(V&) {}

 private:
  bool isDone = false;
  ChainUnit* chainUnit = nullptr;
};

}  // namespace Core::Characters::States::Conditions

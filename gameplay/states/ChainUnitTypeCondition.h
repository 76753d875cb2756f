#pragma once
// Done while the unit has (Default) or has not (Inverted) `unitType`: tested every frame after
// the state's behaviours (OnUpdate), or on each type change while the state is current (OnEvent;
// the type at entry does not count). None never becomes done.
// A condition whose binding failed (logged by the machine) is never done.
#include <string_view>

#include "core/states/StateParts.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitType.h"
#include "platform/engine/Event.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Conditions {

class ChainUnitTypeCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Conditions.ChainUnitTypeCondition";
  enum class ConditionType : int { None = 0, Default = 1, Inverted = 2 };
  enum class ValidationType : int { None = 0, OnUpdate = 1, OnEvent = 2 };

  ChainUnitType unitType = ChainUnitType::None;
  ConditionType conditionType = ConditionType::Default;
  ValidationType validationType = ValidationType::OnUpdate;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { typeChanged.Reset(); }
  bool IsDone() override { return isDone; }

  template <class V>
  void Fields(V& v) {
    v("unitType", unitType);
    v("conditionType", conditionType);
    v("validationType", validationType);
  }

 private:
  void Test(ChainUnitType type);
  bool isDone = false;
  ChainUnit* chainUnit = nullptr;
  engine::Subscription typeChanged;
};

}  // namespace Core::Characters::States::Conditions

/*
 * Compares the bound unit's type with unitType and keeps the outcome in isDone, fed either by the
 * per-frame update or by the type-change subscription that OnEnter opens and OnExit drops.
 */
#include "gameplay/states/ChainUnitTypeCondition.h"

namespace Core::Characters::States::Conditions {

void ChainUnitTypeCondition::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitTypeCondition::OnEnter() {
  isDone = false;
  if (validationType == ValidationType::OnEvent && chainUnit)
    typeChanged = chainUnit->OnTypeChanged.Subscribe([this](ChainUnit&, ChainUnitType type) { Test(type); });
}

void ChainUnitTypeCondition::OnUpdate() {
  if (validationType == ValidationType::OnUpdate && chainUnit) Test(chainUnit->Type());
}

void ChainUnitTypeCondition::Test(ChainUnitType type) {
  // Each test overwrites isDone, so under Default a unit that gains unitType and then loses it is
  // no longer done.
  if (conditionType == ConditionType::Default) isDone = type == unitType;
  else if (conditionType == ConditionType::Inverted) isDone = type != unitType;
}

}  // namespace Core::Characters::States::Conditions

/*
 * Changes the type of units along a chain and can give the old types back. OnEnter makes a new
 * record table and passes ChainSpread a step that records and retypes one unit; ApplyUnitType does
 * the same for a direct caller, using the current table. RevertChainType walks that table when the
 * state is left with revertOnExit set.
 */
#include "gameplay/states/behaviors/ChainSetTypeBehavior.h"

#include <memory>

#include "gameplay/states/ContextBinding.h"
#include "gameplay/states/behaviors/ChainSpread.h"

namespace Core::Characters::States::Behaviors {

void ChainSetTypeBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

bool ChainSetTypeBehavior::ApplyUnitType(ChainUnit& unit) {
  // Before the first entry there is no table, so nothing is retyped: a change that could not be
  // recorded could not be reverted.
  if (!unitTypesMap || unitTypesMap->contains(&unit)) return false;
  // The old type has to be read before SetType; recorded afterwards, it would equal the new type
  // and the revert would change nothing.
  unitTypesMap->emplace(&unit, Record{engine::Ref<ChainUnit>(&unit), unit.Type()});
  unit.SetType(type);
  return true;
}

void ChainSetTypeBehavior::OnEnter() {
  canExit = true;
  unitTypesMap = std::make_shared<std::unordered_map<ChainUnit*, Record>>();
  if (!chainUnit) return;
  // The step keeps its own handle on the table and the target type: it may run after this state
  // copy is gone.
  auto table = unitTypesMap;
  // Copied by value, so editing type while a spread is running does not affect the units it has
  // yet to reach.
  const ChainUnitType target = type;
  auto step = [table, target](ChainUnit& unit) {
    if (table->contains(&unit)) return false;
    table->emplace(&unit, Record{engine::Ref<ChainUnit>(&unit), unit.Type()});
    unit.SetType(target);
    return true;
  };
  if (behaviorType == BehaviorType::All) {
    if (auto* controller = ChainSpread::ControllerOf(chainUnit)) ChainSpread::AllUnits(*controller, delay, step);
  } else if (behaviorType == BehaviorType::SpreadFromUnit) {
    ChainSpread::Start(*chainUnit, delay, step);
  }
}

void ChainSetTypeBehavior::OnExit() {
  if (revertOnExit) RevertChainType();
}

void ChainSetTypeBehavior::RevertChainType() {
  if (!unitTypesMap) return;
  for (auto& [key, record] : *unitTypesMap)
    if (ChainUnit* unit = record.unit.Get()) unit->SetType(record.type);
}

}  // namespace Core::Characters::States::Behaviors

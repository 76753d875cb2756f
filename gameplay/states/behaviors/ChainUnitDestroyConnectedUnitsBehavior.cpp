/*
 * Blasts the units next to this one in its chain. OnEnter finds the unit's index in a copy of the
 * controller's list, gathers the neighbours that are not chain ends, and then sends each a
 * DamageData through its Damageable. Gathering comes first because a blast may destroy units.
 */
#include "gameplay/states/behaviors/ChainUnitDestroyConnectedUnitsBehavior.h"

#include <algorithm>
#include <vector>

#include "combat/interactions/DamageData.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitDestroyConnectedUnitsBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitDestroyConnectedUnitsBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit || !chainUnit->transform()->parent()) return;
  auto* controller = chainUnit->transform()->parent()->GetComponent<ChainUnitsController>();
  if (!controller) return;
  const std::vector<ChainUnit*> units = controller->Units();
  auto it = std::find(units.begin(), units.end(), chainUnit);
  if (it == units.end()) return;
  const size_t i = static_cast<size_t>(it - units.begin());
  std::vector<engine::Ref<ChainUnit>> neighbours;
  // Neither end of the chain is ever a neighbour.
  if (i >= 2) neighbours.emplace_back(units[i - 1]);
  // In a chain of five, the unit at index 2 hits 1 and 3, while the one at 3 hits 2 alone, since 3
  // + 2 is not below 5. Adding to i rather than subtracting from size() avoids unsigned
  // wrap-around on a short list.
  if (i + 2 < units.size()) neighbours.emplace_back(units[i + 1]);
  using Core::Characters::Interactions::Damageable::DamageData;
  using Core::Characters::Interactions::Damageable::DamageEffect;
  using Core::Characters::Interactions::Damageable::DamageEffectType;
  for (const auto& ref : neighbours) {
    ChainUnit* neighbour = ref.Get();  // an earlier blast may have destroyed it
    if (!neighbour || !neighbour->Damageable()) continue;
    const float remaining = neighbour->HealthProvider() ? neighbour->HealthProvider()->Value() : 0.0f;
    DamageData blast(nullptr, 0.0f);
    // The damage sits in the effect, with a base of 0. ChainUnitHitBehavior::DamageOf adds
    // non-critical effects whole, so 40 health left gives 0 + 40. Without a health provider the
    // amount is 0.
    blast.damageEffects.emplace_back(DamageEffectType::Fire, remaining);
    neighbour->Damageable()->HandleDamage(blast);
  }
}

void ChainUnitDestroyConnectedUnitsBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat

/*
 * Takes the armour off a unit in two passes: OnEnter first gathers up to one piece per part into
 * armorsParts, then empties that list from the back, starting a hide animation for each live
 * piece. The return to the pool is left to the callback passed along with the animation.
 */
#include "gameplay/states/behaviors/ChainUnitDestroyArmorBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "platform/pool/ObjectPool.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitDestroyArmorBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitDestroyArmorBehavior::OnEnter() {
  canExit = true;
  if (!chainUnit) return;
  for (ChainUnitPart* part : chainUnit->UnitParts())
    if (UnitArmor* armor = part->Rotator()->GetComponentInChildren<UnitArmor>(false)) armorsParts.emplace_back(armor);
  while (!armorsParts.empty()) {
    engine::Ref<UnitArmor> armor = armorsParts.back();
    // Popped before the liveness check, so dead entries leave too and the next entry starts with
    // an empty list.
    armorsParts.pop_back();
    if (!armor.Get()) continue;
    // Captured as a Ref because the object may be gone by the time the callback runs.
    engine::Ref<engine::GameObject> object(armor->gameObject());
    Features::SimpleAnimation::SimpleAnimationExtensions::SetInactiveWithAnimation(object.Get(), [object] {
      // Armour built into the unit's template was never spawned: hidden is where it stays.
      if (auto* o = object.Get(); o && pool::ObjectPool::IsSpawned(o)) pool::ObjectPool::Despawn(o);
    });
  }
}

void ChainUnitDestroyArmorBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat

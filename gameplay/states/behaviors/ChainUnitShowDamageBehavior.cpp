#include "gameplay/states/behaviors/ChainUnitShowDamageBehavior.h"

#include "combat/ui/DamageDisplayUIProvider.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitShowDamageBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitShowDamageBehavior::OnEnter() {
  canExit = true;
  hit.Reset();
  if (!chainUnit || !chainUnit->Damageable()) return;
  // The unit owns both the Damageable and this machine, so the handler never outlives the unit.
  hit = chainUnit->Damageable()->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, ::Unit::IDamageData& damageData) {
    Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider::Add(damageData, chainUnit->GetCenterPoint());
  });
}

}  // namespace Core::Characters::States::Behaviors::Combat

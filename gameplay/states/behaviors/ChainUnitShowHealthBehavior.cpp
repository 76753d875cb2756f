/*
 * Registers the unit's health with the health display on entry, using providers and a unit that
 * Initialize resolves once from the machine's context.
 */
#include "gameplay/states/behaviors/ChainUnitShowHealthBehavior.h"

#include "combat/interactions/IHealthOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

// Each lookup stands alone and leaves its pointer null on failure; OnEnter needs all three.
void ChainUnitShowHealthBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Stats::IStatsOwner* statsOwner = nullptr;
  if (stateMachine->TryGetFromContext(statsOwner)) statsProvider = statsOwner->StatsProvider();
  Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
  if (stateMachine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitShowHealthBehavior::OnEnter() {
  canExit = true;
  // The null checks come before HasStat, which is called through statsProvider. A unit without a
  // Health stat gets no label, and no error is logged here.
  if (!statsProvider || !healthProvider || !chainUnit || !statsProvider->HasStat(Core::Stats::StatType::Health)) return;
  Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider::Add(healthProvider, chainUnit->GetCenterPoint(), offset, textColor);
}

}  // namespace Core::Characters::States::Behaviors::Combat

/*
 * Removes a unit's health display on entry. Initialize takes the stats and health providers from
 * the context; the stats only decide whether there is a Health stat, while the health provider is
 * what identifies the display to remove.
 */
#include "gameplay/states/behaviors/ChainUnitHideHealthBehavior.h"

#include "combat/interactions/IHealthOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitHideHealthBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Stats::IStatsOwner* statsOwner = nullptr;
  if (stateMachine->TryGetFromContext(statsOwner)) statsProvider = statsOwner->StatsProvider();
  Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
  if (stateMachine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
}

void ChainUnitHideHealthBehavior::OnEnter() {
  canExit = true;
  if (!statsProvider || !healthProvider || !statsProvider->HasStat(Core::Stats::StatType::Health)) return;
  Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider::Remove(healthProvider);
}

}  // namespace Core::Characters::States::Behaviors::Combat

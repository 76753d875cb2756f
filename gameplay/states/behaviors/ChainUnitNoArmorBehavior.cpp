/*
 * Copies the unit's Health stat into its health provider on entry, through the two providers that
 * Initialize looks up once from the machine's context.
 */
#include "gameplay/states/behaviors/ChainUnitNoArmorBehavior.h"

#include "core/states/StateMachine.h"

#include "combat/interactions/IHealthOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/Stat.h"
#include "platform/engine/Debug.h"

namespace Core::Characters::States::Behaviors::Combat {

// The two lookups are independent; one that fails leaves its pointer null, and OnEnter then
// changes nothing.
void ChainUnitNoArmorBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Stats::IStatsOwner* statsOwner = nullptr;
  if (stateMachine->TryGetFromContext(statsOwner)) statsProvider = statsOwner->StatsProvider();
  Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
  if (stateMachine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
}

void ChainUnitNoArmorBehavior::OnEnter() {
  canExit = true;
  if (!statsProvider || !healthProvider) return;

  Core::Stats::Stat* stat = nullptr;
  if (!statsProvider->TryGetStat(Core::Stats::StatType::Health, stat) || !stat) {
    engine::Debug::LogError("ChainUnitNoArmorBehavior: the unit has no Health stat; its health is left as it is.");

    return;
  }
  // The maximum goes first, so the value is set with the new maximum already in place. A stat of
  // 120 gives 120 of 120, whatever the health was before.
  healthProvider->SetMaxValue(stat->Value());
  healthProvider->SetValue(stat->Value());

}

void ChainUnitNoArmorBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat

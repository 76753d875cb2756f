/*
 * Turns a unit's Armor stat into its health. Initialize fetches the stats and health providers
 * from the state machine's context, and OnEnter needs both: it returns without marking itself
 * executed when either is null.
 */
#include "gameplay/states/behaviors/ChainUnitArmorBehavior.h"

#include "core/states/StateMachine.h"

#include "combat/interactions/IHealthOwner.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/Stat.h"
#include "platform/engine/Debug.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitArmorBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Stats::IStatsOwner* statsOwner = nullptr;
  if (stateMachine->TryGetFromContext(statsOwner)) statsProvider = statsOwner->StatsProvider();
  Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
  if (stateMachine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
}

void ChainUnitArmorBehavior::OnEnter() {
  canExit = true;
  if (!statsProvider || !healthProvider) return;
  if (isExecuted && !canRepeat) return;
  Core::Stats::Stat* stat = nullptr;
  if (!statsProvider->TryGetStat(Core::Stats::StatType::Armor, stat) || !stat) {
    engine::Debug::LogError("ChainUnitArmorBehavior: the unit has no Armor stat; its health is left as it is.");
    // Marked as executed here too, so without canRepeat the error is logged once, not on every
    // entry.
    isExecuted = true;
    return;
  }
  // The maximum goes first, which matters if the provider limits the value to its maximum.
  healthProvider->SetMaxValue(stat->Value());
  healthProvider->SetValue(stat->Value());
  isExecuted = true;
}

void ChainUnitArmorBehavior::OnExit() {}

}  // namespace Core::Characters::States::Behaviors::Combat

/*
 * Registers the stats and damage assets and the health and hit components with the engine's type
 * registry, and nothing else: no reset handler and no guard against a second call.
 */
#include "combat/CombatContentTypes.h"

#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/interactions/DamageHandler.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/HitPoints.h"
#include "combat/stats/AllStatsInfo.h"
#include "combat/stats/StatsConfig.h"
#include "platform/engine/TypeRegistry.h"

// CombatLibrary::Register lists the same seven types, so a renamed type has to change in both
// places.
void RegisterCombatContentTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<Core::Stats::StatsConfig>();
  TypeRegistry::RegisterAsset<AllStatsInfo>();
  TypeRegistry::RegisterAsset<Core::Characters::Combat::Damage::AllDamageEffectsData>();

  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::Health>();
  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::DamageHandler>();
  TypeRegistry::RegisterComponent<Core::Interactions::Damageable::Damageable>();
  TypeRegistry::RegisterComponent<Core::Characters::HitPoints>();
}

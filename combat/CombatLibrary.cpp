#include "combat/CombatLibrary.h"

#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/interactions/DamageDataPool.h"
#include "combat/interactions/DamageHandler.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/HitPoints.h"
#include "combat/interactions/MeshHolder.h"
#include "combat/interactions/RadialVision.h"
#include "combat/interactions/TriggerArea.h"
#include "combat/interactions/Vision.h"
#include "combat/stats/AllStatsInfo.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileAutoDespawnAttribute.h"
#include "combat/weapons/ProjectileBounceAttribute.h"
#include "combat/weapons/ProjectileBounceForceAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileDirectionForceAttribute.h"
#include "combat/weapons/ProjectileFireEffectAttribute.h"
#include "combat/weapons/ProjectileFrostEffectAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "combat/weapons/ProjectilePoisonEffectAttribute.h"
#include "combat/weapons/ProjectileShakeImpulseAttribute.h"
#include "combat/weapons/ProjectileVfxAttribute.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "core/CoreLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void CombatLibrary::Register() {
  Core::CoreLibrary::Register();
  if (!engine::Libraries::FirstRegistration("combat")) return;
  using Core::Characters::Combat::Damage::AllDamageEffectsData;
  using Core::Characters::Interactions::Damageable::DamageDataPool;

  // The catalogues' tables are published by their services and the record pool fills as volleys
  // fly: a new world starts without them.
  engine::World::AddResetHandler([] {
    AllStatsInfo::DataByLevel.clear();
    AllDamageEffectsData::DataByType.clear();
    DamageDataPool::Clear();
  });

  using engine::TypeRegistry;
  namespace P = Core::Weapons::Projectiles;
  namespace D = Core::Characters::Interactions::Detectable;
  TypeRegistry::RegisterAsset<Core::Stats::StatsConfig>();
  TypeRegistry::RegisterAsset<AllStatsInfo>();
  TypeRegistry::RegisterAsset<Core::Characters::Combat::Damage::AllDamageEffectsData>();
  TypeRegistry::RegisterAsset<P::ProjectileAutoDespawnAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileBounceAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileBounceForceAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileCollisionsAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileDamageAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileDirectionForceAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileFireEffectAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileFrostEffectAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileLineForceAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectilePiercingAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectilePoisonEffectAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileShakeImpulseAttribute>();
  TypeRegistry::RegisterAsset<P::ProjectileVfxAttribute>();

  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::Health>();
  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::DamageHandler>();
  TypeRegistry::RegisterComponent<Core::Interactions::Damageable::Damageable>();
  TypeRegistry::RegisterComponent<Core::Characters::HitPoints>();
  TypeRegistry::RegisterComponent<Core::Characters::Meshes::MeshHolder>();
  TypeRegistry::RegisterComponent<D::TriggerArea>();
  TypeRegistry::RegisterComponent<D::Vision>();
  TypeRegistry::RegisterComponent<D::RadialVision>();
  TypeRegistry::RegisterComponent<P::Projectile>();
  TypeRegistry::RegisterComponent<ProjectilesSpawnHelper>();
}

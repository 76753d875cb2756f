/*
 * Sets up the combat library in one call: the core library first, then the pool of hit records, a
 * handler that empties the static combat state when the world is reset, and last the list of asset
 * and component types given to the type registry. A guard by name lets the part after the core
 * library run once per process, while the handler it leaves behind does its work again at every
 * reset. The types stay registered across resets; the tables, the pool and the service pointers do
 * not keep their contents.
 */
#include "combat/CombatLibrary.h"

#include "combat/actors/ActorStateMachine.h"
#include "combat/actors/behaviors/ArmedIdleBehavior.h"
#include "combat/actors/behaviors/ArmedDeathAnimationBehavior.h"
#include "combat/actors/behaviors/EquipWeaponBehavior.h"
#include "combat/actors/behaviors/WeaponReloadBehavior.h"
#include "combat/actors/behaviors/RangeNonTargetAutoAttackBehavior.h"
#include "combat/actors/behaviors/HitAnimationBehavior.h"
#include "combat/actors/behaviors/HitEmissionBehavior.h"
#include "combat/actors/behaviors/HitMaterialColorBehavior.h"
#include "combat/actors/behaviors/HitMaterialPropertyBehavior.h"
#include "combat/actors/behaviors/HitHapticBehavior.h"
#include "combat/actors/behaviors/AudioHitSoundBehavior.h"
#include "combat/actors/behaviors/AnimationBehavior.h"
#include "combat/actors/behaviors/CameraShakeBehavior.h"
#include "combat/actors/behaviors/AudioSoundBehavior.h"
#include "combat/actors/behaviors/SpawnInParentBehavior.h"
#include "combat/actors/behaviors/SpawnVfxBehavior.h"
#include "combat/actors/behaviors/DestroyBehavior.h"
#include "combat/actors/behaviors/SetInactiveBehavior.h"
#include "combat/actors/behaviors/MoveToTargetBehavior.h"
#include "combat/actors/behaviors/MoveWithInputBehavior.h"
#include "combat/actors/behaviors/RotateToAngleBehavior.h"
#include "combat/actors/behaviors/RotateWithInputBehavior.h"
#include "combat/actors/behaviors/HorizontalMovementHelper.h"
#include "combat/actors/behaviors/RotateWithJoystickHelper.h"
#include "combat/actors/behaviors/RotateWithTouchHelper.h"
#include "combat/actors/conditions/AllEnemiesMissedCondition.h"
#include "combat/actors/conditions/EnemyDetectedCondition.h"
#include "combat/enemies/EnemyActor.h"
#include "combat/enemies/EnemyFactory.h"
#include "combat/enemies/EnemySpawnPoint.h"
#include "combat/enemies/LookAtPlayerHelper.h"
#include "combat/enemies/PlayerSpawnPoint.h"
#include "combat/enemies/SkinHolder.h"
#include "combat/enemies/WayPoint.h"
#include "combat/actors/behaviors/ShowAttackVisualizerBehavior.h"
#include "combat/actors/behaviors/HideAttackVisualizerBehavior.h"
#include "combat/actors/behaviors/ShowAttackRangeBehavior.h"
#include "combat/actors/behaviors/UpdateAttackRangeBehavior.h"
#include "combat/feedback/OnWeaponAttackAnimation.h"
#include "combat/feedback/OnWeaponAttackAudio.h"
#include "combat/feedback/OnWeaponAttackShake.h"
#include "combat/feedback/OnWeaponAttackVfx.h"
#include "combat/feedback/OnWeaponProviderAttackShake.h"
#include "combat/feedback/OnWeaponProviderAttackVfx.h"
#include "combat/visualizers/AimLineVisualizer.h"
#include "combat/visualizers/AttackRangeVisualizer.h"
#include "combat/visualizers/AttackVisualizer.h"
#include "combat/actors/behaviors/RangeTargetAutoAttackBehavior.h"
#include "combat/actors/conditions/DeathCondition.h"
#include "combat/actors/conditions/GameLevelStateChangeCondition.h"
#include "combat/actors/conditions/TimeCondition.h"
#include "combat/actors/conditions/WaitWeaponReloadCondition.h"
#include "combat/actors/conditions/WaitWeaponUnequippedCondition.h"
#include "combat/actors/conditions/WeaponAttackEndCondition.h"
#include "combat/actors/conditions/WeaponCanAttackCondition.h"
#include "combat/actors/conditions/WeaponCannotAttackCondition.h"
#include "combat/actors/conditions/WeaponNoAmmoCondition.h"
#include "combat/actors/conditions/WaitAnyWeaponEquippedCondition.h"
#include "combat/actors/conditions/MeleeWeaponEquippedCondition.h"
#include "combat/actors/conditions/RangeWeaponEquippedCondition.h"
#include "combat/animations/ImageFlickAnimation.h"
#include "combat/animations/MaterialFlickAnimation.h"
#include "combat/animations/OnEnableAnimationPlayer.h"
#include "combat/animations/OnLevelStateChangedAnimations.h"
#include "combat/animations/PathAnimation.h"
#include "combat/animations/PunchAnimation.h"
#include "combat/animations/RotateAnimation.h"
#include "combat/animations/VfxAnimation.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/animations/AnimatorStateReporter.h"
#include "combat/animations/CombatAnimationEventsReporter.h"
#include "combat/feedback/ImpulseCameraShake.h"
#include "combat/feedback/OnHitEmission.h"
#include "combat/feedback/OnHitShake.h"
#include "combat/feedback/OnHitSoundEffect.h"
#include "combat/feedback/OnHitVfx.h"
#include "combat/feedback/OnDeathSoundEffect.h"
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
#include "combat/actors/IPlayerFactory.h"
#include "combat/player/IInventoryItemsStats.h"
#include "combat/player/ITalentsStats.h"
#include "combat/player/OnPlayerAttackShake.h"
#include "combat/player/PlayerActor.h"
#include "combat/player/PlayerFactory.h"
#include "combat/weapons/IWeaponInventory.h"
#include "combat/weapons/MeleeWeapon.h"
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
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/WeaponData.h"
#include "combat/weapons/WeaponHolder.h"
#include "combat/weapons/WeaponSlot.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "combat/ui/UIDamageDisplay.h"
#include "combat/ui/UIDamageView.h"
#include "combat/ui/UIHealthDisplay.h"
#include "combat/ui/UIHealthView.h"
#include "core/CoreLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// May be called repeatedly: later calls get no further than the guard. A new combat type needs its
// header included above and one line in the list below, as an asset or as a component. The choice
// is made per type and does not follow from the namespace, since Core::Characters::Behaviors holds
// both kinds.
void CombatLibrary::Register() {
  // Stands before the guard, so it runs on every call, and on the first one the core library is
  // set up before any combat type or handler is added.
  Core::CoreLibrary::Register();
  // The name is the key of the guard: another library that used "combat" as well would make
  // whichever registers second return here with none of its types known. Without the guard a
  // second call would add the reset handler again.
  if (!engine::Libraries::FirstRegistration("combat")) return;
  using Core::Characters::Combat::Damage::AllDamageEffectsData;
  using Core::Characters::Interactions::Damageable::DamageDataPool;

  // The catalogues' tables are published by their services and the record pool fills as volleys
  // fly: a new world starts without them.
  // Hit records made ahead: about what a stage keeps in flight (a volley's shots and their hits).
  static constexpr std::size_t kHitRecordsAhead = 16;
  // Fills the pool for the time before the first reset; after that the handler below does the same
  // for each new world. Both use the one constant, so the first world and the later ones start
  // with the same reserve.
  DamageDataPool::Reserve(kHitRecordsAhead);
  // The lambda captures nothing, so it can be kept for as long as the process runs. It can still
  // name kHitRecordsAhead because that constant is static; a plain local would have died with this
  // call.
  engine::World::AddResetHandler([] {
    // This table and the one below are static members, which outlive the world that filled them.
    // Left alone, entries of the old world would still be found in the new one until a service
    // publishes its own.
    AllStatsInfo::DataByLevel.clear();
    AllDamageEffectsData::DataByType.clear();
    // Clear has to come before Reserve: the other way round, the 16 records just made would be
    // thrown away and the first volley of the new world would have to make its own.
    DamageDataPool::Clear();
    DamageDataPool::Reserve(kHitRecordsAhead);
    // From here on the handler drops the published services. After a reset each of these six
    // pointers is null until something sets it again, so code that runs early in a new world must
    // not count on them.
    Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider::Instance = nullptr;
    Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider::Instance = nullptr;
    // This interface and the three below it are reached only through their Instance here: they
    // appear in the reset but not in the type list, because the registry is given concrete types.
    Core::Weapons::IWeaponInventory::Instance = nullptr;
    Core::Characters::IPlayerFactory::Instance = nullptr;
    Core::Characters::IInventoryItemsStats::Instance = nullptr;
    Core::Characters::ITalentsStats::Instance = nullptr;
  });

  using engine::TypeRegistry;
  namespace P = Core::Weapons::Projectiles;
  namespace D = Core::Characters::Interactions::Detectable;
  // The assets start here. The first three are also registered by RegisterCombatContentTypes. Two
  // of them, AllStatsInfo and AllDamageEffectsData, own the static tables that the reset handler
  // clears; registering the type does not fill those tables.
  TypeRegistry::RegisterAsset<Core::Stats::StatsConfig>();
  TypeRegistry::RegisterAsset<AllStatsInfo>();
  TypeRegistry::RegisterAsset<Core::Characters::Combat::Damage::AllDamageEffectsData>();
  // The thirteen projectile attributes are assets, while the Projectile they are named after is a
  // component, registered further down. An attribute added as a component would be entered under
  // the wrong kind.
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

  // Components start here. These four complete the set shared with RegisterCombatContentTypes.
  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::Health>();
  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Damageable::DamageHandler>();
  // The namespace differs from that of its neighbours: Core::Interactions, without Characters.
  // Within it the class has the same name as its namespace, hence the doubled word.
  TypeRegistry::RegisterComponent<Core::Interactions::Damageable::Damageable>();
  TypeRegistry::RegisterComponent<Core::Characters::HitPoints>();
  TypeRegistry::RegisterComponent<Core::Characters::Meshes::MeshHolder>();
  // D shortens the namespace of these three detection components.
  TypeRegistry::RegisterComponent<D::TriggerArea>();
  TypeRegistry::RegisterComponent<D::Vision>();
  TypeRegistry::RegisterComponent<D::RadialVision>();
  TypeRegistry::RegisterComponent<P::Projectile>();
  // Lives in the global namespace although its header sits with the weapons, so the P prefix of
  // the line above would not find it.
  TypeRegistry::RegisterComponent<ProjectilesSpawnHelper>();

  // The one asset of the weapon group: the data is an asset of its own, while the slot, the holder
  // and the two kinds of weapon are components that sit on game objects.
  TypeRegistry::RegisterAsset<Core::Weapons::WeaponData>();
  TypeRegistry::RegisterComponent<Core::Weapons::WeaponSlot>();
  TypeRegistry::RegisterComponent<Core::Weapons::WeaponHolder>();
  TypeRegistry::RegisterComponent<Core::Weapons::RangeWeapon>();
  TypeRegistry::RegisterComponent<Core::Weapons::MeleeWeapon>();
  // The state machine is a component, but the behaviors and conditions registered below are
  // assets, apart from the three helpers noted further down. An actor's object therefore carries
  // the machine, not the behaviors.
  TypeRegistry::RegisterComponent<Core::Characters::ActorStateMachine>();
  TypeRegistry::RegisterComponent<Core::Animations::AnimationPlayer>();
  TypeRegistry::RegisterComponent<Core::Animations::AnimatorStateReporter>();
  TypeRegistry::RegisterComponent<Core::Animations::CombatAnimationEventsReporter>();
  // The behaviors are spread over several runs of this list, with more of them after the hit
  // feedback, the attack visualizers and the animations. Look through all the runs before adding
  // one, so that it is not entered twice.
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::ArmedIdleBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::ArmedDeathAnimationBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::EquipWeaponBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::WeaponReloadBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::RangeNonTargetAutoAttackBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HitAnimationBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HitEmissionBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HitMaterialColorBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HitMaterialPropertyBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HitHapticBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::AudioHitSoundBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::AnimationBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::CameraShakeBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::AudioSoundBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::SpawnInParentBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::SpawnVfxBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::DestroyBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::SetInactiveBehavior>();
  // Hit and death feedback as components. Only this one has a namespace; the five after it are
  // global. The behaviors with similar names, such as HitEmissionBehavior beside OnHitEmission,
  // are separate types and assets, so one cannot replace the other here.
  TypeRegistry::RegisterComponent<Core::Characters::Interactions::Combat::Shake::ImpulseCameraShake>();
  TypeRegistry::RegisterComponent<OnHitEmission>();
  TypeRegistry::RegisterComponent<OnHitShake>();
  TypeRegistry::RegisterComponent<OnHitSoundEffect>();
  TypeRegistry::RegisterComponent<OnHitVfx>();
  TypeRegistry::RegisterComponent<OnDeathSoundEffect>();
  // Movement and rotation behaviors, assets like the earlier ones.
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::MoveToTargetBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::MoveWithInputBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::RotateToAngleBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::RotateWithInputBehavior>();
  // These three share the Behaviors namespace with the assets above but are components, so they
  // must keep RegisterComponent when lines are moved or sorted by namespace.
  TypeRegistry::RegisterComponent<Core::Characters::Behaviors::HorizontalMovementHelper>();
  TypeRegistry::RegisterComponent<Core::Characters::Behaviors::RotateWithJoystickHelper>();
  TypeRegistry::RegisterComponent<Core::Characters::Behaviors::RotateWithTouchHelper>();
  // Two of the fourteen conditions; the other twelve follow near the end of the list. All of them
  // are assets.
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::EnemyDetectedCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::AllEnemiesMissedCondition>();
  TypeRegistry::RegisterComponent<Core::Characters::EnemyActor>();
  // A component, unlike PlayerFactory at the end of the list, which is an asset. The two factories
  // are not interchangeable in content: one is placed on an object, the other is referred to as an
  // asset.
  TypeRegistry::RegisterComponent<Core::Characters::EnemyFactory>();
  TypeRegistry::RegisterComponent<Core::Characters::EnemySpawnPoint>();
  TypeRegistry::RegisterComponent<Core::Characters::PlayerSpawnPoint>();
  TypeRegistry::RegisterComponent<Core::Characters::WayPoint>();
  TypeRegistry::RegisterComponent<Core::Characters::LookAtPlayerHelper>();
  TypeRegistry::RegisterComponent<Core::Characters::Skins::SkinHolder>();
  // Both providers are assets and also have a static Instance, which the reset handler sets to
  // null. Their types remain known after a reset, but the Instance has to be set again.
  TypeRegistry::RegisterAsset<Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider>();
  TypeRegistry::RegisterAsset<Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider>();
  // The display and view components that go with the providers, for damage and for health. All
  // four are in the global namespace, unlike the providers.
  TypeRegistry::RegisterComponent<UIDamageDisplay>();
  TypeRegistry::RegisterComponent<UIDamageView>();
  TypeRegistry::RegisterComponent<UIHealthDisplay>();
  TypeRegistry::RegisterComponent<UIHealthView>();
  // These assets are the behavior side of the attack visualizers; the visualizers themselves are
  // components and come a few lines below.
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::ShowAttackVisualizerBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::HideAttackVisualizerBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::ShowAttackRangeBehavior>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::UpdateAttackRangeBehavior>();
  // Weapon feedback comes in two families, OnWeaponAttack and OnWeaponProviderAttack. Shake and
  // Vfx exist in both under nearly the same name, so each needs its own line.
  TypeRegistry::RegisterComponent<OnWeaponAttackAnimation>();
  TypeRegistry::RegisterComponent<OnWeaponAttackAudio>();
  TypeRegistry::RegisterComponent<OnWeaponAttackShake>();
  TypeRegistry::RegisterComponent<OnWeaponAttackVfx>();
  TypeRegistry::RegisterComponent<OnWeaponProviderAttackShake>();
  TypeRegistry::RegisterComponent<OnWeaponProviderAttackVfx>();
  TypeRegistry::RegisterComponent<AttackVisualizer>();
  TypeRegistry::RegisterComponent<AimLineVisualizer>();
  // The only one of the three visualizers inside Core::Weapons; the two above are global.
  TypeRegistry::RegisterComponent<Core::Weapons::AttackRangeVisualizer>();
  // Of the eight animation components from here on, the first four are in the Presets namespace
  // and the last four are global, whatever their header's folder suggests.
  TypeRegistry::RegisterComponent<Core::Animations::Presets::MaterialFlickAnimation>();
  TypeRegistry::RegisterComponent<Core::Animations::Presets::PathAnimation>();
  TypeRegistry::RegisterComponent<Core::Animations::Presets::RotateAnimation>();
  TypeRegistry::RegisterComponent<Core::Animations::Presets::VfxAnimation>();
  TypeRegistry::RegisterComponent<OnEnableAnimationPlayer>();
  TypeRegistry::RegisterComponent<OnLevelStateChangedAnimations>();
  TypeRegistry::RegisterComponent<ImageFlickAnimation>();
  TypeRegistry::RegisterComponent<PunchAnimation>();
  TypeRegistry::RegisterAsset<Core::Characters::Behaviors::RangeTargetAutoAttackBehavior>();
  // The remaining twelve conditions. Several differ by a single word, such as
  // WeaponCanAttackCondition and WeaponCannotAttackCondition, and each is a type of its own that
  // needs its own line.
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::DeathCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::GameLevelStateChangeCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::TimeCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WaitWeaponReloadCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WaitWeaponUnequippedCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WeaponAttackEndCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WeaponCanAttackCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WeaponCannotAttackCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WeaponNoAmmoCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::WaitAnyWeaponEquippedCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::MeleeWeaponEquippedCondition>();
  TypeRegistry::RegisterAsset<Core::Characters::Conditions::RangeWeaponEquippedCondition>();
  TypeRegistry::RegisterComponent<Core::Characters::PlayerActor>();
  // Registers the concrete factory as an asset. The IPlayerFactory pointer cleared in the reset
  // handler is a separate matter: this line does not set it.
  TypeRegistry::RegisterAsset<Core::Characters::PlayerFactory>();
  TypeRegistry::RegisterComponent<OnPlayerAttackShake>();
}

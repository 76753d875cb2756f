#pragma once
// An enemy: an actor that initialises itself when it is created. On creation it replaces its stats
// asset by its own copy, initialises its state machine with itself (the start state is entered),
// initialises its health from the copy's Health stat and starts ticking (ManualUpdate in Update,
// ManualLateUpdate in LateUpdate). Its weapon holder is left alone.
//
// Death: when its health reaches 0 (once per life) it is dead: the detection trigger is switched
// off, OnDetectionAvailable(this, false), then OnDeath(this). HandleDamage removes the damage
// truncated toward zero (7.9 removes 7) and then raises OnHit; a dead enemy takes no more damage
// and raises no more hits. GetHitPoint gives the default hit point for damage with a Critical
// effect and the critical hit point otherwise (as the aimed attack expects; nothing uses it
// today); attackers aim at the critical hit point.
#include <memory>
#include <string_view>

#include "combat/actors/ActorStateMachine.h"
#include "combat/actors/IActor.h"
#include "combat/actors/IFollower.h"
#include "combat/actors/IInteractionTarget.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/animations/IAnimationOwner.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/HitPoints.h"
#include "combat/interactions/IDamageable.h"
#include "combat/interactions/IHealthOwner.h"
#include "combat/interactions/IHitPointsOwner.h"
#include "combat/interactions/IMeshOwner.h"
#include "combat/interactions/MeshHolder.h"
#include "combat/stats/IStatsOwner.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/WeaponHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/physics/Collider.h"

namespace Core::Characters {

class EnemyActor : public engine::Behaviour,
                   public IActor,
                   public Interactions::Damageable::IDamageable,
                   public Core::Animations::IAnimationOwner,
                   public Core::Weapons::IWeaponOwner,
                   public Interactions::Damageable::IHealthOwner,
                   public Core::Stats::IStatsOwner,
                   public IInteractionTarget,
                   public Interactions::Damageable::IHitPointsOwner,
                   public Meshes::IMeshOwner,
                   public IFollower {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.EnemyActor";
  using IDamageData = Interactions::Damageable::IDamageData;

  /// The stats asset (content); the enemy works on its own copy.
  Core::Stats::StatsConfig* stats = nullptr;
  engine::Ref<engine::Collider> detectionTrigger;
  engine::Ref<Interactions::Damageable::Health> health;
  engine::Ref<Core::Weapons::WeaponHolder> weaponHolder;
  engine::Ref<ActorStateMachine> stateMachine;
  engine::Ref<Core::Animations::AnimationPlayer> animationPlayer;
  engine::Ref<HitPoints> hitPoints;
  engine::Ref<Meshes::MeshHolder> meshHolder;

  EnemyActor() = default;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Transform* Owner() override { return transform(); }
  ActorType Type() const override { return ActorType::Enemy; }
  engine::Event<IDamageable&>& OnDeath() override { return onDeath; }
  engine::Event<IDamageable&, IDamageData&>& OnHit() override { return onHit; }
  bool IsDead() const override { return isDead; }
  void HandleDamage(IDamageData& damageData) override;
  DetectionEvent& OnDetectionAvailable() override { return onDetectionAvailable; }
  Core::Animations::IAnimationProvider* AnimationProvider() override { return animationPlayer.Get(); }
  Core::Weapons::IWeaponProvider* WeaponProvider() override { return weaponHolder.Get(); }
  Interactions::Damageable::IHealthProvider* HealthProvider() override { return health.Get(); }
  Core::Stats::IStatsProvider* StatsProvider() override { return ownStats.get(); }
  engine::Transform* GetInteractionPoint() override;
  engine::Transform* GetHitPoint(const Interactions::Damageable::DamageData& damageData) override;
  Meshes::IMeshProvider* MeshProvider() override { return meshHolder.Get(); }
  engine::Transform* FollowTarget() override { return followTarget.Get(); }
  void SetTarget(engine::Transform* target) override { followTarget = target; }
  bool IsInitialized() const { return isInitialized; }

  template <class V>
  void Fields(V& v) {
    v("stats", stats);
    v("detectionTrigger", detectionTrigger);
    v("health", health);
    v("weaponHolder", weaponHolder);
    v("stateMachine", stateMachine);
    v("animationPlayer", animationPlayer);
    v("hitPoints", hitPoints);
    v("meshHolder", meshHolder);
  }

 private:
  void OnHealthDeath();

  engine::Event<IDamageable&> onDeath;
  engine::Event<IDamageable&, IDamageData&> onHit;
  DetectionEvent onDetectionAvailable;
  std::unique_ptr<Core::Stats::StatsConfig> ownStats;
  engine::Ref<engine::Transform> followTarget;
  engine::Subscription deathValue;
  bool isInitialized = false;
  bool isDead = false;
};

}  // namespace Core::Characters

#pragma once
// An obstacle with health that, once destroyed, pauses the level and offers one in-level upgrade
// on its own reward screen.
//
// Life: waiting for the level (no health; hits are ignored) -> alive -> reward -> despawning ->
// removed.
//  - Health: set once at the first level-state change, whatever the state, from
//    HealthBalanceCalculator::GetRewardableObstacleHealth (maximum = that value, current = the
//    value truncated), with its health label at `healthPoint`; later balance changes do not
//    touch it. Each hit while alive takes off the hit's damage (critical multiplier included)
//    plus every non-critical effect value and shows the damage numbers.
//  - When the health is then at most 0 (once): the label goes, the trigger goes off, the camera
//    impulse fires, `animationData` plays, a medium haptic tap; the level state becomes
//    UpgradesStarted (the level pauses); `delayToReward` seconds of real time later (it runs
//    while the game is slowed or paused) RewardsUIProvider shows `upgradeData`.
//  - When the reward screen has hidden (RewardsUIProvider::OnHide), it despawns: the despawn
//    effect (when set) at its position, the rotation preset from its current angles, and the
//    scale preset, at whose end the object is destroyed.
//  - A reward that cannot be shown (no provider or no screen template in the scene) is logged and
//    the upgrade is granted at once (UpgradesSelectedRequest), so the level does not stay paused;
//    then it despawns.
// Every tween and delayed call belongs to the obstacle and ends with it.
#include <memory>
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/IDamageData.h"
#include "combat/stats/Stat.h"
#include "core/boot/ILevelsManager.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "ui_anim/presets/RotatePreset.h"
#include "ui_anim/presets/ScalePreset.h"

class RewardableObstacle : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "RewardableObstacle";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  engine::Vector3 healthOffset;
  engine::Color healthColor = engine::Color::white;
  engine::Ref<Core::Characters::Interactions::Damageable::Health> health;
  engine::Ref<Core::Interactions::Damageable::Damageable> damageable;
  engine::Ref<engine::Transform> healthPoint;
  engine::Ref<engine::Collider> trigger;
  /// Seconds of real time between the end and the reward screen.
  float delayToReward = 0.5f;
  /// The upgrade offered.
  UpgradeData* upgradeData = nullptr;
  engine::Ref<camera_rig::ImpulseSource> shakeImpulseSource;
  engine::Ref<Core::Animations::AnimationPlayer> animationPlayer;
  Core::Animations::AnimationData animationData;
  Features::SimpleAnimation::ScalePreset despawnScalePreset;
  Features::SimpleAnimation::RotatePreset despawnRotatePreset;
  engine::ParticleSystem* despawnVfxPrefab = nullptr;

  void Awake() override;
  void OnDestroy() override;

  bool IsInitialized() const { return initialized; }
  /// Its end has run.
  bool IsHealthLeft() const { return broken; }
  /// The reward has been shown and the obstacle is on its way out.
  bool IsDespawning() const { return despawning; }

  /// The despawn rotation from the current Euler angles.
  void Rotate();

  template <class V>
  void Fields(V& v) {
    v("healthOffset", healthOffset);
    v("healthColor", healthColor);
    v("health", health);
    v("damageable", damageable);
    v("healthPoint", healthPoint);
    v("trigger", trigger);
    v("delayToReward", delayToReward);
    v("upgradeData", upgradeData);
    v("shakeImpulseSource", shakeImpulseSource);
    v("animationPlayer", animationPlayer);
    v("animationData", animationData);
    v("despawnScalePreset", despawnScalePreset);
    v("despawnRotatePreset", despawnRotatePreset);
    v("despawnVfxPrefab", despawnVfxPrefab);
  }

 private:
  void OnLevelStateChanged(LevelState state);
  void Damageable_OnHit(IDamageData& damageData);
  void InvokeOnHealthLeft();
  void ShowReward();
  void Despawn();

  std::unique_ptr<Core::Stats::Stat> healthStat;
  engine::Subscription levelState;
  engine::Subscription hit;
  engine::Subscription rewardHidden;
  bool initialized = false;
  bool broken = false;
  bool despawning = false;
};

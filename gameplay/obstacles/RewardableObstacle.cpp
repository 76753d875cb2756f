/*
 * Takes a breakable obstacle from its first health value to its removal through one-way steps
 * driven by events and timers. The first level-state event supplies the health, hits drain it, and
 * the hit that empties it raises UpgradesStarted and starts the delay before the reward. The
 * hiding of the reward screen, or its failure to appear, then leads to the despawn. The flags
 * initialized, broken and despawning are never cleared, so each stage is entered once.
 */
#include "gameplay/obstacles/RewardableObstacle.h"

#include <string>
#include <vector>

#include "combat/stats/StatType.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/obstacles/ObstacleVfx.h"
#include "gameplay/obstacles/RewardsUIProvider.h"
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tween.h"

namespace UI = Core::Characters::Interactions::Damageable::UI;

void RewardableObstacle::Awake() {
  levelState = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { OnLevelStateChanged(s); });
  if (auto* d = damageable.Get())
    hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, IDamageData& data) { Damageable_OnHit(data); });
}

// The event callbacks capture a bare `this`, so they must be unsubscribed before the object goes.
void RewardableObstacle::OnDestroy() {
  levelState.Reset();
  hit.Reset();
  rewardHidden.Reset();
}

void RewardableObstacle::OnLevelStateChanged(LevelState) {
  // Once: the subscription ends first. Its own UpgradesStarted later must not reach it again.
  levelState.Reset();
  if (initialized) return;
  initialized = true;
  healthStat = std::make_unique<Core::Stats::Stat>(Core::Stats::StatType::Health,
                                                  HealthBalanceCalculator::GetRewardableObstacleHealth());
  if (auto* h = health.Get()) {
    // Health gets a raw pointer; ownership of the stat stays with this obstacle.
    h->Initialize(healthStat.get());
    UI::HealthDisplayUIProvider::Add(h, healthPoint.Get(), healthOffset, healthColor);
  }
}

void RewardableObstacle::Damageable_OnHit(IDamageData& damageData) {
  auto* h = health.Get();
  if (!initialized || broken || !h) return;
  h->Remove(Core::Characters::States::Behaviors::Combat::ChainUnitHitBehavior::DamageOf(damageData));
  UI::DamageDisplayUIProvider::Add(damageData, healthPoint.Get());
  // With 10 health, a hit of 4 leaves 6 and the obstacle stands; a further hit of 6 leaves 0 and
  // breaks it.
  if (h->Value() <= 0.0f) InvokeOnHealthLeft();
}

void RewardableObstacle::InvokeOnHealthLeft() {
  // Set first, so a hit raised from inside the calls below is already refused by Damageable_OnHit.
  broken = true;
  UI::HealthDisplayUIProvider::Remove(health.Get());
  if (auto* t = trigger.Get()) t->SetEnabled(false);
  if (auto* s = shakeImpulseSource.Get()) s->GenerateImpulse();
  if (auto* player = animationPlayer.Get()) player->Play(animationData);
  haptics::Haptics::MediumTap();
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);
  // Real time: the screen comes while the level is paused or slowed.
  engine::Ref<RewardableObstacle> self(this);
  tween::DelayedCall(delayToReward, [self] {
    if (auto* live = self.Get()) live->ShowReward();
  }, true).SetTarget(gameObject());
}

void RewardableObstacle::ShowReward() {
  const RewardableUpgradeScreen* before = RewardsUIProvider::Screen();
  RewardsUIProvider::Show(upgradeData);
  if (!RewardsUIProvider::Screen() && !before) {
    // Nothing could show the reward: the paused level would wait for a screen that never comes.
    engine::Debug::LogError("Something wrong: the rewardable obstacle found no reward screen to show; its upgrade is "
                            "granted at once.", this);
    if (upgradeData) UpgradesUIProvider::UpgradesSelectedRequest(std::vector<std::string>{upgradeData->id});
    Despawn();
    return;
  }
  // Dropped at the first hide, so later hides of the shared provider do not reach this obstacle.
  rewardHidden = RewardsUIProvider::OnHide.Subscribe([this] {
    rewardHidden.Reset();
    Despawn();
  });
}

void RewardableObstacle::Rotate() {
  engine::Transform* t = transform();
  despawnRotatePreset.CreateTween(t, despawnRotatePreset.GetDefaultRotation(t), {}).Play();
}

void RewardableObstacle::Despawn() {
  if (despawning) return;
  despawning = true;
  if (despawnVfxPrefab) ObstacleVfx::PlayAt(despawnVfxPrefab, transform()->position());
  Rotate();
  engine::Ref<RewardableObstacle> self(this);
  despawnScalePreset.CreateTween(transform(), [self] {
    // Only the end of the scale tween removes the object, so a longer rotation is cut short. The
    // IsDestroyed check avoids a second Destroy when the removal is already under way.
    if (auto* live = self.Get(); live && !live->gameObject()->IsDestroyed()) engine::Destroy(live->gameObject());
  }).Play();
}

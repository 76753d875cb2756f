#include "gameplay/obstacles/DestroyableObstacle.h"

#include "combat/stats/StatType.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/obstacles/ObstacleVfx.h"
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"
#include "platform/haptics/Haptics.h"

namespace Core::Obstacles {

namespace UI = Core::Characters::Interactions::Damageable::UI;

void DestroyableObstacle::Awake() {
  levelState = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { OnLevelStateChanged(s); });
  if (auto* d = damageable.Get())
    hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, IDamageData& data) { Damageable_OnHit(data); });
}

void DestroyableObstacle::OnDestroy() {
  levelState.Reset();
  hit.Reset();
}

void DestroyableObstacle::OnLevelStateChanged(LevelState) {
  // Once: the subscription ends before the health is read, so a state raised from inside the
  // label code cannot set it up twice.
  levelState.Reset();
  if (initialized) return;
  initialized = true;
  healthStat = std::make_unique<Core::Stats::Stat>(Core::Stats::StatType::Health,
                                                  HealthBalanceCalculator::GetDestroyableObstacleHealth());
  if (auto* h = health.Get()) {
    h->Initialize(healthStat.get());
    UI::HealthDisplayUIProvider::Add(h, healthPoint.Get(), healthOffset, healthColor);
  }
}

void DestroyableObstacle::Damageable_OnHit(IDamageData& damageData) {
  // Before the level has set the health there is nothing to take off, and after the end a hit
  // that was already on its way changes nothing: the end runs once.
  auto* h = health.Get();
  if (!initialized || broken || !h) return;
  h->Remove(Core::Characters::States::Behaviors::Combat::ChainUnitHitBehavior::DamageOf(damageData));
  UI::DamageDisplayUIProvider::Add(damageData, healthPoint.Get());
  if (h->Value() <= 0.0f) InvokeOnDestroy();
}

void DestroyableObstacle::InvokeOnDestroy() {
  broken = true;
  if (auto* t = trigger.Get()) t->SetEnabled(false);
  if (destroyVfxPrefab) ObstacleVfx::PlayAt(destroyVfxPrefab, transform()->position());
  UI::HealthDisplayUIProvider::Remove(health.Get());
  haptics::Haptics::MediumTap();
  OnDestroyed.Invoke(*this);
}

}  // namespace Core::Obstacles

/*
 * Wires an enemy's stats, state machine and health together in Awake, then relays the per-frame
 * ticks to the machine. Damage goes from HandleDamage into the health component, whose death event
 * comes back through OnHealthDeath. The isDead flag set there blocks further damage and a second
 * death.
 */
#include "combat/enemies/EnemyActor.h"

#include <cmath>

#include "platform/engine/Debug.h"

namespace Core::Characters {

void EnemyActor::Awake() {
  // The copy first: the machine's lookups hand out this enemy's stats.
  ownStats = stats ? stats->CreateCopy() : engine::DataAsset::Create<Core::Stats::StatsConfig>("EnemyStats");
  if (auto* m = stateMachine.Get()) m->Initialize(this);
  // Health is optional: without it there is no death subscription, so isDead stays false and hits
  // are only announced.
  if (auto* h = health.Get()) {
    h->Initialize(ownStats->GetStat(Core::Stats::StatType::Health));
    deathValue = h->OnDeathValue.Subscribe([this](Interactions::Damageable::IHealthProvider&) { OnHealthDeath(); });
  }
  isInitialized = true;
}

void EnemyActor::Update() {
  if (isInitialized && stateMachine.Get() && stateMachine->IsInitialized()) stateMachine->ManualUpdate();
}

void EnemyActor::LateUpdate() {
  if (isInitialized && stateMachine.Get() && stateMachine->IsInitialized()) stateMachine->ManualLateUpdate();
}

// The death handler captures this, so it must not outlive the enemy.
void EnemyActor::OnDestroy() { deathValue.Reset(); }

void EnemyActor::OnHealthDeath() {
  if (isDead) return;
  // Set before any event goes out, so a handler that asks IsDead gets true and one that deals more
  // damage is turned away.
  isDead = true;
  if (auto* trigger = detectionTrigger.Get()) trigger->SetEnabled(false);
  // Listeners hear that the enemy is no longer detectable before they hear of its death.
  onDetectionAvailable.Invoke(*this, false);
  onDeath.Invoke(*this);
}

void EnemyActor::HandleDamage(IDamageData& damageData) {
  // A dead enemy is past hitting: its health ignores removals and nothing is announced.
  if (isDead) return;
  // Damage of 0.9 truncates to 0 yet still raises OnHit. The killing blow raises it too, since
  // isDead is checked only on entry.
  if (auto* h = health.Get()) h->Remove(std::trunc(damageData.GetDamageValue()));
  onHit.Invoke(*this, damageData);
}

// Falls back to the enemy's own transform when no hit points are assigned.
engine::Transform* EnemyActor::GetInteractionPoint() { return hitPoints.Get() ? hitPoints->criticalHitPoint.Get() : transform(); }

engine::Transform* EnemyActor::GetHitPoint(const Interactions::Damageable::DamageData& damageData) {
  if (!hitPoints.Get()) return transform();
  bool critical = damageData.GetDamageEffect(Interactions::Damageable::DamageEffectType::Critical) != nullptr;
  return critical ? hitPoints->defaultHitPoint.Get() : hitPoints->criticalHitPoint.Get();
}

}  // namespace Core::Characters

/*
 * Each attack stamps the clock, takes a round and queues a volley; the projectiles come to life
 * later, when the factory calls back. Initialize must run before SetupProjectilesSpawner, which
 * hands the stored stats and projectile model to the factory. The fire rate, the last attack time
 * and the reload flag together decide whether the next attack is allowed.
 */
#include "combat/weapons/RangeWeapon.h"

#include <string>

#include "combat/weapons/WeaponData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Time.h"

namespace Core::Weapons {

using Core::Stats::StatType;

RangeWeapon::~RangeWeapon() { reloadTween.Kill(); }

void RangeWeapon::OnDestroy() {
  // A pending refill must never reach a destroyed weapon.
  reloadTween.Kill();
  rateSubscription.Reset();
}

void RangeWeapon::Initialize(WeaponData* weaponData, Core::Stats::IStatsProvider* stats) {
  data = weaponData;
  statsProvider = stats;
  ApplyStats(stats);
  ammoCount = kMaxAmmo;
  onAmmoCountChanged.Invoke(*this, ammoCount);
}

void RangeWeapon::ApplyStats(Core::Stats::IStatsProvider* stats) {
  Core::Stats::Stat* rate = nullptr;
  // Without the stat the rate keeps its value, 0 on a new weapon, which RateUsable refuses.
  if (!stats || !stats->TryGetStat(StatType::AttacksPerSecond, rate) || !rate) return;
  attacksPerSecond = rate->Value();
  // The handler captures this weapon, so the subscription is kept in a member and ended in
  // OnDestroy.
  rateSubscription = rate->OnValueChange.Subscribe([this](Core::Stats::Stat&, float value) { attacksPerSecond = value; });
}

void RangeWeapon::SetupProjectilesSpawner(ProjectilesSpawnHelper* helper) {
  projectilesFactory = std::make_unique<Projectiles::ProjectilesFactory>(
      statsProvider, data ? data->projectilePrefab : nullptr, helper);
}

bool RangeWeapon::RateUsable() {
  if (attacksPerSecond > 0.0f) return true;
  // `refusedRate` starts at 1, a usable rate, so a first refusal at 0 is logged; further checks at
  // 0 stay silent until a different unusable rate turns up.
  if (attacksPerSecond != refusedRate) {
    refusedRate = attacksPerSecond;
    engine::Debug::LogError("RangeWeapon <" + gameObject()->name + "> cannot attack at " +
                                engine::ToString(attacksPerSecond) + " attacks per second.",
                            gameObject());
  }
  return false;
}

bool RangeWeapon::IsRecovering() const {
  // Written as a negation so that a rate that is not a number also counts as recovering; it also
  // keeps 0 out of the division below.
  if (!(attacksPerSecond > 0.0f)) return true;
  // At 2 attacks per second the pause is 0.5 seconds: after an attack at 10.0 the weapon recovers
  // until 10.5, and at exactly 10.5 it is ready.
  return engine::Time::time() < lastAttackTime + GetAttackRecoveryTime(attacksPerSecond);
}

bool RangeWeapon::CanAttack() {
  if (!RateUsable()) return false;
  if (IsRecovering()) return false;
  return !isReloading;
}

// Only the rate is checked here. The recovery pause and a running reload are CanAttack's answer,
// so callers ask it first.
void RangeWeapon::Attack(const IInteractionData& interactionData, const std::shared_ptr<IDamageData>& damageData) {
  if (!RateUsable()) return;
  SaveAttackTime();
  RemoveAmmo();
  // With no spawner set up, the attack still spends its time and its round but makes no volley.
  if (!projectilesFactory) return;
  // The volley is made at the end of the frame; the interaction record is copied so that the
  // projectiles see who fired even when the attacker's record is gone by then.
  // The copy lives in the callback itself (VolleyCallback), not on the heap.
  Core::Characters::Interactions::InteractionData interaction(interactionData.GetInteractor(), interactionData.GetTarget());
  projectilesFactory->Create(damageData, [interaction](const std::vector<Projectiles::IProjectile*>& projectiles) {
    for (auto* p : projectiles) p->OnSpawn(interaction);
  });
}

void RangeWeapon::SaveAttackTime() { lastAttackTime = engine::Time::time(); }

void RangeWeapon::RemoveAmmo() {
  ammoCount = ammoCount > 0 ? ammoCount - 1 : 0;
  onAmmoCountChanged.Invoke(*this, ammoCount);
  if (ammoCount == 0) onOutOfAmmo.Invoke(*this);
}

void RangeWeapon::SetMaxAmmoCount() {
  ammoCount = kMaxAmmo;
  onAmmoCountChanged.Invoke(*this, ammoCount);
}

void RangeWeapon::Reload() {
  // Set before the event, so listeners already see the weapon as reloading.
  isReloading = true;
  onReloadStart.Invoke(*this);
  float seconds = 0.0f;
  Core::Stats::Stat* reloadTime = nullptr;
  if (data && data->stats && data->stats->TryGetStat(StatType::ReloadTime, reloadTime) && reloadTime) {
    seconds = reloadTime->Value();
  } else {
    engine::Debug::LogError("RangeWeapon <" + gameObject()->name + "> has no ReloadTime: it reloads at once.", gameObject());
  }
  // Ends the earlier refill; otherwise it would still fire and finish this reload too soon.
  reloadTween.Kill();
  reloadTween = tween::DelayedCall(seconds, [this] { OnReloaded(); }).SetTarget(this);
}

void RangeWeapon::OnReloaded() {
  reloadTween = {};
  ammoCount = kMaxAmmo;
  onAmmoCountChanged.Invoke(*this, ammoCount);
  // Cleared between the two events: count listeners still see a reload running, while a listener
  // of the reload's end can already attack.
  isReloading = false;
  onReloadEnd.Invoke(*this);
}

}  // namespace Core::Weapons

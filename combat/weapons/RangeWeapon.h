#pragma once
// The weapon the game uses: a fire-rate clock, an ammunition count, and a projectile factory that
// turns each attack's damage record into a volley.
//
// Fire rate. CanAttack is false while the game time is below lastAttackTime + 1 / attacksPerSecond
// (seconds of game time; the last attack is the clip's release event, when Attack runs) and while
// reloading. attacksPerSecond follows the owner's AttacksPerSecond stat, found at Initialize:
// every change of the stat is copied in, so an upgrade shortens the current pause at once. A rate
// of 0 or less (no stat, a zero multiplier, bad remote data) would mean an endless pause or fire
// at every check: the weapon then never attacks, and logs the refusal once per rate.
//
// Ammunition. Initialize and every reload fill it to MaxAmmo (2147483647); each Attack takes one
// (never below 0) and announces the count, and OnOutOfAmmo at 0. Reload reads ReloadTime from the
// weapon's own stats (not the owner's merged ones) and refills after that many seconds of game
// time. A reload asked while one runs restarts it (one pending refill at most). Destroying the
// weapon cancels a pending refill: nothing is announced afterwards.
#include <limits>
#include <memory>
#include <string_view>

#include "combat/weapons/IReloadableWeapon.h"
#include "combat/weapons/ProjectilesFactory.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "combat/weapons/Weapon.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

namespace Core::Weapons {

class RangeWeapon : public Weapon, public IReloadableWeapon {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.RangeWeapon";
  static constexpr int kMaxAmmo = std::numeric_limits<int>::max();

  RangeWeapon() = default;
  ~RangeWeapon() override;

  void Initialize(WeaponData* data, Core::Stats::IStatsProvider* statsProvider) override;
  void Attack(const IInteractionData& interactionData, const std::shared_ptr<IDamageData>& damageData) override;
  bool CanAttack() override;
  bool IsRecovering() const;
  bool IsReloading() const { return isReloading; }

  engine::Event<IReloadableWeapon&, int>& OnAmmoCountChanged() override { return onAmmoCountChanged; }
  engine::Event<IReloadableWeapon&>& OnOutOfAmmo() override { return onOutOfAmmo; }
  engine::Event<IReloadableWeapon&>& OnReloadStart() override { return onReloadStart; }
  engine::Event<IReloadableWeapon&>& OnReloadEnd() override { return onReloadEnd; }
  int AmmoCount() const override { return ammoCount; }
  int MaxAmmo() const override { return kMaxAmmo; }
  void Reload() override;

  void ApplyStats(Core::Stats::IStatsProvider* statsProvider);
  void SetupProjectilesSpawner(ProjectilesSpawnHelper* projectilesSpawnHelper);
  void SaveAttackTime();
  void SetMaxAmmoCount();
  void SetAttackSpeedValue(float value) { attacksPerSecond = value; }
  float AttacksPerSecond() const { return attacksPerSecond; }
  float LastAttackTime() const { return lastAttackTime; }
  Core::Stats::IStatsProvider* StatsProvider() const { return statsProvider; }
  Projectiles::ProjectilesFactory* Factory() const { return projectilesFactory.get(); }

  void OnDestroy() override;

  template <class V>
  void Fields(V&) {}

 private:
  void RemoveAmmo();
  void OnReloaded();
  bool RateUsable();

  engine::Event<IReloadableWeapon&> onOutOfAmmo;
  engine::Event<IReloadableWeapon&> onReloadStart;
  engine::Event<IReloadableWeapon&> onReloadEnd;
  engine::Event<IReloadableWeapon&, int> onAmmoCountChanged;
  std::unique_ptr<Projectiles::ProjectilesFactory> projectilesFactory;
  tween::Tween reloadTween;
  float attacksPerSecond = 0.0f;
  float lastAttackTime = 0.0f;
  float refusedRate = 1.0f;  // the last rate logged as unusable (1: none yet)
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  engine::Subscription rateSubscription;
  int ammoCount = 0;
  bool isReloading = false;
  bool everAttacked = false;
};

}  // namespace Core::Weapons

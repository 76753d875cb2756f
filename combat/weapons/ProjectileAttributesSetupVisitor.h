#pragma once
// Writes the shooter's stats, and a record per projectile, into a projectile's attribute copies,
// visited in list order:
//   damage:           the visitor's record becomes a deep copy of itself with the critical hit
//                     rolled again for this projectile; the attribute gets that copy. Attributes
//                     visited after it see this projectile's copy, those before it the shot's
//                     record;
//   bounce:           makes its own deep copy of the current record; bounceCount =
//                     ProjectileBounce truncated toward zero, when the shooter has it;
//   piercing:         gets the current record itself (shared);
//   direction force:  speedValue = ProjectileSpeed when the shooter has it; target = the current
//                     record's damage point;
//   line force:       speedValue = ProjectileSpeed when the shooter has it;
//   collisions:       collisionsCount = ProjectilePiercing truncated toward zero, plus 1 (1
//                     without the stat);
//   anything else:    nothing.
// Critical re-roll: with chance = CriticalChance (0 without it) and a uniform draw r in [0, 1],
// chance <= r removes the copy's first Critical effect; otherwise a copy without one gets
// Critical max(1 + CriticalDamage, 1) (1 + 0 without the stat). So every projectile crits on its
// own with the shooter's chance, whatever the shot's roll was. Stat values turned into counts are
// clamped to the 32-bit range (not a number: 0).
#include <memory>

#include "combat/interactions/DamageData.h"
#include "combat/interactions/IDamageData.h"
#include "combat/stats/IStatsProvider.h"
#include "combat/weapons/IProjectileAttributesVisitor.h"

namespace Core::Weapons::Projectiles {

class ProjectileAttributesSetupVisitor : public IProjectileAttributesVisitor {
 public:
  using DamageData = Core::Characters::Interactions::Damageable::DamageData;
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  explicit ProjectileAttributesSetupVisitor(Core::Stats::IStatsProvider* statsProvider) : statsProvider(statsProvider) {}

  /// The record handed to the next attribute: the shot's record again (none when it is not a
  /// DamageData).
  void SetDamageData(const std::shared_ptr<IDamageData>& damageData);
  const std::shared_ptr<DamageData>& CurrentDamageData() const { return damageData; }

  void Visit(ProjectileAttribute& attribute) override;
  void Visit(ProjectileDamageAttribute& attribute) override;
  void Visit(ProjectileDirectionForceAttribute& attribute) override;
  void Visit(ProjectileCollisionsAttribute& attribute) override;
  void Visit(ProjectileLineForceAttribute& attribute) override;
  void Visit(ProjectileBounceAttribute& attribute) override;
  void Visit(ProjectilePiercingAttribute& attribute) override;

 private:
  /// The stat's value, or `fallback` when the shooter lacks it.
  float StatValue(Core::Stats::StatType type, float fallback) const;
  bool HasStat(Core::Stats::StatType type) const;

  Core::Stats::IStatsProvider* statsProvider;
  std::shared_ptr<DamageData> damageData;
};

}  // namespace Core::Weapons::Projectiles

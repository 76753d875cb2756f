/*
 * Prepares one projectile's attribute copies from the shooter's stats and the shot's damage
 * record. The record sits in a member that the visits share, so their order matters: the damage
 * visit replaces it with a freshly rolled copy, and the bounce, piercing and direction force
 * visits that follow work from that copy. Unless SetDamageData puts the shot's record back, the
 * next projectile's roll starts from the previous one's copy.
 */
#include "combat/weapons/ProjectileAttributesSetupVisitor.h"

#include <algorithm>
#include <cstdint>

#include "combat/interactions/DamageDataPool.h"
#include "combat/weapons/ProjectileBounceAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileDirectionForceAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"

namespace Core::Weapons::Projectiles {

using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;
using Core::Stats::StatType;

void ProjectileAttributesSetupVisitor::SetDamageData(const std::shared_ptr<IDamageData>& data) {
  damageData = std::dynamic_pointer_cast<DamageData>(data);
}

bool ProjectileAttributesSetupVisitor::HasStat(StatType type) const {
  return statsProvider != nullptr && statsProvider->HasStat(type);
}

float ProjectileAttributesSetupVisitor::StatValue(StatType type, float fallback) const {
  // A null provider and a missing stat both end in the fallback, so the visits need no check of
  // their own.
  Core::Stats::Stat* stat = statsProvider != nullptr ? statsProvider->GetStat(type) : nullptr;
  return stat != nullptr ? stat->Value() : fallback;
}

void ProjectileAttributesSetupVisitor::Visit(ProjectileAttribute&) {}

void ProjectileAttributesSetupVisitor::Visit(ProjectileDamageAttribute& attribute) {
  if (!damageData) {
    attribute.SetDamageData(nullptr);
    return;
  }
  damageData = Core::Characters::Interactions::Damageable::DamageDataPool::Copy(*damageData);
  const float chance = StatValue(StatType::CriticalChance, 0.0f);
  const float r = engine::Random::value();
  const float multiplier = 1.0f + StatValue(StatType::CriticalDamage, 0.0f);
  // The comparison includes equality so that a chance of 0 fails even on a draw of 0. With chance
  // 0.25, a draw of 0.6 removes the critical, while 0.1 keeps an existing one or adds one:
  // CriticalDamage 0.5 gives 1.5, and -0.3 gives 0.7, raised to 1.
  if (chance <= r) {
    damageData->DisableCriticalDamage();
  } else if (!damageData->IsCriticalDamage()) {
    damageData->damageEffects.push_back(DamageEffect(DamageEffectType::Critical, std::max(multiplier, 1.0f)));
  }
  attribute.SetDamageData(damageData);
}

void ProjectileAttributesSetupVisitor::Visit(ProjectileBounceAttribute& attribute) {
  attribute.SetDamageData(damageData ? Core::Characters::Interactions::Damageable::DamageDataPool::Copy(*damageData) : nullptr);
  if (HasStat(StatType::ProjectileBounce))
    attribute.bounceCount = engine::Mathf::ToInt(StatValue(StatType::ProjectileBounce, 0.0f));
}

void ProjectileAttributesSetupVisitor::Visit(ProjectilePiercingAttribute& attribute) { attribute.SetDamageData(damageData); }

void ProjectileAttributesSetupVisitor::Visit(ProjectileDirectionForceAttribute& attribute) {
  if (HasStat(StatType::ProjectileSpeed)) attribute.speedValue = StatValue(StatType::ProjectileSpeed, 0.0f);
  attribute.target = damageData ? damageData->GetDamagePoint() : nullptr;
}

void ProjectileAttributesSetupVisitor::Visit(ProjectileLineForceAttribute& attribute) {
  if (HasStat(StatType::ProjectileSpeed)) attribute.speedValue = StatValue(StatType::ProjectileSpeed, 0.0f);
}

void ProjectileAttributesSetupVisitor::Visit(ProjectileCollisionsAttribute& attribute) {
  // Piercing 2.9 is cut to 2 and gives 3 collisions. The sum is made in 64 bits because adding 1
  // to the largest int would overflow before the clamp.
  const std::int64_t piercing = engine::Mathf::ToInt(StatValue(StatType::ProjectilePiercing, 0.0f));
  attribute.collisionsCount = static_cast<int>(std::min<std::int64_t>(piercing + 1, INT32_MAX));
}

}  // namespace Core::Weapons::Projectiles

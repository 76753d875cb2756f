#pragma once
// Weakens a projectile that passes through: after every contact that counts, its record loses
// the critical effect and is rescaled by `damageMultiplierPerCollision` (rounded to even). Listed
// after the damage attribute it shares that attribute's record, so the first hit deals the full
// damage and every later hit 0.8 of the one before, without the critical effect.
#include <memory>
#include <string_view>

#include "combat/interactions/DamageData.h"
#include "combat/weapons/ProjectileAttribute.h"

namespace Core::Weapons::Projectiles {

class ProjectilePiercingAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectilePiercingAttribute";
  using DamageData = Core::Characters::Interactions::Damageable::DamageData;

  float damageMultiplierPerCollision = 0.8f;
  std::shared_ptr<DamageData> damageData;

  void SetDamageData(std::shared_ptr<DamageData> data) { damageData = std::move(data); }
  void OnCollision(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  template <class V>
  void Fields(V& v) {
    v("damageMultiplierPerCollision", damageMultiplierPerCollision);
  }
};

}  // namespace Core::Weapons::Projectiles

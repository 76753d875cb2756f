#pragma once
// Deals the hit: on every contact that counts, the hit object's Damageable handles this
// attribute's record (and changes it in place; see Damageable). The stat set-up gives every
// projectile its own record; bounce shots share their bounce's record.
#include <memory>
#include <string_view>

#include "combat/interactions/IDamageData.h"
#include "combat/weapons/ProjectileAttribute.h"

namespace Core::Weapons::Projectiles {

class ProjectileDamageAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileDamageAttribute";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  std::shared_ptr<IDamageData> damageData;

  void SetDamageData(std::shared_ptr<IDamageData> data) { damageData = std::move(data); }
  void OnCollision(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Weapons::Projectiles

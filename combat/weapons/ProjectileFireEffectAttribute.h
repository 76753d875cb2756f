#pragma once
// Keeps a record for fire hits and looks up the hit part on each contact, and does nothing more:
// elemental damage reaches its targets as the Fire effect of the damage record instead.
#include <memory>
#include <string_view>

#include "combat/interactions/IDamageData.h"
#include "combat/weapons/ProjectileAttribute.h"

namespace Core::Weapons::Projectiles {

class ProjectileFireEffectAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileFireEffectAttribute";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  std::shared_ptr<IDamageData> damageData;

  void Setup(std::shared_ptr<IDamageData> data) { damageData = std::move(data); }
  void OnCollision(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Weapons::Projectiles

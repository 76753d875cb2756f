#pragma once
// Launches the projectile toward a target: on spawn, the normalised direction from the
// projectile to `target` (zero when the distance is 0.00001 or less) times `speedValue`, as an
// instant change of its rigid body's velocity. The stat set-up sets the speed from
// ProjectileSpeed and the target from the record's damage point, so it serves targeted shots;
// without a target it logs an error and does not move the projectile. Without a rigid body it
// logs "Something wrong: Projectile hasn't component Rigidbody.".
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Core::Weapons::Projectiles {

class ProjectileDirectionForceAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileDirectionForceAttribute";

  /// Units per second.
  float speedValue = 0.0f;
  engine::Ref<engine::Transform> target;

  void OnSpawn(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  template <class V>
  void Fields(V& v) {
    v("speedValue", speedValue);
  }
};

}  // namespace Core::Weapons::Projectiles

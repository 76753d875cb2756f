#pragma once
// Launches the projectile along its facing: on spawn, the projectile's forward direction with the
// vertical part removed, normalised (zero when its length is 0.00001 or less), times
// `speedValue`, as an instant change of its rigid body's velocity. On despawn the body is put to
// rest. Without a rigid body it logs "Something wrong: Projectile hasn't component Rigidbody."
// and does nothing. The stat set-up sets the speed from ProjectileSpeed (units per second).
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Core::Weapons::Projectiles {

class ProjectileLineForceAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileLineForceAttribute";

  /// Units per second.
  float speedValue = 0.0f;

  void OnSpawn(const IInteractionData& interactionData) override;
  void OnDespawn() override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  template <class V>
  void Fields(V& v) {
    v("speedValue", speedValue);
  }

 private:
  engine::Ref<engine::Rigidbody> body;
};

}  // namespace Core::Weapons::Projectiles

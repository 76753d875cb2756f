#pragma once
// Ends a flight after a number of hits: every contact that counts takes one off
// `collisionsCount`, and the projectile despawns when it is then 0 or less. The stat set-up gives
// it ProjectilePiercing + 1, so a projectile passes through that many owners and ends on the next.
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"

namespace Core::Weapons::Projectiles {

class ProjectileCollisionsAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileCollisionsAttribute";

  int collisionsCount = 1;

  void OnCollision(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  template <class V>
  void Fields(V& v) {
    v("collisionsCount", collisionsCount);
  }
};

}  // namespace Core::Weapons::Projectiles

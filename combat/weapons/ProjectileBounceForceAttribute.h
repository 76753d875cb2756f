#pragma once
// The flight of a bounce shot: an arc from where it was spawned to its target.
//
// On spawn: without a target the projectile despawns at once (the attributes after this one
// still hear the spawn). Without a rigid body it logs "Something wrong: Projectile hasn't
// component Rigidbody." and stops. Otherwise, with `from` the body's position and `to` the
// target's position, both at height 0:
//   mid = from + (to - from) x clamp01(midPointLerpValue), at the height `height`,
//   moved sideways (x and z) by a random direction in the unit circle times a random distance in
//   pathMinMaxRadius (both from the engine's shared generator),
// and a path tween moves the body from where it is through mid to `to`: a Catmull-Rom curve
// through full 3D (10 samples a segment), the body turned along the path looking 0.01 ahead,
// `speed` units per second along the path, eased with `curve`, in game time. A routine on the
// shared runner enables the projectile's collisions once the tween has run more than 0.3 s of
// its own time (or has ended sooner). When the tween ends the projectile stays at the end point
// until another attribute despawns it. A despawn cancels the tween and the routine.
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Core::Weapons::Projectiles {

class ProjectileBounceForceAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileBounceForceAttribute";

  /// Units per second along the path.
  float speed = 10.0f;
  float height = 5.0f;
  /// (min, max) of the sideways offset of the middle point.
  engine::Vector2 pathMinMaxRadius{1.0f, 1.5f};
  float midPointLerpValue = 0.5f;
  tween::Ease curve = tween::Ease::Linear;

  /// Cancels the tween and the routine.
  ~ProjectileBounceForceAttribute() override;

  void OnSpawn(const IInteractionData& interactionData) override;
  void OnDespawn() override;
  bool ResetFrom(const ProjectileAttribute& model) override;

  /// The path tween of the flight (for tests and tools).
  const tween::PathTweener& PathTween() const { return pathTween; }

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("height", height);
    v("pathMinMaxRadius", pathMinMaxRadius);
    v("midPointLerpValue", midPointLerpValue);
    v("curve", curve);
  }

 private:
  void Stop();
  engine::Routine EnableCollisionsLater(IProjectile* owner, std::uint32_t flight);

  tween::PathTweener pathTween;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Transform> target;
  engine::RoutineHandle enableCollisionRoutine;
};

}  // namespace Core::Weapons::Projectiles

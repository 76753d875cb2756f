#pragma once
// Ends a flight after a time: on spawn, a delayed call of `delayToDespawn` seconds of game time
// (the engine's delayed calls, which stop while the time scale is 0) despawns the projectile; a
// despawn for any reason cancels it. The call belongs to the flight it was started in: it never
// despawns a later flight of the same pooled object, and it is not started at all when the
// flight already ended inside the spawn (an attribute listed before it, such as a bounce flight
// without a target, despawned the projectile).
#include <cstdint>
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"

namespace Core::Weapons::Projectiles {

class ProjectileAutoDespawnAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileAutoDespawnAttribute";

  /// Seconds of game time.
  float delayToDespawn = 3.0f;

  /// Cancels a pending call.
  ~ProjectileAutoDespawnAttribute() override;

  void OnSpawn(const IInteractionData& interactionData) override;
  void OnDespawn() override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  /// Whether a despawn is pending.
  bool IsPending() const;

  template <class V>
  void Fields(V& v) {
    v("delayToDespawn", delayToDespawn);
  }

 private:
  void Cancel();

  std::uint64_t delayedCall = 0;
};

}  // namespace Core::Weapons::Projectiles

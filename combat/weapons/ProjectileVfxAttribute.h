#pragma once
// Plays an effect at the projectile: at the moment `triggerType` chooses (spawn, each contact
// that counts, or despawn) it takes an instance of `vfxPrefab` from the object pool at the
// projectile's position, turns it to face the projectile's forward direction, moves it
// `forwardOffset` along that direction and plays it. Returning the instance to the pool is the
// effect's own business (for example AutoDespawnParticleSystem).
#include <string_view>

#include "combat/weapons/ProjectileAttribute.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/RefField.h"

namespace Core::Weapons::Projectiles {

class ProjectileVfxAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileVfxAttribute";

  enum class TriggerType : int { OnSpawn = 0, OnCollision = 1, OnDespawn = 2 };

  /// The effect model (a prefab).
  engine::ParticleSystem* vfxPrefab = nullptr;
  float forwardOffset = 0.0f;
  TriggerType triggerType = TriggerType::OnSpawn;

  void OnSpawn(const IInteractionData& interactionData) override;
  void OnCollision(const IInteractionData& interactionData) override;
  void OnDespawn() override;
  bool ResetFrom(const ProjectileAttribute& model) override;

  template <class V>
  void Fields(V& v) {
    v("vfxPrefab", vfxPrefab);
    v("forwardOffset", forwardOffset);
    v("triggerType", triggerType);
  }

 private:
  void Play();
};

}  // namespace Core::Weapons::Projectiles

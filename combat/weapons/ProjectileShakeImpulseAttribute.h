#pragma once
// Shakes the camera from the projectile: at the moment `triggerType` chooses (spawn, each contact
// that counts, or despawn), when the projectile's spawn type is one of `availableProjectileTypes`
// (an empty list never shakes) and the projectile carries an impulse source, the source sends an
// impulse whose velocity is the direction from the shooter (the interactor at spawn) to the
// projectile now, normalised (zero for 0.00001 or less), times `shakeStrength`. Without a shooter
// there is no direction and no shake.
#include <string_view>
#include <vector>

#include "combat/interactions/InteractionData.h"
#include "combat/weapons/ProjectileAttribute.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/Object.h"

namespace Core::Weapons::Projectiles {

class ProjectileShakeImpulseAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileShakeImpulseAttribute";

  enum class TriggerType : int { OnSpawn = 0, OnCollision = 1, OnDespawn = 2 };

  float shakeStrength = 0.05f;
  TriggerType triggerType = TriggerType::OnSpawn;
  std::vector<ProjectileSpawnType> availableProjectileTypes;

  void OnSpawn(const IInteractionData& interactionData) override;
  void OnCollision(const IInteractionData& interactionData) override;
  void OnDespawn() override;
  bool ResetFrom(const ProjectileAttribute& model) override;

  template <class V>
  void Fields(V& v) {
    v("shakeStrength", shakeStrength);
    v("triggerType", triggerType);
    v("availableProjectileTypes", availableProjectileTypes);
  }

 private:
  void Shake();

  engine::Ref<camera_rig::ImpulseSource> impulseSource;
  Core::Characters::Interactions::InteractionData interactionData;
};

}  // namespace Core::Weapons::Projectiles

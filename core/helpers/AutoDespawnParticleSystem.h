#pragma once
// Self-removing particle effects: one returns a pooled effect to the object pool after a delay
// of game time, the other destroys the effect after a delay of real time. Each time the effect is
// enabled a fresh full delay starts; disabling it cancels the pending call.
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace Core::Helpers {

class AutoDespawnParticleSystem : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Helpers.AutoDespawnParticleSystem";

  engine::Ref<engine::ParticleSystem> particleSystem;
  /// Seconds of game time.
  float despawnDelay = 0;

  void OnEnable() override;
  void OnDisable() override { call.Kill(); }
  /// Clears the effect and its children, then returns the object to the pool.
  void Despawn();

  template <class V>
  void Fields(V& v) {
    v("particleSystem", particleSystem);
    v("despawnDelay", despawnDelay);
  }

 private:
  tween::Tween call;
};

class AutoDestroyParticleSystem : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Helpers.AutoDestroyParticleSystem";

  engine::Ref<engine::ParticleSystem> particleSystem;
  /// Seconds of real time (unaffected by the time scale).
  float destroyDelay = 0;

  void OnEnable() override;
  void OnDisable() override { call.Kill(); }
  /// Clears the effect and its children, then destroys the object.
  void Destroy();

  template <class V>
  void Fields(V& v) {
    v("particleSystem", particleSystem);
    v("destroyDelay", destroyDelay);
  }

 private:
  tween::Tween call;
};

}  // namespace Core::Helpers

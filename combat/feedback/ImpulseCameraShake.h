#pragma once
// A camera shake: the impulse source on the same object generates one impulse with its own
// settings.
#include <string_view>

#include "combat/feedback/ICameraShakeProvider.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Interactions::Combat::Shake {

class ImpulseCameraShake : public engine::Behaviour, public ICameraShakeProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Combat.Shake.ImpulseCameraShake";
  engine::Ref<camera_rig::ImpulseSource> impulseSource;

  void Awake() override {
    if (!impulseSource.Get()) impulseSource = gameObject()->GetComponent<camera_rig::ImpulseSource>();
  }
  void PlayCameraShake() override {
    if (auto* s = impulseSource.Get()) s->GenerateImpulse();
  }
  template <class V>
  void Fields(V& v) {
    v("impulseSource", impulseSource);
  }
};

}  // namespace Core::Characters::Interactions::Combat::Shake

#pragma once
// One camera impulse from the rig's impulse source, `delay` seconds of game time after Play.
// Neither Play nor Stop calls its callback; Stop does nothing (a pending impulse still fires).
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"

class CameraShakeAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "CameraShakeAnimation";

  engine::Ref<camera_rig::ImpulseSource> impulseSource;
  float delay = 0.0f;

  void Play(std::function<void()> = {}) override;
  void Stop(std::function<void()> = {}) override {}
  void OnDestroy() override { pending.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("impulseSource", impulseSource);
    v("delay", delay);
  }

 private:
  tween::Tween pending;
};

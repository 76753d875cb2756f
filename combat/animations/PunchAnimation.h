#pragma once
// A punch of a transform: Play rewinds a running punch, then plays a new one of the preset; Stop
// removes the completion and rewinds the punch, delay included, so the transform is back where the
// punch started.
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

class PunchAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "PunchAnimation";

  engine::Ref<engine::Transform> animatedObject;
  Features::SimpleAnimation::PunchPreset preset;

  PunchAnimation() = default;

  void Play(std::function<void()> = {}) override {
    Stop();
    if (auto* t = animatedObject.Get()) tween = preset.CreateTween(t, nullptr);
  }
  void Stop(std::function<void()> = {}) override {
    tween.OnComplete(nullptr);
    tween.Rewind(true);
    tween.Kill();
  }
  void OnDestroy() override { tween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("animatedObject", animatedObject);
    v("preset", preset);
  }

 private:
  tween::Tween tween;
};

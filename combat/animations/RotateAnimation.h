#pragma once
// Plays a rotation preset on an object, from the default rotation the preset takes of this
// component's transform at the first Play. Stop removes the completion and rewinds the turn,
// delay included, so the object is back where it started.
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/RotatePreset.h"

namespace Core::Animations::Presets {

class RotateAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.Presets.RotateAnimation";

  engine::Ref<engine::Transform> animatedObject;
  Features::SimpleAnimation::RotatePreset settings;

  RotateAnimation() = default;

  void Play(std::function<void()> = {}) override {
    engine::Transform* t = animatedObject.Get();
    if (!t) return;
    if (!defaultTaken) {
      defaultTaken = true;
      defaultRotation = settings.GetDefaultRotation(transform());
    }
    tween.Kill();
    tween = settings.CreateTween(t, defaultRotation, nullptr);
    tween.Play();
  }
  void Stop(std::function<void()> = {}) override {
    tween.OnComplete(nullptr);
    tween.Rewind(true);
  }
  void OnDestroy() override { tween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("animatedObject", animatedObject);
    v("settings", settings);
  }

 private:
  tween::Tween tween;
  engine::Vector3 defaultRotation;
  bool defaultTaken = false;
};

}  // namespace Core::Animations::Presets

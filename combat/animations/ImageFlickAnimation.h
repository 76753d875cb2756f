#pragma once
// A colour flick of a UI image: Play stops a running one, then the image takes startColor and
// moves to targetColor over `duration` seconds after `delay`, eased by `curve`, loopCount times
// back and forth (every second pass runs back), and takes startColor again at the end. Stop
// completes the running flick at once (the image shows startColor).
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/Color.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableCurve.h"

class ImageFlickAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "ImageFlickAnimation";

  engine::Ref<engine::Image> animatedObject;
  engine::Color startColor;
  engine::Color targetColor;
  float delay = 0.0f;
  float duration = 0.3f;
  int loopCount = 1;
  Features::SimpleAnimation::ChangableCurve curve;

  ImageFlickAnimation() = default;

  void Play(std::function<void()> = {}) override;
  void Stop(std::function<void()> = {}) override { tween.Complete(); }
  void OnDestroy() override { tween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("animatedObject", animatedObject);
    v("startColor", startColor);
    v("targetColor", targetColor);
    v("delay", delay);
    v("duration", duration);
    v("loopCount", loopCount);
    v("curve", curve);
  }

 private:
  tween::Tween tween;
};

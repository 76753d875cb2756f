#pragma once
// The hide animation that fades the colour alpha of the graphic on its object with a FadePreset;
// deactivation completes the fade. A new one fades from 1 to 0.
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/GraphicFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/FadePreset.h"

namespace Features::SimpleAnimation {

class OnDisableFadeAnimation : public GraphicFadeAnimation<OnDisableAnimationBase, FadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableFadeAnimation";

  OnDisableFadeAnimation() {
    settings.startAlpha = 1;
    settings.targetAlpha = 0;
  }
};

}  // namespace Features::SimpleAnimation

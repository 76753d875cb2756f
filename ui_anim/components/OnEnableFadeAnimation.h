#pragma once
// The show animation that fades the colour alpha of the graphic on its object with a FadePreset;
// deactivation completes the fade. A new one fades from 0 to 1.
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/GraphicFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/FadePreset.h"

namespace Features::SimpleAnimation {

class OnEnableFadeAnimation : public GraphicFadeAnimation<OnEnableAnimationBase, FadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableFadeAnimation";

  OnEnableFadeAnimation() {
    settings.startAlpha = 0;
    settings.targetAlpha = 1;
  }
};

}  // namespace Features::SimpleAnimation

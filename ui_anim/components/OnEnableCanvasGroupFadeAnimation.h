#pragma once
// The show animation that fades the canvas group on its object with a FadePreset; deactivation
// completes the fade. A new one fades from 0 to 1.
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/CanvasGroupFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/FadePreset.h"

namespace Features::SimpleAnimation {

class OnEnableCanvasGroupFadeAnimation : public CanvasGroupFadeAnimation<OnEnableAnimationBase, FadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableCanvasGroupFadeAnimation";

  OnEnableCanvasGroupFadeAnimation() {
    settings.startAlpha = 0;
    settings.targetAlpha = 1;
  }
};

}  // namespace Features::SimpleAnimation

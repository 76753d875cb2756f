#pragma once
// The hide animation that fades the canvas group on its object with a FadePreset; deactivation
// completes the fade. A new one fades from 1 to 0.
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/CanvasGroupFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/FadePreset.h"

namespace Features::SimpleAnimation {

class OnDisableCanvasGroupFadeAnimation : public CanvasGroupFadeAnimation<OnDisableAnimationBase, FadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableCanvasGroupFadeAnimation";

  OnDisableCanvasGroupFadeAnimation() {
    settings.startAlpha = 1;
    settings.targetAlpha = 0;
  }
};

}  // namespace Features::SimpleAnimation

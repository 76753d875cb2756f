#pragma once
// The show animation that fades in the characters of the text on its object, one after another,
// with a TextFadePreset. A new one fades from 0 to 1. Needs a SimpleAnimationOnEnableHelper and a
// TextAnimatorHolder on the same object.
#include <string_view>

#include "ui_anim/addons/TextAnimation.h"
#include "ui_anim/addons/TextFadePreset.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

class OnEnableTextFadeAnimation : public TextAnimation<OnEnableAnimationBase, TextFadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableTextFadeAnimation";

  OnEnableTextFadeAnimation() {
    settings.startAlpha = 0;
    settings.targetAlpha = 1;
  }
};

}  // namespace Features::SimpleAnimation

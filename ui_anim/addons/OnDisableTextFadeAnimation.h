#pragma once
// The hide animation that fades out the characters of the text on its object, one after another,
// with a TextFadePreset. A new one fades from 1 to 0. Needs a SimpleAnimationOnDisableHelper and a
// TextAnimatorHolder on the same object.
#include <string_view>

#include "ui_anim/addons/TextAnimation.h"
#include "ui_anim/addons/TextFadePreset.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"

namespace Features::SimpleAnimation {

class OnDisableTextFadeAnimation : public TextAnimation<OnDisableAnimationBase, TextFadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableTextFadeAnimation";

  OnDisableTextFadeAnimation() {
    settings.startAlpha = 1;
    settings.targetAlpha = 0;
  }
};

}  // namespace Features::SimpleAnimation

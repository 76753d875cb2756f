#pragma once
// The show animation that moves the characters of the text on its object, one after another, with a
// TextMovePreset. Needs a SimpleAnimationOnEnableHelper and a TextAnimatorHolder on the same
// object.
#include <string_view>

#include "ui_anim/addons/TextAnimation.h"
#include "ui_anim/addons/TextMovePreset.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

class OnEnableTextMoveAnimation : public TextAnimation<OnEnableAnimationBase, TextMovePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableTextMoveAnimation";
};

}  // namespace Features::SimpleAnimation

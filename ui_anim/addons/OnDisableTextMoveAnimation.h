#pragma once
// The hide animation that moves the characters of the text on its object, one after another, with a
// TextMovePreset. Needs a SimpleAnimationOnDisableHelper and a TextAnimatorHolder on the same
// object.
#include <string_view>

#include "ui_anim/addons/TextAnimation.h"
#include "ui_anim/addons/TextMovePreset.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"

namespace Features::SimpleAnimation {

class OnDisableTextMoveAnimation : public TextAnimation<OnDisableAnimationBase, TextMovePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableTextMoveAnimation";
};

}  // namespace Features::SimpleAnimation

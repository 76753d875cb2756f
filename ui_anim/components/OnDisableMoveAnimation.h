#pragma once
// The hide animation that moves its object with a MovePreset; deactivation rewinds.
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/MoveAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/MovePreset.h"

namespace Features::SimpleAnimation {

class OnDisableMoveAnimation : public MoveAnimation<OnDisableAnimationBase, MovePreset, AnimationRole::Hide> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableMoveAnimation";
};

}  // namespace Features::SimpleAnimation

#pragma once
// The hide animation that rotates its object with a RotatePreset; deactivation rewinds.
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/RotateAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/RotatePreset.h"

namespace Features::SimpleAnimation {

class OnDisableRotateAnimation : public RotateAnimation<OnDisableAnimationBase, RotatePreset, AnimationRole::Hide> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableRotateAnimation";
};

}  // namespace Features::SimpleAnimation

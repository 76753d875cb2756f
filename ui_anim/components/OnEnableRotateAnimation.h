#pragma once
// The show animation that rotates its object with a RotatePreset; deactivation rewinds.
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/RotateAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/RotatePreset.h"

namespace Features::SimpleAnimation {

class OnEnableRotateAnimation : public RotateAnimation<OnEnableAnimationBase, RotatePreset, AnimationRole::Show> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableRotateAnimation";
};

}  // namespace Features::SimpleAnimation

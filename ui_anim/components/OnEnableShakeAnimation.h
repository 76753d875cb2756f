#pragma once
// The show animation that shakes its object with a ShakePreset; deactivation completes the shake
// (back at rest).
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/ShakePreset.h"

namespace Features::SimpleAnimation {

class OnEnableShakeAnimation : public PunchAnimation<OnEnableAnimationBase, ShakePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableShakeAnimation";
};

}  // namespace Features::SimpleAnimation

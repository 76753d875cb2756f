#pragma once
// The hide animation that shakes its object with a ShakePreset; deactivation completes the shake
// (back at rest).
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/ShakePreset.h"

namespace Features::SimpleAnimation {

class OnDisableShakeAnimation : public PunchAnimation<OnDisableAnimationBase, ShakePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableShakeAnimation";
};

}  // namespace Features::SimpleAnimation

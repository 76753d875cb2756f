#pragma once
// The hide animation that scales its object with a ScalePreset; deactivation rewinds.
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/ScaleAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/ScalePreset.h"

namespace Features::SimpleAnimation {

class OnDisableScaleAnimation : public ScaleAnimation<OnDisableAnimationBase, ScalePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisableScaleAnimation";
};

}  // namespace Features::SimpleAnimation

#pragma once
// The show animation that scales its object with a ScalePreset; deactivation rewinds.
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/ScaleAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/ScalePreset.h"

namespace Features::SimpleAnimation {

class OnEnableScaleAnimation : public ScaleAnimation<OnEnableAnimationBase, ScalePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableScaleAnimation";
};

}  // namespace Features::SimpleAnimation

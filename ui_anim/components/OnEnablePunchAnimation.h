#pragma once
// The show animation that punches its object with a PunchPreset; deactivation completes the punch
// (back at rest).
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Features::SimpleAnimation {

class OnEnablePunchAnimation : public PunchAnimation<OnEnableAnimationBase, PunchPreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnablePunchAnimation";
};

}  // namespace Features::SimpleAnimation

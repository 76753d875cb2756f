#pragma once
// The hide animation that punches its object with a PunchPreset; deactivation completes the punch
// (back at rest).
// Needs a SimpleAnimationOnDisableHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Features::SimpleAnimation {

class OnDisablePunchAnimation : public PunchAnimation<OnDisableAnimationBase, PunchPreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnDisablePunchAnimation";
};

}  // namespace Features::SimpleAnimation

#pragma once
// The loop animation that punches its object with a LoopPunchPreset; deactivation completes the
// punch (back at rest).
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopPunchPreset.h"

namespace Features::SimpleAnimation {

class LoopPunchAnimation : public PunchAnimation<LoopAnimationBase, LoopPunchPreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopPunchAnimation";
};

}  // namespace Features::SimpleAnimation

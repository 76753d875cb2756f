#pragma once
// The loop animation that scales its object with a LoopScalePreset; deactivation rewinds.
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/ScaleAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopScalePreset.h"

namespace Features::SimpleAnimation {

class LoopScaleAnimation : public ScaleAnimation<LoopAnimationBase, LoopScalePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopScaleAnimation";
};

}  // namespace Features::SimpleAnimation

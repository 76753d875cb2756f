#pragma once
// The loop animation that rotates its object with a LoopRotatePreset; deactivation rewinds.
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/RotateAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopRotatePreset.h"

namespace Features::SimpleAnimation {

class LoopRotateAnimation : public RotateAnimation<LoopAnimationBase, LoopRotatePreset, AnimationRole::Loop> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopRotateAnimation";
};

}  // namespace Features::SimpleAnimation

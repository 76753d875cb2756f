#pragma once
// The loop animation that moves its object with a LoopMovePreset; deactivation rewinds.
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/MoveAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopMovePreset.h"

namespace Features::SimpleAnimation {

class LoopMoveAnimation : public MoveAnimation<LoopAnimationBase, LoopMovePreset, AnimationRole::Loop> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopMoveAnimation";
};

}  // namespace Features::SimpleAnimation

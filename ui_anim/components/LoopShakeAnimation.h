#pragma once
// The loop animation that shakes its object with a LoopShakePreset; deactivation completes the
// shake (back at rest).
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/PunchAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopShakePreset.h"

namespace Features::SimpleAnimation {

class LoopShakeAnimation : public PunchAnimation<LoopAnimationBase, LoopShakePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopShakeAnimation";
};

}  // namespace Features::SimpleAnimation

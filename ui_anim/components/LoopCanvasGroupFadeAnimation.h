#pragma once
// The loop animation that fades the canvas group on its object with a LoopFadePreset; deactivation
// completes the fade.
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/CanvasGroupFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopFadePreset.h"

namespace Features::SimpleAnimation {

class LoopCanvasGroupFadeAnimation : public CanvasGroupFadeAnimation<LoopAnimationBase, LoopFadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopCanvasGroupFadeAnimation";
};

}  // namespace Features::SimpleAnimation

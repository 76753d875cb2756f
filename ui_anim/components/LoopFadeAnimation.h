#pragma once
// The loop animation that fades the colour alpha of the graphic on its object with a
// LoopFadePreset; deactivation completes the fade.
// Needs a SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "ui_anim/components/GraphicFadeAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/presets/LoopFadePreset.h"

namespace Features::SimpleAnimation {

class LoopFadeAnimation : public GraphicFadeAnimation<LoopAnimationBase, LoopFadePreset> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopFadeAnimation";
};

}  // namespace Features::SimpleAnimation

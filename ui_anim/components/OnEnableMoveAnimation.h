#pragma once
// The show animation that moves its object with a MovePreset; deactivation rewinds. Deactivating a
// shown element puts it back at the show's start position (unless isResetTweensOnDisabled is
// false).
// Needs a SimpleAnimationOnEnableHelper on the same object.
#include <string_view>

#include "ui_anim/components/MoveAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "ui_anim/presets/MovePreset.h"

namespace Features::SimpleAnimation {

class OnEnableMoveAnimation : public MoveAnimation<OnEnableAnimationBase, MovePreset, AnimationRole::Show> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableMoveAnimation";
};

}  // namespace Features::SimpleAnimation

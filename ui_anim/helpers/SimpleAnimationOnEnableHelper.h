#pragma once
// The show helper: activates its object, then plays its whole subtree and calls back once every
// show animation started has reported its end (the completion rule of
// SimpleAnimationProcessableHelper). Activating an inactive object runs the creation and enable
// hooks of everything on and below it first, so components and child helpers created by this
// activation take part in this very run.
#include <string_view>

#include "ui_anim/helpers/OnEnableAnimationBase.h"
#include "ui_anim/helpers/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnEnableHelper
    : public SimpleAnimationProcessableHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.SimpleAnimationOnEnableHelper";

  ~SimpleAnimationOnEnableHelper() override;

  void PlayAnimation(Action onAnimationEndCallback) override;

 protected:
  void OnDestroy() override;
};

}  // namespace Features::SimpleAnimation

#pragma once
// The loop helper: starts the loops of its whole subtree, child helpers first, handing the end
// callback to every item unchanged. It neither counts reports nor activates anything; loops end
// by being stopped or by their object's deactivation.
#include <string_view>

#include "ui_anim/helpers/LoopAnimationBase.h"
#include "ui_anim/helpers/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationLoopHelper : public SimpleAnimationHelper<LoopAnimationBase, SimpleAnimationLoopHelper> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.SimpleAnimationLoopHelper";

  ~SimpleAnimationLoopHelper() override;

  void PlayAnimation(Action onAnimationEndCallback) override;

 protected:
  void OnDestroy() override;
};

}  // namespace Features::SimpleAnimation

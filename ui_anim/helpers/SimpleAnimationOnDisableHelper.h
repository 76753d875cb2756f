#pragma once
// The hide helper: plays its whole subtree and, once every hide animation started has reported
// its end (the completion rule of SimpleAnimationProcessableHelper), deactivates its object and
// then calls back. Deactivating runs the disable hooks of the root helpers on and below the
// object (their show, hide and loop animations get OnDisabled) before the callback. With nothing
// to play the object is deactivated and the callback called before PlayAnimation returns.
#include <string_view>

#include "ui_anim/helpers/OnDisableAnimationBase.h"
#include "ui_anim/helpers/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnDisableHelper
    : public SimpleAnimationProcessableHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.SimpleAnimationOnDisableHelper";

  ~SimpleAnimationOnDisableHelper() override;

  void PlayAnimation(Action onAnimationEndCallback) override;

 protected:
  void OnDestroy() override;
};

}  // namespace Features::SimpleAnimation

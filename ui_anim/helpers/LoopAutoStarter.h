#pragma once
// Starts a loop helper's loops 0.1 s of real time after its object becomes enabled (so also
// while the game's time scale is 0), with no end callback. Disabling the object again within the
// 0.1 s does not cancel the start; destroying the starter does.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation {

class LoopAutoStarter : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopAutoStarter";
  /// Seconds of real time between the enable and the start of the loops.
  static constexpr float startDelay = 0.1f;

  engine::Ref<SimpleAnimationLoopHelper> loopHelper;

  template <class V>
  void Fields(V& v) {
    v("loopHelper", loopHelper);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Features::SimpleAnimation

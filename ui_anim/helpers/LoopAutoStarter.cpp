/*
 * Schedules the start as a delayed tween call targeted at the component, and checks both weak
 * references again when the call fires.
 */
#include "ui_anim/helpers/LoopAutoStarter.h"

#include "platform/tween/Tween.h"

namespace Features::SimpleAnimation {

void LoopAutoStarter::OnEnable() {
  const engine::Ref<LoopAutoStarter> self(this);
  tween::DelayedCall(
      startDelay,
      [self] {
        if (LoopAutoStarter* starter = self.Get())
          if (SimpleAnimationLoopHelper* helper = starter->loopHelper.Get()) helper->PlayAnimation(nullptr);
      },
      true)
      .SetTarget(this);
}

}  // namespace Features::SimpleAnimation

/*
 * Runs an endless coroutine that starts one tween per turn and waits for it to end. OnEnable stops
 * any earlier coroutine first, so two loops do not run together.
 */
#include "studio/windows/RotatorBase.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Wexlor::HalvoraExternals {

void RotatorBase::OnEnable() {
  StopAllCoroutines();
  engine::StartRoutine(Turn(), this);
}

void RotatorBase::OnDisable() { StopAllCoroutines(); }

engine::Routine RotatorBase::Turn() {
  for (;;) {
    const float seconds = engine::Random::Range(time.x, time.y);
    engine::Transform* t = transform();
    const engine::Vector3 from = t->localEulerAngles();
    // With axis (0, 0, 1), a turn from z = 90 goes to 450; a shortest-path rotation would not
    // move.
    tween::Tweener<engine::Vector3> turn =
        tween::DOLocalRotate(t, from + axis * 360.0f, seconds, tween::RotateMode::FastBeyond360)
            .SetEase(curva)
            .SetUpdate(true);
    co_await tween::WaitForCompletion(turn);
  }
}

}  // namespace Wexlor::HalvoraExternals

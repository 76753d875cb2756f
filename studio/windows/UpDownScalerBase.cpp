/*
 * Loops a scale tween up and down in one coroutine. Awake must run before Breathe, which reads the
 * two end scales computed there.
 */
#include "studio/windows/UpDownScalerBase.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Wexlor::HalvoraExternals {

void UpDownScalerBase::Awake() {
  // Both ends are fixed here, so a loop cut off midway does not shift the range: 1 with an
  // amplitude of 0.1 peaks at 1.1 each time.
  startScale = transform()->localScale;
  finishScale = startScale + scaleAmplitude;
}

void UpDownScalerBase::OnEnable() {
  StopAllCoroutines();
  engine::StartRoutine(Breathe(), this);
}

void UpDownScalerBase::OnDisable() {
  StopAllCoroutines();
  // Stopping the coroutine only ends the waiting; the tween it started has to be killed
  // separately.
  tween::Kill(transform());
}

engine::Routine UpDownScalerBase::Breathe() {
  co_await engine::WaitForSeconds(engine::Random::Range(randomStartTime.x, randomStartTime.y));
  const float half = scaleTime * 0.5f;
  for (;;) {
    tween::Tweener<engine::Vector3> up = tween::DOScale(transform(), finishScale, half).SetEase(ease).SetUpdate(true);
    co_await tween::WaitForCompletion(up);
    tween::Tweener<engine::Vector3> down =
        tween::DOScale(transform(), startScale, half).SetEase(ease).SetUpdate(true);
    co_await tween::WaitForCompletion(down);
  }
}

}  // namespace Wexlor::HalvoraExternals

/*
 * Pulses the object's scale between 1 and 1.1 while it is enabled, 0.6 s each way, until OnDisable
 * kills the endless tween.
 */
#include "studio/iap/NoAdsAnimation.h"

#include "platform/tween/TransformTweens.h"

namespace Wexlor::Features::IAPs::NoAds {

void NoAdsAnimation::OnEnable() {
  // A killed tween can leave the scale part way, so each pulse restarts from 1.
  transform()->localScale = engine::Vector3{1, 1, 1};
  scaleTween = tween::DOScale(transform(), 1.1f, 0.6f)
                   .SetEase(tween::Ease::InOutCubic)
                   .SetLoops(-1, tween::LoopType::Yoyo)
                   .SetDelay(0.305f);
}

void NoAdsAnimation::OnDisable() { scaleTween.Kill(); }

}  // namespace Wexlor::Features::IAPs::NoAds

/*
 * Builds a delayed, looping colour tween on a UI image and keeps its handle, so a later Play or
 * Stop can finish it early.
 */
#include "combat/animations/ImageFlickAnimation.h"

#include "platform/tween/TweenUi.h"

void ImageFlickAnimation::Play(std::function<void()>) {
  Stop();
  engine::Image* image = animatedObject.Get();
  if (!image) return;
  image->color = startColor;
  engine::Ref<engine::Image> held(image);
  engine::Color reset = startColor;
  auto t = tween::DOColor(image, targetColor, duration);
  // An odd loopCount, such as 1, ends on targetColor, so completion has to put startColor back;
  // the image is held by a Ref and checked because it may be gone by then.
  t.SetDelay(delay).SetLoops(loopCount, tween::LoopType::Yoyo).OnComplete([held, reset] {
    if (auto* i = held.Get()) i->color = reset;
  });
  curve.ApplyTo(t);
  tween = t;
}

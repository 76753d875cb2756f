#include "gameplay/chains/animations/CameraShakeAnimation.h"

void CameraShakeAnimation::Play(std::function<void()>) {
  // A second Play before the first impulse adds its own; the last one is killed with the object.
  pending = tween::DelayedCall(delay, [source = impulseSource] {
    if (auto* s = source.Get()) s->GenerateImpulse();
  });
}

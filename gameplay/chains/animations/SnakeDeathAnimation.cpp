#include "gameplay/chains/animations/SnakeDeathAnimation.h"

#include "core/extensions/ObjectExtensions.h"

void SnakeDeathAnimation::Play(std::function<void()>) {
  motion.Play();
  // The call holds the eye objects, not the animation: an earlier call still pending when the
  // head is destroyed finds the eyes gone and does nothing.
  eyes = tween::DelayedCall(deadEyesDelay, [normal = snakeDefaultEyes, dead = snakeDeadEyes] { SwapEyes(normal, dead); });
}

void SnakeDeathAnimation::EnableDeadEyes() { SwapEyes(snakeDefaultEyes, snakeDeadEyes); }

void SnakeDeathAnimation::SwapEyes(const engine::Ref<engine::GameObject>& normal, const engine::Ref<engine::GameObject>& dead) {
  if (auto* e = normal.Get()) Extensions::SetInactive(e);
  if (auto* e = dead.Get()) Extensions::SetActive(e);
}

/*
 * Runs one looping tween on the piece: enabling replaces a tween that is still active, and
 * disabling acts only on an active one.
 */
#include "gameplay/chains/effects/LoopMoveEffect.h"

void LoopMoveEffect::Enable() {
  const engine::Vector3 rest = transform()->localPosition;
  if (animationTween.IsActive()) animationTween.Kill(true);
  animationTween = movePreset.CreateTween(transform(), rest, {});
  animationTween.SetUpdate(false);
  animationTween.Play();
}

void LoopMoveEffect::Disable() {
  if (!movePreset.isResetValuesOnCompleted || !animationTween.IsActive()) return;
  animationTween.OnComplete(nullptr);
  animationTween.Rewind(true);
}

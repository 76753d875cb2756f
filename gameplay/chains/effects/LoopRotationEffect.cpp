/*
 * Spins the piece with a single tween that Enable replaces and Disable may rewind.
 */
#include "gameplay/chains/effects/LoopRotationEffect.h"

void LoopRotationEffect::Enable() {
  // Read before the kill and before the optional turn to startLocalRotation, so the tween receives
  // the angles from before both.
  defaultRotation = transform()->localEulerAngles();
  if (animationTween.IsActive()) animationTween.Kill(true);
  if (rotatePreset.isResetValuesOnStart) transform()->SetLocalEulerAngles(startLocalRotation);
  animationTween = rotatePreset.CreateTween(transform(), defaultRotation, {});
  animationTween.SetUpdate(false);
  animationTween.Play();
}

void LoopRotationEffect::Disable() {
  if (!rotatePreset.isResetValuesOnCompleted || !animationTween.IsActive()) return;
  animationTween.OnComplete(nullptr);
  animationTween.Rewind(true);
}

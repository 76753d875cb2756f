/*
 * Runs the flick as a routine that repaints the holder's renderers once per frame, and uses the
 * routine handle to tell whether a flick is in progress.
 */
#include "combat/animations/MaterialFlickAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace Core::Animations::Presets {

void MaterialFlickAnimation::Play(std::function<void()>) {
  if (IsFlicking()) {
    if (!enableInterruption) return;
    Stop();
  }
  routine = engine::StartRoutine(Flick());
}

void MaterialFlickAnimation::Stop(std::function<void()>) {
  engine::StopRoutine(routine);
  routine = {};
}

void MaterialFlickAnimation::Paint(engine::Color color) {
  auto* holder = meshHolder.Get();
  if (!holder) return;
  for (engine::Renderer* r : holder->GetAllMeshes()) {
    if (!r || r->IsDestroyed() || !r->gameObject()->activeInHierarchy()) continue;
    // Reading the renderer's current block first keeps its other property overrides; only the
    // colour entry is replaced.
    r->GetPropertyBlock(block);
    block.SetColor(emissionColorParameter, color);
    r->SetPropertyBlock(block);
  }
}

engine::Routine MaterialFlickAnimation::Flick() {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  float t = 0.0f;
  while (t < duration) {
    // With duration 0.5 and a straight 0-to-1 curve, t = 0.25 gives k = 0.5, halfway between the
    // colours; the clamp stops an overshooting curve from passing flickColor.
    float k = engine::Mathf::Clamp01(curve.Evaluate(t / duration));
    Paint(defaultColor + (flickColor - defaultColor) * k);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  // The loop ends on a blended colour, so the default is painted once more; with a duration of 0
  // this is the only paint.
  Paint(defaultColor);
}

}  // namespace Core::Animations::Presets

/*
 * Turns hits into a timed colour flash. The hit handler decides whether to start or restart the
 * Flash routine, which computes one colour per frame and hands it to Paint for writing to the
 * renderers.
 */
#include "combat/feedback/OnHitEmission.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

void OnHitEmission::Awake() {
  auto* damageable = gameObject()->GetComponent<Core::Interactions::Damageable::Damageable>();
  if (!damageable) return;
  hit = damageable->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&,
                                           Core::Characters::Interactions::Damageable::IDamageData&) {
    if (IsFlashing()) {
      if (!enableInterruption) return;
      // The old routine has to stop first, or two flashes would write competing colours in the
      // same frames.
      engine::StopRoutine(emissionRoutine);
    }
    emissionRoutine = engine::StartRoutine(Flash());
  });
}

void OnHitEmission::OnDestroy() {
  hit.Reset();
  // The routine was started without an owner and uses this object's members, so it is stopped
  // explicitly.
  engine::StopRoutine(emissionRoutine);
}

void OnHitEmission::Paint(engine::Color color) {
  // The holder's own list, read at every paint: renderers added later are included.
  auto* holder = meshHolder.Get();
  if (!holder) return;
  for (engine::Renderer* r : holder->GetAllMeshes()) {
    if (!r || r->IsDestroyed() || !r->gameObject()->activeInHierarchy()) continue;
    // Reading the current block first preserves other properties already set on the renderer,
    // since SetPropertyBlock replaces the whole block.
    r->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(emissionColorParameter, color);
    r->SetPropertyBlock(propertyBlock);
  }
}

engine::Routine OnHitEmission::Flash() {
  float elapsed = 0.0f;
  // A duration of zero skips the loop, so the division below never sees it and only the default
  // colour is painted.
  while (elapsed < emissionDuration) {
    // With a duration of 0.5 and 0.25 elapsed, the curve is sampled at 0.5.
    float t = engine::Mathf::Clamp01(emissionCurve.Evaluate(elapsed / emissionDuration));
    Paint(defaultColor + (hitColor - defaultColor) * t);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  Paint(defaultColor);
}

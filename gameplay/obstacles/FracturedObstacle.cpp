#include "gameplay/obstacles/FracturedObstacle.h"

#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

void FracturedObstacle::Awake() {
  if (auto* obstacle = destroyableObstacle.Get())
    destroyed = obstacle->OnDestroyed.Subscribe([this](Core::Obstacles::DestroyableObstacle&) { DestroyableObstacle_OnDestroyed(); });
  for (auto& part : parts)
    if (auto* body = part.Get()) body->isKinematic = true;
}

void FracturedObstacle::OnDestroy() { destroyed.Reset(); }

void FracturedObstacle::DestroyableObstacle_OnDestroyed() {
  if (changeModelOnDestroy) {
    if (auto* s = staticModel.Get()) s->SetActive(false);
    if (auto* d = dynamicModel.Get()) d->SetActive(true);
  }
  const engine::Vector3 origin = transform()->position();
  const float r = settings.rotationForce;
  for (auto& part : parts) {
    engine::Rigidbody* body = part.Get();
    if (!body) continue;
    engine::Transform* piece = body->transform();
    tween::Kill(piece);
    body->isKinematic = false;
    // Drawn x, then y, then z, as separate statements: the order of the draws is fixed.
    const float x = engine::Random::Range(-r, r);
    const float y = engine::Random::Range(-r, r);
    const float z = engine::Random::Range(-r, r);
    body->AddExplosionForce(settings.explosionForce, origin, settings.explosionRadius, settings.upwardsModifier,
                            engine::ForceMode::Impulse);
    body->AddTorque({x, y, z}, engine::ForceMode::Impulse);
    // The shrink runs on game time whatever the preset says; the first to complete ends the
    // obstacle (the later completions find it already going).
    engine::Ref<FracturedObstacle> self(this);
    auto shrink = settings.scalePreset.CreateTween(piece, [self] {
      if (auto* live = self.Get()) live->DestroyObject();
    });
    shrink.SetUpdate(false);
    shrink.Play();
  }
}

void FracturedObstacle::DestroyObject() {
  if (!gameObject()->IsDestroyed()) engine::Destroy(gameObject());
}

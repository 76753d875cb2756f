#include "gameplay/obstacles/ExplosiveObstacle.h"

#include <algorithm>

#include "combat/interactions/DamageData.h"
#include "core/audio/AudioService.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/chains/Unit.h"
#include "gameplay/obstacles/ObstacleVfx.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/physics/Physics.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/TransformTweens.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace {
constexpr float kActivateRadiusTime = 0.5f;
}

void ExplosiveObstacle::Awake() {
  if (auto* d = damageable.Get())
    hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, IDamageData&) { Damageable_OnHit(); });
}

void ExplosiveObstacle::OnDestroy() { hit.Reset(); }

void ExplosiveObstacle::Damageable_OnHit() {
  // A hit that reaches the damageable after the last counted one (in the same frame as the
  // trigger went off) is ignored: the explosion runs once and no animation entry is read past
  // the counted hits.
  if (exploding) return;
  ++stateIndex;
  UpdateState();
  if (stateIndex >= maxStateIndex) InvokeOnDestroy();
}

void ExplosiveObstacle::UpdateState() {
  Activate();
  PlayStateAnimation();
}

void ExplosiveObstacle::PlayStateAnimation() {
  const int index = stateIndex - 1;
  if (index < 0 || index >= static_cast<int>(animationData.size())) return;
  if (auto* player = animationPlayer.Get()) player->Play(animationData[static_cast<size_t>(index)]);
}

void ExplosiveObstacle::Activate() {
  if (stateIndex > 1) return;
  isActivated = true;
  for (auto& object : enableOnActivate)
    if (auto* o = object.Get()) o->SetActive(true);
  ShowRadius(radiusVisualizer.Get(), kActivateRadiusTime);
}

void ExplosiveObstacle::ShowRadius(engine::Transform* marker, float seconds) {
  if (!engine::Alive(marker)) return;
  Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(marker->gameObject());
  tween::DOScale(marker, 2.0f * explosionRadius, seconds).SetEase(tween::Ease::OutQuart);
}

void ExplosiveObstacle::InvokeOnDestroy() {
  exploding = true;
  if (auto* t = trigger.Get()) t->SetEnabled(false);
  engine::Ref<ExplosiveObstacle> self(this);
  auto scale = explosionScalePreset.CreateTween(gfx.Get(), [self] {
    if (auto* live = self.Get()) live->OnExplosionScaled();
  });
  scale.Play();
  // Read once: a random setting gives the marker one duration.
  const float markerTime = explosionScalePreset.animationTime;
  ShowRadius(explodeVisualizer.Get(), markerTime);
  // Without a model there is no scale to wait for: the rest follows at once.
  if (!gfx.Get()) OnExplosionScaled();
}

void ExplosiveObstacle::OnExplosionScaled() {
  if (exploded) return;
  exploded = true;
  haptics::Haptics::MediumTap();
  if (destroyVfxPrefab) {
    ObstacleVfx::PlayAt(destroyVfxPrefab, transform()->position());
    // Not under the obstacle, which is gone before a longer sound would end.
    if (destroySfx) Infrastructure::Services::AudioService::Play(destroySfx, nullptr);
  }
  if (auto* s = shakeImpulseSource.Get()) s->GenerateImpulse();
  engine::Ref<ExplosiveObstacle> self(this);
  tween::DelayedCall(explosionDamageDelay, [self] {
    if (auto* live = self.Get()) live->Explode();
  }).SetTarget(gameObject());
}

int ExplosiveObstacle::GetDamage() {
  return engine::Mathf::CeilToInt(HealthBalanceCalculator::GetDestroyableObstacleHealth());
}

void ExplosiveObstacle::Explode() {
  engine::Transform* self = transform();
  const engine::Vector3 center = self->position();
  engine::Destroy(gameObject());
  const std::vector<engine::Collider*> colliders = engine::Physics::OverlapSphere(center, explosionRadius, collisionMask);
  // Every unit is taken first and hit afterwards: a hit may kill units and change the chain,
  // so the units are held by references that read none once destroyed.
  std::vector<engine::Transform*> taken;
  std::vector<engine::Ref<Unit>> units;
  for (engine::Collider* collider : colliders) {
    if (!engine::Alive(collider)) continue;
    engine::Transform* t = collider->transform();
    if (engine::Transform* parent = t->parent()) t = parent;
    if (t == self || std::find(taken.begin(), taken.end(), t) != taken.end()) continue;
    taken.push_back(t);
    if (Unit* unit = t->GetComponent<Unit>()) units.emplace_back(unit);
  }
  const float damage = static_cast<float>(GetDamage());
  for (auto& ref : units) {
    Unit* unit = ref.Get();
    if (!unit) continue;
    Core::Characters::Interactions::Damageable::DamageData data(nullptr, 0.0f);
    data.damageEffects.emplace_back(Core::Characters::Interactions::Damageable::DamageEffectType::Fire, damage);
    unit->InvokeOnHit(data);
  }
}

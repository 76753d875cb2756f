/*
 * Turns a damage record into floating numbers on the screen. Add decides which numbers a record
 * gives, and Spawn takes a pooled view for each, places it, draws it and starts its animation,
 * whose callback returns it to the pool. Show and Hide animate only the layer's content.
 */
#include "combat/ui/UIDamageDisplay.h"

#include "combat/interactions/AllDamageEffectsData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/pool/ObjectPool.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Core::Characters::Interactions::Damageable::DamageEffectType;

engine::RectTransform* UIDamageDisplay::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void UIDamageDisplay::Show() { Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get()); }

void UIDamageDisplay::Hide(std::function<void()> callback) {
  // Without content there is nothing to animate, but the callback must still run because the
  // provider destroys the layer in it.
  if (!content.Get()) {
    if (callback) callback();
    return;
  }
  Features::SimpleAnimation::SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

void UIDamageDisplay::Add(const Core::Characters::Interactions::Damageable::IDamageData& damageData, engine::Transform* point) {
  if (!point) return;
  const engine::Vector3 at = point->position();
  for (const auto& effect : damageData.GetDamageEffects()) {
    // For a damage of 50, a critical record with a Critical effect and another effect of 8 shows
    // 50 and 8; a non-critical record with only the effect of 8 shows 8, then a plain 50.
    if (effect.type == DamageEffectType::Critical) {
      Spawn(at, DamageEffectType::Critical, damageData.GetDamageValue());
    } else {
      Spawn(at, effect.type, effect.value);
    }
  }
  if (!damageData.IsCriticalDamage() && damageData.GetDamageValue() != 0.0f) Spawn(at, DamageEffectType::None, damageData.GetDamageValue());
}

void UIDamageDisplay::Spawn(engine::Vector3 worldPoint, DamageEffectType type, float value) {
  using Core::Characters::Combat::Damage::AllDamageEffectsData;
  const auto* entry = AllDamageEffectsData::GetData(type);
  engine::Camera* cam = engine::Camera::main();
  if (!entry || !damageViewPrefab || !cam) {
    if (!entry) engine::Debug::LogError("UIDamageDisplay: no damage effect entry for type " + std::to_string(static_cast<int>(type)) + ".");
    return;
  }
  UIDamageView* view = pool::ObjectPool::Spawn(damageViewPrefab, viewsParent.Get());
  if (!view) return;
  view->transform()->SetPosition(cam->WorldToScreenPoint(worldPoint) + viewSpawnOffset);
  // An entry without an icon name passes null, which makes the view hide its icon.
  view->Redraw(value, entry->textColor, entry->icon.name.empty() ? nullptr : &entry->icon);
  // Animate comes last because it may call back at once and return the view to the pool. The
  // callback checks that the view still exists and is still spawned, so it is not returned twice.
  engine::Ref<UIDamageView> self(view);
  view->Animate([self] {
    if (auto* v = self.Get(); v && pool::ObjectPool::IsSpawned(v->gameObject())) pool::ObjectPool::Despawn(v->gameObject());
  });
}

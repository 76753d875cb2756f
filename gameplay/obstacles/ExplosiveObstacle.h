#pragma once
// An obstacle without health that counts the hits it takes and explodes at the last one, dealing
// Fire damage to the chain units around it.
//
// Life: idle (0 hits) -> armed (1 to maxStateIndex - 1 hits) -> exploding -> blast -> removed.
//  - Each hit, whatever its damage: stateIndex + 1; Activate; the animation
//    animationData[stateIndex - 1] plays on `animationPlayer` (a hit without an entry plays none);
//    at stateIndex >= maxStateIndex (4) the explosion starts. Hits that still arrive once it has
//    started (the trigger is already off) are ignored.
//  - Activate acts at the first hit only: isActivated, every object of `enableOnActivate` is
//    switched on, and the radius marker grows over 0.5 s.
//  - Growing a marker over t seconds of game time: shown with its show animation, its scale
//    tweened to the blast diameter (2 x explosionRadius, uniform) with an ease-out-quart curve.
//  - The explosion: the trigger goes off, `gfx` plays `explosionScalePreset`, and the blast marker
//    grows over the preset's animation time (read once). When that scale completes: a medium
//    haptic tap, the destroy effect and `destroySfx` (both only with an effect template), the
//    camera impulse, and after `explosionDamageDelay` seconds of game time the blast.
//  - The blast: the object is scheduled for destruction (it goes at the end of the frame); every
//    collider within explosionRadius of its position on `collisionMask` stands for its parent's
//    transform (its own without a parent); the obstacle itself and transforms already taken are
//    skipped; each taken transform carrying a Unit gets, in the order found, a hit with no dealer,
//    damage 0 and one Fire effect of GetDamage() through Unit::InvokeOnHit (the chain decides
//    where it lands).
//  - GetDamage() = HealthBalanceCalculator::GetDestroyableObstacleHealth() rounded up.
// Every tween and delayed call belongs to the obstacle and ends with it.
#include <string_view>
#include <vector>

#include "combat/animations/AnimationData.h"
#include "combat/animations/AnimationPlayer.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/IDamageData.h"
#include "core/audio/AudioData.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ScalePreset.h"

class ExplosiveObstacle : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ExplosiveObstacle";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  /// World units.
  float explosionRadius = 5.0f;
  /// Seconds of game time between the end of the scale animation and the blast.
  float explosionDamageDelay = 0.5f;
  engine::Ref<Core::Interactions::Damageable::Damageable> damageable;
  /// The model.
  engine::Ref<engine::Transform> gfx;
  engine::Ref<engine::Collider> trigger;
  /// Ground markers of the blast radius: shown when armed and when exploding.
  engine::Ref<engine::Transform> radiusVisualizer;
  engine::Ref<engine::Transform> explodeVisualizer;
  /// Switched on at the first hit.
  std::vector<engine::Ref<engine::GameObject>> enableOnActivate;
  engine::Ref<camera_rig::ImpulseSource> shakeImpulseSource;
  engine::Ref<Core::Animations::AnimationPlayer> animationPlayer;
  /// One per counted hit.
  std::vector<Core::Animations::AnimationData> animationData;
  Features::SimpleAnimation::ScalePreset explosionScalePreset;
  engine::ParticleSystem* destroyVfxPrefab = nullptr;
  ::Audio::AudioData* destroySfx = nullptr;
  /// The layers the blast reaches.
  engine::LayerMask collisionMask;

  void Awake() override;
  void OnDestroy() override;

  /// Hits counted.
  int StateIndex() const { return stateIndex; }
  /// Hits that set it off.
  int MaxStateIndex() const { return maxStateIndex; }
  bool IsActivated() const { return isActivated; }
  /// The explosion has started (no hit counts any more).
  bool IsExploding() const { return exploding; }

  /// Activate, then the animation of the current hit count.
  void UpdateState();
  /// The blast's Fire damage: the destroyable obstacle's health of the stage, rounded up.
  static int GetDamage();

  template <class V>
  void Fields(V& v) {
    v("explosionRadius", explosionRadius);
    v("explosionDamageDelay", explosionDamageDelay);
    v("damageable", damageable);
    v("gfx", gfx);
    v("trigger", trigger);
    v("radiusVisualizer", radiusVisualizer);
    v("explodeVisualizer", explodeVisualizer);
    v("enableOnActivate", enableOnActivate);
    v("shakeImpulseSource", shakeImpulseSource);
    v("animationPlayer", animationPlayer);
    v("animationData", animationData);
    v("explosionScalePreset", explosionScalePreset);
    v("destroyVfxPrefab", destroyVfxPrefab);
    v("destroySfx", destroySfx);
    v("collisionMask", collisionMask);
  }

 private:
  void Damageable_OnHit();
  void Activate();
  void PlayStateAnimation();
  void ShowRadius(engine::Transform* marker, float seconds);
  void InvokeOnDestroy();
  void OnExplosionScaled();
  void Explode();

  engine::Subscription hit;
  int stateIndex = 0;
  int maxStateIndex = 4;
  bool isActivated = false;
  bool exploding = false;
  bool exploded = false;
};

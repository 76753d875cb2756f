#pragma once
// The break-up of a DestroyableObstacle on the same object into physical pieces.
//
// On creation it listens to the obstacle's OnDestroyed and makes every piece kinematic. When the
// obstacle breaks: with `changeModelOnDestroy` the intact model is switched off and the broken one
// on; then each piece, in order, has its running tweens killed, becomes dynamic, gets an explosion
// impulse from the obstacle's position (settings.explosionForce, explosionRadius,
// upwardsModifier), an impulse of torque drawn uniformly in [-rotationForce, rotationForce] on x,
// then y, then z, and plays its shrink (settings.scalePreset) on game time. The first shrink to
// complete destroys the whole obstacle object, pieces included.
#include <string_view>
#include <vector>

#include "gameplay/obstacles/DestroyableObstacle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/physics/Rigidbody.h"
#include "ui_anim/presets/ScalePreset.h"

class FracturedObstacle : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "FracturedObstacle";

  struct ExplodeSettings {
    float explosionForce = 5.0f;
    float explosionRadius = 1.0f;
    float upwardsModifier = 0.5f;
    float rotationForce = 1.0f;
    /// The shrink of each piece.
    Features::SimpleAnimation::ScalePreset scalePreset;

    template <class V>
    void Fields(V& v) {
      v("explosionForce", explosionForce);
      v("explosionRadius", explosionRadius);
      v("upwardsModifier", upwardsModifier);
      v("rotationForce", rotationForce);
      v("scalePreset", scalePreset);
    }
  };

  bool changeModelOnDestroy = false;
  engine::Ref<Core::Obstacles::DestroyableObstacle> destroyableObstacle;
  engine::Ref<engine::GameObject> staticModel;
  engine::Ref<engine::GameObject> dynamicModel;
  /// The pieces below the obstacle (inactive ones included).
  std::vector<engine::Ref<engine::Rigidbody>> parts;
  ExplodeSettings settings;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("changeModelOnDestroy", changeModelOnDestroy);
    v("destroyableObstacle", destroyableObstacle);
    v("staticModel", staticModel);
    v("dynamicModel", dynamicModel);
    v("parts", parts);
    v("settings", settings);
  }

 private:
  void DestroyableObstacle_OnDestroyed();
  void DestroyObject();

  engine::Subscription destroyed;
};

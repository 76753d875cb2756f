#pragma once
// What one spotlight shows: how dark the dimming is and where it sits, the shape and size of the
// hole, the pointing hand, the element the hole follows (a fixed transform, or one a target
// provider names when the spotlight is shown) and an optional decoration. Set in content on each
// tutorial step or nudge entry. Sizes and offsets are in anchored (reference-screen) units,
// rotations in degrees.
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Sprite.h"
#include "screens/tutorial/unmask/UnmaskTargetProvider.h"

namespace Core {

struct UnmaskSettings {
  /// Alpha given to the dimming background (its colour stays).
  float backgroundAlpha = 0.9f;
  /// Anchored vertical position given to the background.
  float backgroundVerticalOffset = 0;
  /// Apply maskSprite, slicePixelPerUnit and maskSize; otherwise the template's shape stays.
  bool withSprite = false;
  engine::Sprite maskSprite;
  engine::Vector2 maskSize{100, 100};
  float slicePixelPerUnit = 1;
  bool withHand = false;
  /// World rotation of the hand, Euler angles in degrees.
  engine::Vector3 handRotation;
  /// Hand position relative to the hole, anchored units.
  engine::Vector2 handOffsetFromTarget;
  /// Take the followed element from targetProvider instead of target.
  bool withTargetProvider = false;
  engine::Ref<engine::Transform> target;
  engine::Ref<UnmaskTargetProvider> targetProvider;
  bool withExtraPrefab = false;
  engine::GameObject* extraPrefab = nullptr;

  template <class V>
  void Fields(V& v) {
    v("backgroundAlpha", backgroundAlpha);
    v("backgroundVerticalOffset", backgroundVerticalOffset);
    v("withSprite", withSprite);
    v("maskSprite", maskSprite);
    v("maskSize", maskSize);
    v("slicePixelPerUnit", slicePixelPerUnit);
    v("withHand", withHand);
    v("handRotation", handRotation);
    v("handOffsetFromTarget", handOffsetFromTarget);
    v("withTargetProvider", withTargetProvider);
    v("target", target);
    v("targetProvider", targetProvider);
    v("withExtraPrefab", withExtraPrefab);
    v("extraPrefab", extraPrefab);
  }
};

}  // namespace Core

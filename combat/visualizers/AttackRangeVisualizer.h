#pragma once
// The attack-range disc. SetRange(r) stops a running resize where it is and scales the disc to
// its diameter, (2r, 2r, 1), over 0.3 s of game time with an out-quart easing.
#include <string_view>

#include "combat/visualizers/AttackVisualizer.h"
#include "platform/engine/RefField.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace Core::Weapons {

class AttackRangeVisualizer : public AttackVisualizer {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.AttackRangeVisualizer";
  engine::Ref<engine::Transform> updatableObject;

  AttackRangeVisualizer() = default;

  void SetRange(float range) {
    rangeUpdateTween.Kill();
    engine::Transform* t = updatableObject.Get();
    if (!t) return;
    rangeUpdateTween = tween::DOScale(t, engine::Vector3(2 * range, 2 * range, 1), 0.3f).SetEase(tween::Ease::OutQuart);
  }
  void OnDestroy() override { rangeUpdateTween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("updatableObject", updatableObject);
  }

 private:
  tween::Tween rangeShowTween;
  tween::Tween rangeUpdateTween;
};

}  // namespace Core::Weapons

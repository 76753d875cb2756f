#pragma once
// Turns its object round and round while enabled: each turn takes a random time between
// time.x and time.y seconds (unscaled), goes from the current local angles (each 0 to 360) to
// those angles plus axis x 360 degrees, may pass 360, and is eased by `curva`. Disabling stops
// the loop. The promotion and the invite packages each have a copy under their own name.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Wexlor::HalvoraExternals {

class RotatorBase : public engine::Behaviour {
 public:
  engine::Vector3 axis{0, 0, 1};
  /// Shortest and longest turn, in seconds.
  engine::Vector2 time{1, 1};
  engine::AnimationCurve curva = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("axis", axis);
    v("time", time);
    v("curva", curva);
  }

 protected:
  RotatorBase() = default;

 private:
  engine::Routine Turn();
};

}  // namespace Wexlor::HalvoraExternals

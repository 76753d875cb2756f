#pragma once
// Breathes its object's scale while enabled: after a random start delay between
// randomStartTime.x and .y seconds of game time (so it does not start while the game is frozen),
// it scales to finishScale and back to startScale, each half of scaleTime seconds (unscaled),
// eased by `ease`, again and again. startScale is the local scale on creation and finishScale
// that plus scaleAmplitude. Disabling stops the loop and kills the object's scale tweens. The
// promotion and the invite packages each have a copy under their own name.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Wexlor::HalvoraExternals {

class UpDownScalerBase : public engine::Behaviour {
 public:
  /// Shortest and longest start delay, in seconds of game time.
  engine::Vector2 randomStartTime{0, 0};
  /// Added to the start scale at the top of the breath.
  engine::Vector3 scaleAmplitude{0.1f, 0.1f, 0.1f};
  /// Seconds of one up-and-down cycle.
  float scaleTime = 1;
  engine::AnimationCurve ease = engine::AnimationCurve::Linear(0, 0, 1, 1);

  /// Computed on creation.
  engine::Vector3 startScale = engine::Vector3::one;
  engine::Vector3 finishScale = engine::Vector3::one;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("randomStartTime", randomStartTime);
    v("scaleAmplitude", scaleAmplitude);
    v("scaleTime", scaleTime);
    v("ease", ease);
  }

 protected:
  UpDownScalerBase() = default;

 private:
  engine::Routine Breathe();
};

}  // namespace Wexlor::HalvoraExternals

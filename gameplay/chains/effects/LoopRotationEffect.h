#pragma once
// An endless rotation of a part's piece from its local Euler angles when enabled (read at every
// enable), on game time; with the preset's isResetValuesOnStart the piece first turns to
// `startLocalRotation`. Enable and Disable otherwise as LoopMoveEffect.
#include <string_view>

#include "gameplay/chains/effects/BaseEffect.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/LoopRotatePreset.h"

class LoopRotationEffect : public BaseEffect {
 public:
  static constexpr std::string_view TypeName = "LoopRotationEffect";

  engine::Vector3 startLocalRotation;
  Features::SimpleAnimation::LoopRotatePreset rotatePreset;

  LoopRotationEffect() = default;

  void Enable() override;
  void Disable() override;
  const tween::Tween& AnimationTween() const { return animationTween; }

  template <class V>
  void Fields(V& v) {
    v("startLocalRotation", startLocalRotation);
    v("rotatePreset", rotatePreset);
  }

 private:
  tween::Tween animationTween;
  engine::Vector3 defaultRotation;
};

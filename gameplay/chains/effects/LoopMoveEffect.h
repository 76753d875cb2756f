#pragma once
// An endless back-and-forth movement of a part's piece from its local position when enabled, on
// game time. Enabling again completes and replaces the running tween (one tween at most).
// Disabling rewinds it to where it started only when the preset resets on completion; otherwise
// the loop keeps running.
#include <string_view>

#include "gameplay/chains/effects/BaseEffect.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/LoopMovePreset.h"

class LoopMoveEffect : public BaseEffect {
 public:
  static constexpr std::string_view TypeName = "LoopMoveEffect";

  Features::SimpleAnimation::LoopMovePreset movePreset;

  LoopMoveEffect() = default;

  void Enable() override;
  void Disable() override;
  const tween::Tween& AnimationTween() const { return animationTween; }

  template <class V>
  void Fields(V& v) {
    v("movePreset", movePreset);
  }

 private:
  tween::Tween animationTween;
};

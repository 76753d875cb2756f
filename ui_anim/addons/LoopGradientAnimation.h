#pragma once
// The loop animation that sweeps the UI gradient on its own object (found on first use and kept)
// with a LoopGradientPreset. Stopping pauses the sweep; deactivation completes it silently (the
// gradient at the end of a pass, the loop over); playing again builds a fresh loop. Needs a
// SimpleAnimationLoopHelper on the same object.
#include <string_view>

#include "platform/ui_effects/Gradient.h"
#include "ui_anim/addons/LoopGradientPreset.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation {

class LoopGradientAnimation : public TweenAnimation<LoopAnimationBase> {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.LoopGradientAnimation";

  LoopGradientPreset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  ui_effects::Gradient* WorkGradient();

  void PlayAnimation(Action onAnimationEndCallback) override;
  void OnDisabled() override;

 private:
  engine::Ref<ui_effects::Gradient> workGradient{};
};

}  // namespace Features::SimpleAnimation

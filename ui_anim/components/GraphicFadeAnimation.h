#pragma once
// Fades the colour alpha of the graphic (an image, a text, ...) on its own object (found on
// first use and kept) with a fade preset. One-shot fades set the alpha to the preset's
// startAlpha at once (the colour kept), then fade to targetAlpha; loop fades start from the
// current alpha. OnDisabled completes the fade silently: the graphic jumps to the fade's end.
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/presets/LoopFadePreset.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset>
class GraphicFadeAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  engine::Graphic* WorkGraphic() {
    if (!workGraphic.Get()) workGraphic = engine::Ref<engine::Graphic>(this->template GetComponent<engine::Graphic>());
    return workGraphic.Get();
  }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    engine::Graphic* graphic = WorkGraphic();
    if (!graphic) {
      this->PlayBuilt({}, onAnimationEndCallback, "A fade");
      return;
    }
    if constexpr (!kLoop) graphic->color = SimpleAnimationExtensions::WithAlpha(graphic->color, settings.startAlpha);
    this->PlayBuilt(settings.CreateTween(graphic, onAnimationEndCallback), onAnimationEndCallback, "A fade");
  }

  void OnDisabled() override {
    bool endThisPass = false;
    if constexpr (kLoop) endThisPass = settings.loopType == tween::LoopType::Incremental;
    this->CompleteSilently(endThisPass);
  }

 private:
  static constexpr bool kLoop = std::is_base_of_v<LoopFadePreset, Preset>;
  engine::Ref<engine::Graphic> workGraphic{};
};

}  // namespace Features::SimpleAnimation

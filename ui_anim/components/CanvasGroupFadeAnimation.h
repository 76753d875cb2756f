#pragma once
// Fades the canvas group on its own object (found on first use and kept) with a fade preset.
// One-shot fades set the group's alpha to the preset's startAlpha at once, then fade to
// targetAlpha; loop fades start from whatever alpha the group has. OnDisabled completes the
// fade silently (the group jumps to the fade's end) and gives the group back its input and
// pointer blocking when the fade had taken them (isChangeInteractable), as the fade's own
// completion would have.
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/presets/LoopFadePreset.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset>
class CanvasGroupFadeAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  engine::CanvasGroup* WorkGroup() {
    if (!workGroup.Get()) workGroup = engine::Ref<engine::CanvasGroup>(this->template GetComponent<engine::CanvasGroup>());
    return workGroup.Get();
  }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    engine::CanvasGroup* group = WorkGroup();
    if (!group) {
      this->PlayBuilt({}, onAnimationEndCallback, "A canvas group fade");
      return;
    }
    if constexpr (!kLoop) group->alpha = settings.startAlpha;
    this->PlayBuilt(settings.CreateTween(group, onAnimationEndCallback), onAnimationEndCallback, "A canvas group fade");
  }

  void OnDisabled() override {
    const bool running = this->animationTween.IsActive() && !this->animationTween.IsComplete();
    bool endThisPass = false;
    if constexpr (kLoop) endThisPass = settings.loopType == tween::LoopType::Incremental;
    this->CompleteSilently(endThisPass);
    engine::CanvasGroup* group = workGroup.Get();
    if (running && settings.isChangeInteractable && group) {
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  }

 private:
  static constexpr bool kLoop = std::is_base_of_v<LoopFadePreset, Preset>;
  engine::Ref<engine::CanvasGroup> workGroup{};
};

}  // namespace Features::SimpleAnimation

#pragma once
// Moves its own object with a move preset, relative to the resting position saved at the first
// play (local, world or anchored position, by the preset's moveType) and never refreshed: moving
// the element later (layout, code) does not change where the animation returns to.
//  - With setStartValues OnAnimationStart the start position is applied when played: by the show
//    move only when isResetValuesOnStart, by the hide and loop moves whatever it says.
//  - Local and World use the preset's Transform form, Anchored its RectTransform form.
//  - The show move keeps its tween after it completes, so that deactivating a shown element
//    rewinds it to the show's start position, ready for the next show; it does nothing on
//    deactivation when isResetTweensOnDisabled is false. The hide and loop moves always rewind.
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/components/AnimationRole.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset, AnimationRole Role>
class MoveAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  Preset& Settings() { return settings; }

  engine::RectTransform* MyRectTransform() {
    if (!myRectTransform.Get())
      myRectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(this->transform()));
    return myRectTransform.Get();
  }

  /// The resting position, once saved.
  engine::Vector3 DefaultPosition() const { return defaultPosition; }
  bool IsDefaultValuesSaved() const { return isDefaultValuesSaved; }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    using MoveType = typename Preset::MoveType;
    const bool anchored = settings.moveType == MoveType::Anchored;
    engine::RectTransform* rect = anchored ? MyRectTransform() : nullptr;
    engine::Transform* t = this->transform();
    if (anchored ? rect == nullptr : t == nullptr) {
      this->PlayBuilt({}, onAnimationEndCallback, "A move");
      return;
    }
    if (!isDefaultValuesSaved) {
      defaultPosition = anchored ? settings.GetDefaultPosition(rect) : settings.GetDefaultPosition(t);
      isDefaultValuesSaved = true;
    }
    if (settings.setStartValues == SetStartValuesType::OnAnimationStart &&
        (Role != AnimationRole::Show || settings.isResetValuesOnStart))
      ApplyStartPosition(t, rect);
    tween::Tween built = anchored ? settings.CreateTween(rect, defaultPosition, onAnimationEndCallback)
                                  : settings.CreateTween(t, defaultPosition, onAnimationEndCallback);
    if constexpr (Role == AnimationRole::Show) built.SetAutoKill(false);
    this->PlayBuilt(built, onAnimationEndCallback, "A move");
  }

  void OnDisabled() override {
    if (Role == AnimationRole::Show && !settings.isResetTweensOnDisabled) return;
    this->RewindSilently();
  }

 private:
  /// The start position, whatever isResetValuesOnStart says.
  void ApplyStartPosition(engine::Transform* t, engine::RectTransform* rect) {
    const engine::Vector3 start = settings.StartPosition(defaultPosition);
    switch (settings.moveType) {
      case Preset::MoveType::Anchored:
        rect->SetAnchoredPosition({start.x, start.y});
        break;
      case Preset::MoveType::World:
        t->SetPosition(start);
        break;
      case Preset::MoveType::Local:
        t->localPosition = start;
        break;
    }
  }

  engine::Ref<engine::RectTransform> myRectTransform{};
  engine::Vector3 defaultPosition{};
  bool isDefaultValuesSaved{};
};

}  // namespace Features::SimpleAnimation

#pragma once
// Plays every animation of its list, in order, each time it is enabled.
#include <string_view>
#include <vector>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/RefField.h"

class OnEnableAnimationPlayer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnEnableAnimationPlayer";
  std::vector<engine::Ref<Core::Units::Animation::AnimationBase>> animations;

  OnEnableAnimationPlayer() = default;
  void OnEnable() override {
    for (auto& a : animations)
      if (auto* p = a.Get()) p->Play();
  }
  template <class V>
  void Fields(V& v) {
    v("animations", animations);
  }
};

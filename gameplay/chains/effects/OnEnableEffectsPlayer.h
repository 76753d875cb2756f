#pragma once
// Switches its effects on, in list order, every time its object becomes active.
#include <string_view>
#include <vector>

#include "gameplay/chains/effects/BaseEffect.h"
#include "platform/engine/RefField.h"

class OnEnableEffectsPlayer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnEnableEffectsPlayer";

  std::vector<engine::Ref<BaseEffect>> effects;

  void OnEnable() override {
    for (auto& effect : effects)
      if (auto* e = effect.Get()) e->Enable();
  }

  template <class V>
  void Fields(V& v) {
    v("effects", effects);
  }
};

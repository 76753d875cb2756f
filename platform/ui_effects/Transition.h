#pragma once
// A show or hide transition drawn over a graphic (a dissolve or a fade): effectFactor 0 shows the
// graphic fully, 1 hides it. Headless: state only.
#include <string_view>

#include "platform/engine/Component.h"

namespace ui_effects {

class Transition : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIEffects.Transition";

  float effectFactor = 0;

  template <class V>
  void Fields(V& v) {
    v("effectFactor", effectFactor);
  }
};

}  // namespace ui_effects

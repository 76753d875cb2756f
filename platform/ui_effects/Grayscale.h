#pragma once
// Draws a graphic in grey while enabled (effectFactor: how grey, 0 to 1). Headless: state only.
#include <string_view>

#include "platform/engine/Component.h"

namespace ui_effects {

class Grayscale : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIEffects.Grayscale";

  float effectFactor = 1;

  template <class V>
  void Fields(V& v) {
    v("effectFactor", effectFactor);
  }
};

}  // namespace ui_effects

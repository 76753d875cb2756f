#pragma once
// A band of light that sweeps over a graphic: effectFactor is where the band is (0 before the
// graphic, 1 past it), brightness how bright it is. Headless: state only.
#include <string_view>

#include "platform/engine/Component.h"

namespace ui_effects {

class Shine : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIEffects.Shine";

  float effectFactor = 0;
  float brightness = 1;
  float width = 0.25f;
  float softness = 1;

  template <class V>
  void Fields(V& v) {
    v("effectFactor", effectFactor);
    v("brightness", brightness);
    v("width", width);
    v("softness", softness);
  }
};

}  // namespace ui_effects

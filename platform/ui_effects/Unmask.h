#pragma once
// A cut-out: the shape of this object's image (headless: its rectangle) is cut out of the
// graphics behind it. With a fit target the cut-out takes that rectangle's place, size, rotation
// and scale, at once and (with fitOnLateUpdate) every frame, so it follows a moving target.
//
// UnmaskRaycastFilter, put on a covering graphic (a dimming background), makes that graphic
// transparent to pointer hits inside the cut-out: touches there reach the element below, touches
// anywhere else are caught by the covering graphic.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/RaycastFilter.h"

namespace engine {
class RectTransform;
}

namespace ui_effects {

class Unmask : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIEffects.Unmask";

  engine::Ref<engine::RectTransform> fitTarget;
  bool fitOnLateUpdate = true;

  engine::RectTransform* rectTransform() const;
  /// Places the cut-out over `target` now.
  void FitTo(engine::RectTransform* target);
  /// Places it over fitTarget now (nothing without one).
  void Fit();
  /// True when the screen point lies in the cut-out.
  bool Contains(engine::Vector2 screenPoint) const;

  void OnEnable() override { Fit(); }
  void LateUpdate() override {
    if (fitOnLateUpdate) Fit();
  }

  template <class V>
  void Fields(V& v) {
    v("fitTarget", fitTarget);
    v("fitOnLateUpdate", fitOnLateUpdate);
  }
};

class UnmaskRaycastFilter : public engine::Behaviour, public engine::RaycastFilter {
 public:
  static constexpr std::string_view TypeName = "UIEffects.UnmaskRaycastFilter";

  engine::Ref<Unmask> targetUnmask;

  /// False inside the cut-out of an active, enabled target unmask; true everywhere else.
  bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

  template <class V>
  void Fields(V& v) {
    v("targetUnmask", targetUnmask);
  }
};

}  // namespace ui_effects

#pragma once
// While its state is current, tints the owner's body by its remaining health: at each health
// change the colour moves over propertyChangeDuration seconds (eased by propertyChangeCurve) from
// the colour it shows now to defaultColor + (targetColor - defaultColor) x (1 - health / maximum),
// so full health shows defaultColor and none targetColor. The colour it shows now is read from the
// first renderer before the first change (never a transparent black the block held before any
// read). Leaving the state stops a change where it is.
#include <string>
#include <string_view>

#include "combat/actors/behaviors/HealthPaintBehaviorBase.h"
#include "platform/engine/Color.h"

namespace Core::Characters::Behaviors {

class HitMaterialColorBehavior : public HealthPaintBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HitMaterialColorBehavior";

  std::string colorPropertyName;
  engine::Color defaultColor;
  engine::Color targetColor;
  float propertyChangeDuration = 0.1f;
  engine::AnimationCurve propertyChangeCurve;

  HitMaterialColorBehavior() = default;

  template <class V>
  void Fields(V& v) {
    v("colorPropertyName", colorPropertyName);
    v("defaultColor", defaultColor);
    v("targetColor", targetColor);
    v("propertyChangeDuration", propertyChangeDuration);
    v("propertyChangeCurve", propertyChangeCurve);
  }

 protected:
  engine::Routine Change() override {
    // The block has been read from (or written to) a renderer only after a first paint; before
    // it, the start colour is what the body shows.
    if (!read) {
      read = true;
      for (auto* r : Meshes()) {
        if (r && !r->IsDestroyed()) {
          r->GetPropertyBlock(painter.propertyBlock);
          break;
        }
      }
    }
    engine::Color start = painter.propertyBlock.GetColor(colorPropertyName);
    engine::Color end = defaultColor + (targetColor - defaultColor) * (1.0f - HealthFraction());
    float e = 0.0f;
    while (e < propertyChangeDuration) {
      float k = engine::Mathf::Clamp01(propertyChangeCurve.Evaluate(e / propertyChangeDuration));
      painter.PaintAll(Meshes(), colorPropertyName, start + (end - start) * k);
      co_await engine::NextFrame();
      e += engine::Time::deltaTime();
    }
    painter.PaintAll(Meshes(), colorPropertyName, end);
  }

 private:
  bool read = false;
};

}  // namespace Core::Characters::Behaviors

#pragma once
// While its state is current, drives a shader value by the owner's remaining health: at each
// health change the value moves over propertyChangeDuration seconds (eased by the curve) from its
// current value to min + (max - min) x health / maximum. It starts at the minimum with
// isTargetMaxValue and at the maximum otherwise. Leaving the state stops a change and writes its
// target at once.
#include <string>
#include <string_view>

#include "combat/actors/behaviors/HealthPaintBehaviorBase.h"

namespace Core::Characters::Behaviors {

class HitMaterialPropertyBehavior : public HealthPaintBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HitMaterialPropertyBehavior";

  std::string shaderPropertyName;
  float shaderPropertyMinValue = 0.0f;
  float shaderPropertyMaxValue = 1.0f;
  bool isTargetMaxValue = false;
  float propertyChangeDuration = 0.1f;
  engine::AnimationCurve propertyChangeCurve;

  HitMaterialPropertyBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    HealthPaintBehaviorBase::Initialize(machine);
    shaderPropertyCurrentValue = isTargetMaxValue ? shaderPropertyMinValue : shaderPropertyMaxValue;
    shaderPropertyTargetValue = shaderPropertyCurrentValue;
  }
  void OnExit() override {
    bool running = engine::IsRunning(changeShaderRoutine);
    HealthPaintBehaviorBase::OnExit();
    if (running) {
      painter.PaintAll(Meshes(), shaderPropertyName, shaderPropertyTargetValue);
      shaderPropertyCurrentValue = shaderPropertyTargetValue;
    }
  }
  float CurrentValue() const { return shaderPropertyCurrentValue; }

  template <class V>
  void Fields(V& v) {
    v("shaderPropertyName", shaderPropertyName);
    v("shaderPropertyMinValue", shaderPropertyMinValue);
    v("shaderPropertyMaxValue", shaderPropertyMaxValue);
    v("isTargetMaxValue", isTargetMaxValue);
    v("propertyChangeDuration", propertyChangeDuration);
    v("propertyChangeCurve", propertyChangeCurve);
  }

 protected:
  engine::Routine Change() override {
    float start = shaderPropertyCurrentValue;
    shaderPropertyTargetValue = shaderPropertyMinValue + (shaderPropertyMaxValue - shaderPropertyMinValue) * HealthFraction();
    float e = 0.0f;
    while (e < propertyChangeDuration) {
      float k = engine::Mathf::Clamp01(propertyChangeCurve.Evaluate(e / propertyChangeDuration));
      painter.PaintAll(Meshes(), shaderPropertyName, start + (shaderPropertyTargetValue - start) * k);
      co_await engine::NextFrame();
      e += engine::Time::deltaTime();
    }
    painter.PaintAll(Meshes(), shaderPropertyName, shaderPropertyTargetValue);
    shaderPropertyCurrentValue = shaderPropertyTargetValue;
  }

 private:
  float shaderPropertyCurrentValue = 0.0f;
  float shaderPropertyTargetValue = 0.0f;
};

}  // namespace Core::Characters::Behaviors

#pragma once
// While its state is current, flashes an emission colour on the owner's body at every hit of the
// Damageable on the owner's object: for emissionDuration seconds of game time the colour is
// defaultColor + (hitColor - defaultColor) x clamp(emissionCurve(e / duration), 0, 1), painted
// every frame from e = 0 (the hit's frame), then defaultColor. A hit during a flash restarts it
// with enableInterruption and is ignored otherwise. Renderers destroyed meanwhile are skipped.
// Leaving the state (or destroying the machine) stops a flash where it is.
#include <string>
#include <string_view>

#include "combat/actors/behaviors/RendererPainter.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/IMeshProvider.h"
#include "core/states/StateMachine.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Routine.h"

namespace Core::Characters::Behaviors {

class HitEmissionBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HitEmissionBehavior";

  std::string emissionColorParameter;
  bool enableInterruption = false;
  float emissionDuration = 0.5f;
  engine::AnimationCurve emissionCurve;
  engine::Color defaultColor;
  engine::Color hitColor;
  bool setDefaultColorOnEnter = false;

  HitEmissionBehavior() = default;
  ~HitEmissionBehavior() override { engine::StopRoutine(emissionRoutine); }

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override;
  bool CanExit() override { return true; }
  bool IsFlashing() const;

  template <class V>
  void Fields(V& v) {
    v("emissionColorParameter", emissionColorParameter);
    v("enableInterruption", enableInterruption);
    v("emissionDuration", emissionDuration);
    v("emissionCurve", emissionCurve);
    v("defaultColor", defaultColor);
    v("hitColor", hitColor);
    v("setDefaultColorOnEnter", setDefaultColorOnEnter);
  }

 private:
  engine::Routine Emission();

  RendererPainter painter;
  Core::Interactions::Damageable::Damageable* damageable = nullptr;
  Core::Characters::Meshes::IMeshProvider* meshes = nullptr;  // asked at every paint: its list changes
  engine::RoutineHandle emissionRoutine;
  engine::Subscription hit;
};

}  // namespace Core::Characters::Behaviors

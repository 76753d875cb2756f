#pragma once
// Flashes the materials of a mesh holder at every hit of the Damageable on this object: for
// emissionDuration seconds of game time the colour property is defaultColor + (hitColor -
// defaultColor) x clamp(emissionCurve(e / duration), 0, 1), from e = 0 on the hit's frame, on every
// renderer active in the hierarchy, then defaultColor. A hit during a flash restarts it with
// enableInterruption and is ignored otherwise. The flash runs on the shared routine runner (it
// goes on while this object is inactive) and stops when this component is destroyed.
#include <string>
#include <string_view>
#include <vector>

#include "combat/interactions/Damageable.h"
#include "combat/interactions/MeshHolder.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"

class OnHitEmission : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnHitEmission";

  engine::Ref<Core::Characters::Meshes::MeshHolder> meshHolder;
  std::string emissionColorParameter;
  bool enableInterruption = false;
  float emissionDuration = 0.5f;
  engine::AnimationCurve emissionCurve;
  engine::Color defaultColor;
  engine::Color hitColor;

  OnHitEmission() = default;

  void Awake() override;
  void OnDestroy() override;
  bool IsFlashing() const { return engine::IsRunning(emissionRoutine); }

  template <class V>
  void Fields(V& v) {
    v("meshHolder", meshHolder);
    v("emissionColorParameter", emissionColorParameter);
    v("enableInterruption", enableInterruption);
    v("emissionDuration", emissionDuration);
    v("emissionCurve", emissionCurve);
    v("defaultColor", defaultColor);
    v("hitColor", hitColor);
  }

 private:
  engine::Routine Flash();
  void Paint(engine::Color color);

  engine::Subscription hit;
  engine::RoutineHandle emissionRoutine;
  engine::MaterialPropertyBlock propertyBlock;
};

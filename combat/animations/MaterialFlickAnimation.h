#pragma once
// A colour flick of a mesh holder's materials: after `delay` seconds of game time, for `duration`
// seconds the colour property is defaultColor + (flickColor - defaultColor) x clamp(curve(t /
// duration), 0, 1) (from t = 0) on every renderer active in the hierarchy, then defaultColor. One
// flick at a time, on the shared routine runner: with enableInterruption a Play restarts it
// (delay included), otherwise a Play during a flick does nothing. Stop ends it where it is.
// Destroying the component stops it.
#include <string>
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "combat/interactions/MeshHolder.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"

namespace Core::Animations::Presets {

class MaterialFlickAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.Presets.MaterialFlickAnimation";

  engine::Ref<Core::Characters::Meshes::MeshHolder> meshHolder;
  std::string emissionColorParameter;
  bool enableInterruption = false;
  float delay = 0.0f;
  float duration = 0.5f;
  engine::AnimationCurve curve;
  engine::Color defaultColor;
  engine::Color flickColor;

  MaterialFlickAnimation() = default;

  void Play(std::function<void()> callback = {}) override;
  void Stop(std::function<void()> callback = {}) override;
  void OnDestroy() override { Stop(); }
  bool IsFlicking() const { return engine::IsRunning(routine); }

  template <class V>
  void Fields(V& v) {
    v("meshHolder", meshHolder);
    v("emissionColorParameter", emissionColorParameter);
    v("enableInterruption", enableInterruption);
    v("delay", delay);
    v("duration", duration);
    v("curve", curve);
    v("defaultColor", defaultColor);
    v("flickColor", flickColor);
  }

 private:
  engine::Routine Flick();
  void Paint(engine::Color color);

  engine::RoutineHandle routine;
  engine::MaterialPropertyBlock block;
};

}  // namespace Core::Animations::Presets

#pragma once
// Plays a particle effect after `delay` seconds of game time: with spawnVfx a new one from the
// pool under `parent` at the local offsets (kept as `vfx`), otherwise the existing `vfx`. Stop
// stops `vfx`, returns it to the pool and forgets it; a pending delayed play still happens. The
// delay ends with this component.
#include <string_view>
#include <vector>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/RefField.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Core::Animations::Presets {

class VfxAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.Presets.VfxAnimation";

  bool spawnVfx = true;
  engine::ParticleSystem* vfxPrefab = nullptr;
  engine::Ref<engine::Transform> parent;
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;
  engine::Ref<engine::ParticleSystem> vfx;
  Features::SimpleAnimation::ChangableFloat delay = 0.0f;

  VfxAnimation() = default;

  void Play(std::function<void()> callback = {}) override;
  void Stop(std::function<void()> callback = {}) override;
  void OnDestroy() override {
    for (auto& t : pending) t.Kill();
  }

  template <class V>
  void Fields(V& v) {
    v("spawnVfx", spawnVfx);
    v("vfxPrefab", vfxPrefab);
    v("parent", parent);
    v("positionOffset", positionOffset);
    v("rotationOffset", rotationOffset);
    v("vfx", vfx);
    v("delay", delay);
  }

 private:
  void PlayNow();
  std::vector<tween::Tween> pending;
};

}  // namespace Core::Animations::Presets

#pragma once
// Turns the owner by a rotation preset on entry (from its current world angles), in scaled game
// time; with hasReleaseTime the state is held until the turn completes. Leaving the state kills
// the turn where it is; so does destroying the machine.
#include <string_view>

#include "core/states/StateMachine.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/RotatePreset.h"

namespace Core::Characters::Behaviors {

class RotateToAngleBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RotateToAngleBehavior";

  Features::SimpleAnimation::RotatePreset rotatePreset;
  bool hasReleaseTime = false;

  RotateToAngleBehavior() = default;
  ~RotateToAngleBehavior() override { rotationTween.Kill(); }

  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* o = nullptr;
    if (machine->TryGetFromContext(o)) owner = o->Owner();
  }
  void OnEnter() override {
    canExit = !hasReleaseTime;
    SetRotation();
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override { rotationTween.Kill(); }
  bool CanExit() override { return canExit; }
  void SetRotation();

  template <class V>
  void Fields(V& v) {
    v("rotatePreset", rotatePreset);
    v("hasReleaseTime", hasReleaseTime);
  }

 private:
  engine::Ref<engine::Transform> owner;
  tween::Tween rotationTween;
  bool canExit = true;
};

}  // namespace Core::Characters::Behaviors

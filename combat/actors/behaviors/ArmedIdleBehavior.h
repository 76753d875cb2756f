#pragma once
// Plays the held weapon's idle animation; with hasTransitionTime the state is held for
// transitionTime seconds of scaled game time, otherwise it may be left at once. The hold ends
// with this copy (its machine's destruction).
#include <string_view>

#include "combat/actors/behaviors/WeaponBehaviorBase.h"
#include "platform/tween/Tween.h"

namespace Core::Characters::Behaviors {

class ArmedIdleBehavior : public WeaponBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.ArmedIdleBehavior";

  bool hasTransitionTime = false;
  float transitionTime = 0.0f;

  ArmedIdleBehavior() = default;
  ~ArmedIdleBehavior() override { hold.Kill(); }

  void OnEnter() override {
    PlayFromWeapon(&Core::Weapons::WeaponData::idleAnimation);
    hold.Kill();
    if (hasTransitionTime) {
      canExit = false;
      hold = tween::DelayedCall(transitionTime, [this] { canExit = true; });
    } else {
      canExit = true;
    }
  }
  void OnExit() override {}
  bool CanExit() override { return canExit; }

  template <class V>
  void Fields(V& v) {
    v("hasTransitionTime", hasTransitionTime);
    v("transitionTime", transitionTime);
  }

 private:
  bool canExit = true;
  tween::Tween hold;
};

}  // namespace Core::Characters::Behaviors

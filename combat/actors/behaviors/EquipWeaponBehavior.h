#pragma once
// Plays the held weapon's equip animation. With hasTransitionTime the state is held until the
// animator has entered the equip state (reported by name hash) and then for one full play of it:
// the state's length divided by its speed multiplier, in seconds of scaled game time. A hold still
// pending at exit or at the next entry is completed at once; destroying the machine kills it.
#include <string_view>

#include "combat/actors/behaviors/WeaponBehaviorBase.h"
#include "combat/animations/IAnimatorStateReader.h"
#include "platform/tween/Tween.h"

namespace Core::Characters::Behaviors {

class EquipWeaponBehavior : public WeaponBehaviorBase {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.EquipWeaponBehavior";

  bool hasTransitionTime = false;

  EquipWeaponBehavior() = default;
  ~EquipWeaponBehavior() override { delayedTween.Kill(); }

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override;
  void OnExit() override;
  bool CanExit() override { return canExit; }

  template <class V>
  void Fields(V& v) {
    v("hasTransitionTime", hasTransitionTime);
  }

 private:
  void OnEnterState(const engine::AnimatorStateInfo& stateInfo);

  Core::Animations::IAnimatorStateReader* animatorStateReader = nullptr;
  tween::Tween delayedTween;
  engine::Subscription entered;
  bool canExit = true;
};

}  // namespace Core::Characters::Behaviors

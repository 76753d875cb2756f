#pragma once
// While current, every hit shakes the unit: the running shake is completed (the parts back at
// rest) and a new sequence joins one punch per part's gfx, on game time. The hits are the unit's
// OnHit (HitSource Unit: the unit struck, before the chain passes the damage on) or its
// Damageable's (HitSource Damageable: the unit that takes the damage). Leaving completes the
// shake and stops listening.
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitHitShakeBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitHitShakeBehavior";
  enum class HitSource : int { None = 0, Unit = 1, Damageable = 2 };

  Features::SimpleAnimation::PunchPreset punchPreset;
  HitSource hitSource = HitSource::Damageable;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void PlayShakeAnimation();
  bool IsShaking() const { return shakeSequence.IsActive(); }

  template <class V>
  void Fields(V& v) {
    v("punchPreset", punchPreset);
    v("hitSource", hitSource);
  }

 private:
  void Listen();
  ChainUnit* chainUnit = nullptr;
  tween::Sequence shakeSequence;
  engine::Subscription hit;
  const void* hitEvent = nullptr;  // the event `hit` listens to
  bool entered = false;
};

}  // namespace Core::Characters::States::Behaviors::Combat

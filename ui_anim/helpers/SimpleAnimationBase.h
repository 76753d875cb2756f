#pragma once
// Base of every animation component: on creation it registers with the helper of its family on
// its own object (T_HelperType, found on the object itself only), on destruction it unregisters.
// The helper plays its registered components in registration order, which is the order in which
// the engine ran their creation hooks. A component whose object carries no helper of its family
// is never played.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui_anim/helpers/IAnimatable.h"

namespace Features::SimpleAnimation {

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationBase : public engine::Behaviour, public IAnimatable {
 public:
  /// The helper found on the same object at creation (none before, or when there is none).
  T_HelperType* Helper() const { return myHelper.Get(); }

  void PlayAnimation(Action onAnimationEndCallback) override = 0;
  void StopAnimation() override = 0;
  void OnDisabled() override = 0;

 protected:
  /// Creation hook: finds the helper and registers with it.
  void Awake() override;
  /// Destruction hook: unregisters from the helper (which counts a pending end report of this
  /// component as arrived, so a run never waits for a destroyed element).
  void OnDestroy() override;

  engine::Ref<T_HelperType> myHelper{};
};

}  // namespace Features::SimpleAnimation

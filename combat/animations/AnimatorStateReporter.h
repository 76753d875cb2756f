#pragma once
// Sits on an animator's object and passes the animator's reports of the states that carry a
// reporter (entered at the start of the cross-fade into them, left at the end of the cross-fade
// out of them) to the IAnimatorStateReader on that same object (not its parents or children),
// looked up the first time a report comes and kept. Without a reader nothing is reported.
#include <string_view>

#include "combat/animations/IAnimatorStateReader.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/IAnimatorStateEnterHandler.h"
#include "platform/engine/animation/IAnimatorStateExitHandler.h"

namespace Core::Animations {

class AnimatorStateReporter : public engine::Behaviour,
                              public engine::IAnimatorStateEnterHandler,
                              public engine::IAnimatorStateExitHandler {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.AnimatorStateReporter";

  AnimatorStateReporter() = default;

  void OnAnimatorStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnAnimatorStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

  template <class V>
  void Fields(V&) {}

 private:
  IAnimatorStateReader* Reader(engine::Animator& animator);

  bool looked = false;
  IAnimatorStateReader* stateReader = nullptr;  // a component of the animator's own object
};

}  // namespace Core::Animations

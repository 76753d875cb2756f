#pragma once
// Reports of the animator states (those carrying a reporter) entered and left. Enter comes at the
// start of the cross-fade into a state, exit at the end of the cross-fade out of it.
#include "platform/engine/Event.h"
#include "platform/engine/animation/AnimatorStateInfo.h"

namespace Core::Animations {

class IAnimatorStateReader {
 public:
  using StateEvent = engine::Event<const engine::AnimatorStateInfo&>;
  virtual ~IAnimatorStateReader() = default;
  virtual StateEvent& OnEnterState() = 0;
  virtual StateEvent& OnExitState() = 0;
  virtual void EnterStateReport(const engine::AnimatorStateInfo& stateInfo) = 0;
  virtual void ExitStateReport(const engine::AnimatorStateInfo& stateInfo) = 0;
};

}  // namespace Core::Animations

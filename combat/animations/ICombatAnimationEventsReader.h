#pragma once
// The three events of an attack clip, in clip order within one attack: started, released (the
// moment the shot leaves), ended.
#include "combat/animations/IAnimationEventsReader.h"
#include "platform/engine/Event.h"

namespace Core::Animations {

class ICombatAnimationEventsReader : public virtual IAnimationEventsReader {
 public:
  virtual engine::Event<>& OnAttackStarted() = 0;
  virtual engine::Event<>& OnAttackReleased() = 0;
  virtual engine::Event<>& OnAttackEnded() = 0;
};

}  // namespace Core::Animations

#pragma once
// An actor (the player's character, an enemy): the owner of a state machine, and its kind.
#include "combat/actors/ActorType.h"
#include "core/states/StateParts.h"

namespace Core::Characters {

class IActor : public Core::States::IStatesOwner {
 public:
  virtual ActorType Type() const = 0;
};

}  // namespace Core::Characters

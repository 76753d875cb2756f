#pragma once
// An owner with a vision, reached through its state-machine context. Nothing in the game
// implements it: the player fires forward without targets.
#include "combat/interactions/IVisionProvider.h"
#include "core/states/StateParts.h"

namespace Core::Characters::Interactions::Detectable {

class IVisionOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IVisionProvider* VisionProvider() = 0;
};

}  // namespace Core::Characters::Interactions::Detectable

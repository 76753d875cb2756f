#pragma once
// An owner whose body can be recoloured (an enemy, a chain unit), reached through its
// state-machine context.
#include "combat/interactions/IMeshProvider.h"
#include "core/states/StateParts.h"

namespace Core::Characters::Meshes {

class IMeshOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IMeshProvider* MeshProvider() = 0;
};

}  // namespace Core::Characters::Meshes

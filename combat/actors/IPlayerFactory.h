#pragma once
// What the combat library needs of the player factory, which lives above it (the level flow): the
// player's transform when a player exists. The factory registers itself in Instance.
#include "platform/engine/Transform.h"

namespace Core::Characters {

class IPlayerFactory {
 public:
  virtual ~IPlayerFactory() = default;
  /// The current player's transform, or null.
  virtual engine::Transform* PlayerTransform() = 0;
  static inline IPlayerFactory* Instance = nullptr;
};

}  // namespace Core::Characters

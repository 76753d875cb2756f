#pragma once
// What the combat library needs of the player factory, which lives above it (the level flow): the
// player's transform when a player exists. The factory registers itself in Instance.
#include "combat/stats/IStatsProvider.h"
#include "platform/engine/Transform.h"

namespace Core::Characters {

class IPlayerFactory {
 public:
  virtual ~IPlayerFactory() = default;
  /// The current player's transform, or null.
  virtual engine::Transform* PlayerTransform() = 0;
  /// The current player's stats, or null (no player, or a factory that does not offer them).
  virtual Core::Stats::IStatsProvider* PlayerStatsProvider() { return nullptr; }
  static inline IPlayerFactory* Instance = nullptr;
};

}  // namespace Core::Characters

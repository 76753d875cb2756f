#pragma once
// Drives every tween. In a running World the manager updates in the frame's tween phase (a
// frame hook registered when the first tween is made) with the frame's game and real deltas;
// World::Reset kills every tween. Tests without a World call Update with explicit deltas.
#include <cstddef>

namespace tween {

class Manager {
 public:
  /// Advances every playing tween: game-time tweens by gameDelta, real-time tweens by
  /// realDelta. Tweens made during the update start from the next one.
  static void Update(float gameDelta, float realDelta);
  /// Live tweens, not counting the ones placed in sequences.
  static size_t ActiveCount();
  /// Kills every tween without running any callback and frees them.
  static void Clear();
};

}  // namespace tween

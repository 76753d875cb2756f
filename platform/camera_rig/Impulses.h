#pragma once
// The camera impulses under way, and a record of those generated (tests, tools): every impulse
// source adds to it, every listener reads the sum of the shakes at the current game time.
// World::Reset forgets everything.
#include <cstddef>
#include <vector>

#include "platform/camera_rig/ImpulseDefinition.h"
#include "platform/engine/Vector3.h"

namespace camera_rig {

struct Impulse {
  engine::Vector3 position;
  engine::Vector3 velocity;
  ImpulseDefinition definition;
  double startTime = 0;  // game time
};

class Impulses {
 public:
  static void Add(const Impulse& impulse);
  /// The summed shake at game time `now` (impulses over by then are dropped).
  static engine::Vector3 Offset(double now);
  /// Impulses generated since the last reset, and the latest of them.
  static size_t GeneratedCount();
  static const Impulse* Last();
  static size_t ActiveCount();
  static void Reset();
};

}  // namespace camera_rig

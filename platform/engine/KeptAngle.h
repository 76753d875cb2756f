#pragma once
// The sine and cosine of half of one Euler angle, kept with the angle they belong to, for a turn
// built from Euler angles call after call of which one angle mostly stays the same (a chain
// part's roll that has settled). EulerKeepingZ(x, y, z, kept) is Quaternion::Euler(x, y, z) bit
// for bit: z's pair is a function of z's bits alone (-0 and +0 are two angles), worked out only
// when z is not the angle kept, and then kept in its place. Angles in degrees.
#include <cstdint>

#include "platform/engine/Quaternion.h"

namespace engine {

struct KeptAngle {
  uint32_t bits = 0;
  bool valid = false;
  double s = 0, c = 1;
};

Quaternion EulerKeepingZ(float x, float y, float z, KeptAngle& keptZ);

}  // namespace engine

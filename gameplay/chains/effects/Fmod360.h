#pragma once
// The remainder of an angle in degrees by a full turn: std::fmod(a, 360.0f), bit for bit, for
// every float a (NaN and the infinities give NaN, as fmod does). The chain effects wrap angles
// every frame, nearly all of them already within a turn or less than two turns out.
#include <cmath>

namespace chain_angles {

inline float Fmod360(float a) {
  const float m = std::fabs(a);
  // Within (-360, 360) the remainder is the argument itself.
  if (m < 360.0f) return a;
  if (m < 720.0f) {
    // One turn out: the remainder is a - 360 (or a + 360), which a float holds exactly (a and
    // 360 are within a factor of two of each other). A zero remainder keeps a's sign, as fmod's.
    const float r = a > 0.0f ? a - 360.0f : a + 360.0f;
    return r == 0.0f ? std::copysign(0.0f, a) : r;
  }
  return std::fmod(a, 360.0f);
}

}  // namespace chain_angles

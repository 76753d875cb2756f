#pragma once
// The shape of a camera impulse: the shake moves the listening camera along the impulse's
// velocity times `amplitude`, oscillating `frequency` times a second and dying away linearly over
// `duration` seconds of game time: offset(t) = v a (1 - t / d) cos(2 pi f t) for 0 <= t < d.
namespace camera_rig {

struct ImpulseDefinition {
  float amplitude = 1;
  float frequency = 12;
  float duration = 0.3f;

  template <class V>
  void Fields(V& v) {
    v("amplitude", amplitude);
    v("frequency", frequency);
    v("duration", duration);
  }
};

}  // namespace camera_rig

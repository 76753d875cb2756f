/*
 * Keeps the running impulses in one static state and sums their shakes on request. Finished ones
 * leave only when Offset runs, so ActiveCount may still include them before that.
 */
#include "platform/camera_rig/Impulses.h"

#include <algorithm>
#include <cmath>


namespace camera_rig {

namespace {
struct State {
  std::vector<Impulse> active;
  Impulse last;
  size_t generated = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Impulses::Add(const Impulse& impulse) {
  State& s = S();
  s.active.push_back(impulse);
  s.last = impulse;
  ++s.generated;
}

engine::Vector3 Impulses::Offset(double now) {
  State& s = S();
  std::erase_if(s.active, [now](const Impulse& i) { return now - i.startTime >= i.definition.duration; });
  engine::Vector3 sum;
  for (const Impulse& i : s.active) {
    double age = std::max(0.0, now - i.startTime);
    double fade = 1.0 - age / i.definition.duration;
    // With amplitude 1, frequency 12, duration 0.3 and age 0.125, fade is 0.583 and wave is cos(3
    // pi) = -1, so the velocity is scaled by -0.583.
    double wave = std::cos(2.0 * 3.14159265358979 * i.definition.frequency * age);
    sum += i.velocity * static_cast<float>(i.definition.amplitude * fade * wave);
  }
  return sum;
}

size_t Impulses::GeneratedCount() { return S().generated; }
const Impulse* Impulses::Last() { return S().generated > 0 ? &S().last : nullptr; }
size_t Impulses::ActiveCount() { return S().active.size(); }
void Impulses::Reset() { S() = State{}; }

}  // namespace camera_rig

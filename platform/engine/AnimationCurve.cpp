/*
 * Builds keyframe curves and reads their value at a time. The constructor sorts the keys, and
 * Evaluate, AddKey and RemoveKey rely on or keep that order, so code that writes the public key
 * list directly must keep it sorted too. Evaluate first brings the time into the key range by the
 * wrap modes, then finds the two keys around it and blends them with Hermite.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The tangents are slopes per unit of time, so they are scaled by dt. On Linear(0, 0, 2, 10) at
// time 1, s is 0.5 and the weights are 0.5, 0.125, 0.5 and -0.125; the slope terms cancel and the
// value is 5.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Maps a time outside [start, end] back inside by the wrap mode; Clamp gives the nearest end.
float WrapTime(float time, float start, float end, WrapMode mode) {
  float length = end - start;
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, length);
    case WrapMode::Clamp:
      break;
  }
  return Mathf::Clamp(time, start, end);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
  // Stable, so keys with equal times stay in the order given. The parameter of the same name has
  // been moved from, hence this->.
  std::stable_sort(this->keys.begin(), this->keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  const Keyframe& first = keys.front();
  const Keyframe& last = keys.back();
  // Also stops a key range of zero length from reaching WrapTime.
  if (keys.size() == 1 || !(first.time < last.time)) return first.value;
  if (std::isnan(time)) return first.value;
  if (time < first.time) time = WrapTime(time, first.time, last.time, preWrapMode);
  // A time exactly on the last key is not wrapped. With keys from 0 to 2, time 2.5 becomes 0.5
  // under Loop and 1.5 under PingPong.
  if (time > last.time) time = WrapTime(time, first.time, last.time, postWrapMode);
  // The segment [k0, k1] holding time: k1 is the first key later than time. With two keys (most
  // curves) the three outcomes of that search are told apart directly, with the same
  // comparisons, so the result is the same for any keys and times.
  if (keys.size() == 2) {
    if (time < first.time) return first.value;
    if (time < last.time) return Hermite(first, last, time);
    return last.value;
  }
  // Only the probe's time is compared. Where several keys share that time, the last of them starts
  // the segment.
  auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe(time, 0.0f), EarlierKey);
  if (next == keys.end()) return last.value;
  if (next == keys.begin()) return first.value;
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // The first key not earlier than the new one is both the only place a duplicate can show and the
  // insertion point.
  auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
  if (at != keys.end() && at->time == key.time) return -1;
  auto inserted = keys.insert(at, key);
  return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= static_cast<int>(keys.size())) return;
  keys.erase(keys.begin() + index);
}

}  // namespace engine

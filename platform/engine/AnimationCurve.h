#pragma once
// A curve of keyframes evaluated with cubic Hermite segments (each key's value and in/out
// slopes). Outside the keys the wrap modes apply: Clamp holds the end value, Loop repeats the
// key range, PingPong goes back and forth over it. A segment with an infinite tangent on either
// side is a step holding the left key's value. Keys are kept sorted by time.
#include <vector>

namespace engine {

enum class WrapMode : int { Clamp = 1, Loop = 2, PingPong = 4 };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key when the
  /// times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// An S-shaped ease (flat at both ends) between the two points; a single key when the times
  /// are equal.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// A flat curve of value between the two times.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  /// The curve's value at time; 0 for a curve without keys.
  float Evaluate(float time) const;
  /// Inserts the key in time order and returns its index, or -1 (and changes nothing) when a key
  /// at that time already exists.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  int length() const { return static_cast<int>(keys.size()); }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
    v("preWrapMode", preWrapMode);
    v("postWrapMode", postWrapMode);
  }
};

}  // namespace engine

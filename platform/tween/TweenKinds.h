#pragma once
// Inside the tweening library: the kinds of tweener (values, rotations, punches, shakes, paths,
// delayed calls).
#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector4.h"
#include "platform/tween/TweenCore.h"

namespace tween::detail {

inline double Distance(float v) { return std::fabs(v); }
inline double Distance(int v) { return std::fabs(static_cast<double>(v)); }
inline double Distance(engine::Vector2 v) { return v.magnitude(); }
inline double Distance(engine::Vector3 v) { return v.magnitude(); }
inline double Distance(engine::Color v) { return engine::Vector4(v).magnitude(); }

/// start + change x (e + inc), exactly `end` at the end of the first pass.
template <class T>
T Interpolate(const T& start, const T& change, const T& end, float e, double inc) {
  if (e == 1.0f && inc == 0) return end;
  return start + change * (e + static_cast<float>(inc));
}
template <>
inline int Interpolate<int>(const int& start, const int& change, const int&, float e, double inc) {
  double v = start + static_cast<double>(change) * (static_cast<double>(e) + inc);
  return engine::Mathf::ToInt(std::nearbyint(v));
}

/// A value read through a getter and written through a setter.
template <class T>
class ValueCore final : public TypedCore<T> {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;
  T start{};
  T end{};
  T change{};
  bool startFixed = false;  // From: the start value is given

  void Capture() override {
    if (!startFixed) start = getter();
    if (this->relative) end = start + end;
    change = end - start;
    this->ResolveSpeed(Distance(change));
  }
  void Apply(float e, double inc) override { setter(Interpolate(start, change, end, e, inc)); }
  void FromSwap(bool isRelative) override {
    T current = getter();
    start = isRelative ? current + end : end;
    end = current;
    this->relative = false;
    FixStart();
  }
  void FromValue(const T& value) override {
    start = value;
    FixStart();
  }

 private:
  void FixStart() {
    startFixed = true;
    setter(start);
  }
};

/// A rotation through getter and setter, by rotate mode (angles in degrees).
class RotationCore final : public TypedCore<engine::Vector3> {
 public:
  std::function<engine::Quaternion()> getter;
  std::function<void(engine::Quaternion)> setter;
  RotateMode mode = RotateMode::Fast;
  engine::Vector3 endAngles;    // as given, then resolved at the start
  engine::Vector3 startAngles;  // Euler angles of the start rotation
  engine::Quaternion startRotation;
  engine::Quaternion endRotation;
  bool startFixed = false;

  void Capture() override;
  void Apply(float e, double inc) override;
  void FromSwap(bool isRelative) override;
  void FromValue(const engine::Vector3& angles) override;
};

/// Where a punch or shake writes: a 3D value (start + offset) or a rotation (start turned by the
/// offset angles about the object's own axes).
struct OffsetTarget {
  std::function<engine::Vector3()> getValue;
  std::function<void(engine::Vector3)> setValue;
  std::function<engine::Quaternion()> getRotation;
  std::function<void(engine::Quaternion)> setRotation;
  engine::Vector3 restValue;
  engine::Quaternion restRotation;

  void Capture() {
    if (getRotation) restRotation = getRotation();
    else restValue = getValue();
  }
  void Set(engine::Vector3 offset) const {
    if (setRotation) setRotation(restRotation * engine::Quaternion::Euler(offset));
    else setValue(restValue + offset);
  }
  void SetRest() const {
    if (setRotation) setRotation(restRotation);
    else setValue(restValue);
  }
};

class PunchCore final : public TweenerCore {
 public:
  OffsetTarget out;
  engine::Vector3 punch;
  int vibrato = 10;
  float elasticity = 1.0f;

  void Capture() override { out.Capture(); }
  void Apply(float e, double inc) override;
};

class ShakeCore final : public TweenerCore {
 public:
  OffsetTarget out;
  engine::Vector3 strength;
  int vibrato = 10;
  float randomness = 90.0f;
  bool fadeOut = true;
  std::vector<engine::Vector3, PoolAllocator<engine::Vector3>> offsets;  // drawn at the start; first and last are zero

  void Capture() override;
  void Apply(float e, double inc) override;
};

class PathCore final : public TweenerCore {
 public:
  std::function<engine::Vector3()> getter;
  std::function<void(engine::Vector3)> setter;
  std::function<void(engine::Quaternion)> orientation;
  std::vector<engine::Vector3> waypoints;
  PathType type = PathType::Linear;
  int resolution = 10;
  float lookAhead = 0.0f;  // 0: no orientation

  void Capture() override;
  void Apply(float e, double inc) override;

 private:
  struct Sample {
    int segment;
    float t;
    double length;  // from the path's start
  };
  std::vector<engine::Vector3, PoolAllocator<engine::Vector3>> points;  // the start, then the waypoints
  std::vector<Sample, PoolAllocator<Sample>> samples;
  double totalLength = 0;
  engine::Vector3 At(int segment, float t) const;
  engine::Vector3 PointAt(float e) const;
};

/// A delayed call: a tween of nothing whose pass end calls back.
class CallCore final : public TweenerCore {
 public:
  void Capture() override {}
  void Apply(float, double) override {}
};

// Builders shared by the generic, Transform and text forms.
Tween MakePunch(OffsetTarget out, engine::Vector3 punch, float duration, int vibrato,
                float elasticity);
Tween MakeShake(OffsetTarget out, float duration, engine::Vector3 strength, int vibrato,
                float randomness, bool fadeOut);
Tweener<engine::Vector3> MakeRotation(std::function<engine::Quaternion()> getter,
                                      std::function<void(engine::Quaternion)> setter,
                                      engine::Vector3 endAngles, float duration, RotateMode mode);

}  // namespace tween::detail

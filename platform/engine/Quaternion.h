#pragma once
// Rotations as unit quaternions, in the engine's axes (Y up, +Z forward, +X right, left-handed).
//
// Euler angles are in degrees and applied Z first, then X, then Y (R = Ry * Rx * Rz):
//   Euler(0, 90, 0) * forward == right   (positive yaw turns +Z toward +X)
//   Euler(90, 0, 0) * forward == down    (positive pitch looks down)
//   Euler(0, 0, 90) * right   == up
// a * b applies b first, then a. == is approximate: Dot(a, b) > 1 - 1e-6.
#include <iosfwd>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  static constexpr float kEpsilon = 1e-6f;

  /// Euler angles in degrees, each in [0, 360). At the poles (pitch ±90) z is 0.
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  /// "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)" with five decimals.
  std::string ToString() const;

  /// a * b: rotates by b, then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  /// Rotates the point (the quaternion is taken as a unit quaternion).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 p) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
  }
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Dot(a, b) > 1.0f - kEpsilon;
  }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// Rotation from Euler angles in degrees (Z, then X, then Y).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  /// Rotation of angle degrees about axis; identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// The rotation whose forward is `forward` and whose up is as close to `upwards` as possible.
  /// A zero `forward` gives identity: callers that must keep their rotation in that case (turning
  /// toward a point that lies under the object) check for a zero direction first. When forward is
  /// parallel to upwards, the shortest turn from +Z to forward is used.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  /// The shortest rotation that turns fromDirection onto toDirection; identity if either is zero.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  static Quaternion Inverse(Quaternion rotation);
  /// Angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  /// Spherical interpolation along the shortest way, t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Normalised linear interpolation along the shortest way, t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Turns from toward to by at most maxDegreesDelta; returns `to` exactly when it is within
  /// the step.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  /// Unit length; identity when the length is (nearly) zero.
  static Quaternion Normalize(Quaternion q);

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const Quaternion& value);

}  // namespace engine

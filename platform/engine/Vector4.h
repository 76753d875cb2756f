/*
 * Provides four-component float arithmetic, nearly all of it inline and usable in constant
 * expressions. The named functions rest on the operators and on a few basics: normalized() divides
 * by magnitude(), which is the root of sqrMagnitude(), and Lerp clamps t before handing over to
 * LerpUnclamped. Operators and static functions return new values; only the compound assignments,
 * Normalize and writes through a component reference change a vector in place.
 */
#pragma once
// A 4D vector of floats. == is approximate (squared length of the difference below 1e-10).
// Converts implicitly to and from Vector2 and Vector3 (missing components are zero).
#include <iosfwd>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

struct Vector4 {
  // These defaults supply the zeros for components that the shorter constructors leave out.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector4(float x, float y) : x(x), y(y) {}
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT: implicit
  // Drops w as it is, without dividing the other components by it.
  constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT
  constexpr operator Vector2() const { return {x, y}; }     // NOLINT

  // Only declared here, since the type is still incomplete inside its own body; the values follow
  // the class.
  static const Vector4 zero;
  static const Vector4 one;

  static constexpr float kEpsilon = 1e-5f;

  // Indexes 0 to 2 pick x, y and z; every other value, negative ones included, picks w.
  float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
  float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const {
    float m = magnitude();
    // The test also fails for a NaN length, so that gives the zero vector too.
    return m > kEpsilon ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
  }
  void Normalize() { *this = normalized(); }
  /// "(x.xx, y.yy, z.zz, w.ww)" with two decimals.
  std::string ToString() const;

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
  constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  // Not transitive: with x at 0, 0.8e-5 and 1.6e-5, each neighbouring pair is equal but the outer
  // two are not. A vector holding NaN does not even equal itself.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // A t outside 0 to 1 carries on along the line: from 2 to 6 with t = 1.5 gives 8.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  /// The part of a along b; zero when b is zero.
  static Vector4 Project(Vector4 a, Vector4 b);
  // Works per component, so the result may match neither input: x and y of (1, 5) and (3, 2) give
  // (1, 2).
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  // Hands the visitor the members themselves, so one that takes them by reference can write as
  // well as read.
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

// Being inline, the definition can sit in a header that several source files include.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const Vector4& value);

}  // namespace engine

/*
 * Provides float-pair arithmetic as small inline functions, most of them constexpr, so that
 * vectors can be used in constant expressions. Values are passed and returned by copy, and only
 * the compound assignments, Set, Normalize and the mutable index change a vector in place. Length
 * tests work on the squared length where a root is not needed, and kEpsilon sets the tolerance
 * shared by equality and normalisation.
 */
#pragma once
// A 2D vector of floats. == is approximate: the squared length of the difference is below
// 1e-10. normalized() is zero when the length is 1e-5 or less.
#include <iosfwd>
#include <string>

#include "platform/engine/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Only declared here, because the struct is still incomplete at this point; the definitions
  // follow it.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  static constexpr float kEpsilon = 1e-5f;

  // There is no range check: an index other than 0 selects y.
  float& operator[](int index) { return index == 0 ? x : y; }
  float operator[](int index) const { return index == 0 ? x : y; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // The threshold keeps tiny lengths from being divided by. (3, 4) has length 5 and gives (0.6,
    // 0.8).
    return m > kEpsilon ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY) { x = newX; y = newY; }
  /// "(x.xx, y.yy)" with two decimals.
  std::string ToString() const;

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
  constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  /// Component-wise product and quotient.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  // Being approximate, equality does not carry over: with x at 0, 0.8e-5 and 1.6e-5, neighbours
  // are equal but the ends are not. Do not rely on it for hashing or ordering.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // t is held to 0..1, so t = 2 gives the same result as t = 1.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t outside 0..1 extends the line: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  /// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  /// Angle in degrees, positive when to is counter-clockwise of from.
  static float SignedAngle(Vector2 from, Vector2 to);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // inNormal must have unit length, or the result is scaled wrongly. (1, -1) against (0, 1) has
  // dot -1 and factor 2, giving (1, 1).
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
  }
  /// The vector turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  /// Mathf::SmoothDamp for vectors; maxSpeed limits the length of the velocity.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  // The names passed here are the keys a visitor sees, so renaming one changes what field-based
  // readers look for.
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

// inline lets each source file that includes the header share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const Vector2& value);

}  // namespace engine

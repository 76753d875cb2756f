/*
 * Holds a colour as four plain floats and does its arithmetic on all four, alpha included.
 * Implicit conversions to and from Vector4 let a colour pass wherever a vector is expected, and
 * equality is borrowed from there. The named constants are declared in the class and defined below
 * it, where the type is complete.
 */
#pragma once
// An RGBA colour with float channels, nominally in [0, 1]. Arithmetic is per channel and does not
// clamp; == is approximate like Vector4's. Converts to and from Vector4.
#include <iosfwd>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector4.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // Gives transparent black, the same as clear, because alpha starts at 0; the constructor from
  // three floats makes an opaque colour instead.
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT: implicit
  constexpr operator Vector4() const { return {r, g, b, a}; }    // NOLINT

  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;  // (1, 235/255, 4/255)
  static const Color cyan;
  static const Color magenta;
  static const Color gray;  // (0.5, 0.5, 0.5)
  static const Color grey;
  static const Color clear;  // (0, 0, 0, 0)

  // There is no range check: an index other than 0, 1 or 2 gives alpha.
  float& operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
  float operator[](int index) const { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }

  /// The largest of r, g and b.
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  /// "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)" with three decimals.
  std::string ToString() const;

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Alpha is scaled too: white * 0.5f is (0.5, 0.5, 0.5, 0.5), a half-transparent grey.
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  constexpr Color& operator+=(Color o) { return *this = *this + o; }
  constexpr Color& operator-=(Color o) { return *this = *this - o; }
  constexpr Color& operator*=(Color o) { return *this = *this * o; }
  constexpr Color& operator*=(float d) { return *this = *this * d; }
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }

  /// Per-channel lerp with t clamped to [0, 1].
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.2 + 0.4 * 1.5 = 0.8.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // Lists the channels by name for a visitor, which receives references and so can read or write
  // them.
  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// A constexpr object of the class's own type cannot be defined inside the class, so the values
// stand here; inline lets many source files include them.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const Color& value);

}  // namespace engine

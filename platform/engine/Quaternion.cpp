/*
 * Builds, blends and reads back rotations held as float quaternions. Euler conversions do their
 * trigonometry in double and round to float at the end, while LookRotation builds three
 * perpendicular axes and hands them to FromBasis. Normalize is the common last step of the basis,
 * shortest-turn and interpolation paths, and it turns an unusable length into identity. Since q
 * and -q are the same rotation, Angle and both interpolations allow for the sign of the dot
 * product. RotateTowards measures with Angle, then steps with SlerpUnclamped.
 */
#include "platform/engine/Quaternion.h"

#include <bit>
#include <ostream>

#include "platform/engine/KeptAngle.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/PackedDivide.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Degrees straight to half the angle in radians, as quaternion terms use half angles: 90 becomes
// pi / 4.
constexpr double kHalfDegreeToRadians = kPi / 360.0;

// An angle in degrees wrapped into [0, 360); values that round to 360 in float become 0.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330. A
  // tiny negative such as -1e-9 then rounds to 360 in float, which the last line turns into 0.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// The rotation whose matrix has the given columns (an orthonormal basis).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  float m00 = right.x, m01 = up.x, m02 = forward.x;
  float m10 = right.y, m11 = up.y, m12 = forward.y;
  float m20 = right.z, m21 = up.z, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the square root for a component that is large, so the division by s (four
  // times that component) stays well away from zero. A half turn about Y has diagonal (-1, 1, -1)
  // and trace -1: the third branch gets s = 4 and y = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    const packed::Lanes d = packed::Divide3(m21 - m12, m02 - m20, m10 - m01, s);
    q = {d[0], d[1], d[2], 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    const packed::Lanes d = packed::Divide3(m01 + m10, m02 + m20, m21 - m12, s);
    q = {0.25f * s, d[0], d[1], d[2]};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    const packed::Lanes d = packed::Divide3(m01 + m10, m12 + m21, m02 - m20, s);
    q = {d[0], 0.25f * s, d[1], d[2]};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    const packed::Lanes d = packed::Divide3(m02 + m20, m12 + m21, m10 - m01, s);
    q = {d[0], d[1], 0.25f * s, d[2]};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

std::string Quaternion::ToString() const {
  return "(" + ToStringF(x, 5) + ", " + ToStringF(y, 5) + ", " + ToStringF(z, 5) + ", " +
         ToStringF(w, 5) + ")";
}

namespace {
/// Sine and cosine of a half angle. Of a zero angle (of either sign) they are the angle itself
/// and exactly one, what the library gives: the calls are skipped for the axes most turns leave
/// at zero.
void HalfSinCos(double h, double& s, double& c) {
  if (h == 0.0) {
    s = h;
    c = 1.0;
  } else {
    s = std::sin(h);
    c = std::cos(h);
  }
}
}  // namespace

namespace {
/// qy * qx * qz, expanded, from the half angles' sines and cosines.
Quaternion FromHalves(double sx, double cx, double sy, double cy, double sz, double cz) {
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  double hx = x * kHalfDegreeToRadians, hy = y * kHalfDegreeToRadians, hz = z * kHalfDegreeToRadians;
  double sx, cx, sy, cy, sz, cz;
  HalfSinCos(hx, sx, cx);
  HalfSinCos(hy, sy, cy);
  HalfSinCos(hz, sz, cz);
  return FromHalves(sx, cx, sy, cy, sz, cz);
}

Quaternion EulerKeepingZ(float x, float y, float z, KeptAngle& keptZ) {
  // As Quaternion::Euler, with z's pair kept (KeptAngle.h).
  const uint32_t bits = std::bit_cast<uint32_t>(z);
  // Bits are compared, not values, so 0 and -0 count as different angles and the sign of a zero
  // sine is kept. A repeated z costs no sine or cosine call.
  if (!keptZ.valid || keptZ.bits != bits) {
    HalfSinCos(z * kHalfDegreeToRadians, keptZ.s, keptZ.c);
    keptZ.bits = bits;
    keptZ.valid = true;
  }
  double hx = x * kHalfDegreeToRadians, hy = y * kHalfDegreeToRadians;
  double sx, cx, sy, cy;
  HalfSinCos(hx, sx, cx);
  HalfSinCos(hy, sy, cy);
  return FromHalves(sx, cx, sy, cy, keptZ.s, keptZ.c);
}

Vector3 Quaternion::eulerAngles() const {
  // The matrix formulas below hold only for unit length.
  Quaternion q = normalized();
  double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m20 = 2.0 * (qx * qz - qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // This is the size of the pitch's cosine, never negative, so pitch is read within -90 to 90
  // before wrapping. Euler(100, 0, 0) therefore reads back as about (80, 180, 180), the same
  // rotation.
  double cosX = std::hypot(m10, m11);
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  // m02, m22, m10 and m11 all shrink with cosX, so near the poles their ratios would be rounding
  // noise.
  if (cosX > 1e-6) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    ey = std::atan2(-m20, m00);
    // With pitch 90, only yaw minus roll can be recovered: Euler(90, 50, 20) reads back as about
    // (90, 30, 0).
    ez = 0.0;
  }
  constexpr double toDegrees = 180.0 / kPi;
  return {WrapDegrees(ex * toDegrees), WrapDegrees(ey * toDegrees), WrapDegrees(ez * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n == Vector3::zero) return identity;
  double half = angle * kHalfDegreeToRadians;
  float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  // The operand order matters: up cross forward gives right in these axes. `upwards` need not be
  // square to f, because u is rebuilt from f and r and is already of unit length.
  Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  Vector3 from = fromDirection.normalized();
  Vector3 to = toDirection.normalized();
  if (from == Vector3::zero || to == Vector3::zero) return identity;
  float d = Vector3::Dot(from, to);
  if (d >= 1.0f - kEpsilon) return identity;
  if (d <= -1.0f + kEpsilon) {
    // Opposite: half a turn about any axis square to from.
    Vector3 axis = Vector3::Cross(Vector3::right, from);
    // When from lies along right, the first cross product vanishes, so up supplies the axis.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, from);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(from, to);
  // The cross product's length is sin(angle) and 1 + d is 1 + cos(angle), in the ratio of the half
  // angle's sine to its cosine. At 90 degrees both are 1, giving 0.7071 each. Both vanish for
  // opposite directions, hence the branch above.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float sqrLength = Dot(q, q);
  if (sqrLength < Mathf::Epsilon) return identity;
  // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
  // length: w = 2 alone gives 2 / 4 = 0.5.
  const packed::Lanes d = packed::Divide(-q.x, -q.y, -q.z, q.w, sqrLength);
  return {d[0], d[1], d[2], d[3]};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The cap keeps rounding from passing acos a value above 1, which would give NaN.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // Rotations closer than about 0.16 degrees count as equal.
  return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = Normalize(a);
  b = Normalize(b);
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: a normalised lerp is exact enough and avoids dividing by ~0.
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, so t = 0.5 gives both weights 0.3827 /
    // 0.7071, about 0.541.
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle <= maxDegreesDelta) return to;
  // Reached with a negative step, where it prevents a division by zero. Otherwise a negative step
  // gives a negative t and turns away from `to`.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float length = std::sqrt(Dot(q, q));
  // A NaN length passes the first comparison, so the finite test is needed to catch it.
  if (length < Mathf::Epsilon || !std::isfinite(length)) return identity;
  const packed::Lanes d = packed::Divide(q.x, q.y, q.z, q.w, length);
  return {d[0], d[1], d[2], d[3]};
}

std::ostream& operator<<(std::ostream& out, const Quaternion& value) { return out << value.ToString(); }

}  // namespace engine

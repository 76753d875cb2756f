#pragma once
// Tests of a local pose against the identity rotation and the unit scale, made on the floats'
// bits in a few integer operations instead of one float comparison (and branch) per component.
// The hierarchy walks ask them of every level they pass, several hundred times a frame.
//
// Each test gives exactly what the float comparisons it replaces give:
//  - a float equals 1.0f exactly when its bits are those of 1.0f (no other encoding, NaN
//    included, compares equal to it);
//  - a float equals 0.0f exactly when its bits, sign left out, are zero (+0 and -0).
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine::posebits {

// The halves below are read as memcpy lays two floats into one 64-bit word: the first in the low
// half.
static_assert(std::endian::native == std::endian::little);

inline constexpr std::uint32_t kOne = 0x3F800000u;                 // the bits of 1.0f
inline constexpr std::uint64_t kOneOne = 0x3F8000003F800000ull;     // two of them
inline constexpr std::uint64_t kNoSigns = 0x7FFFFFFF7FFFFFFFull;    // two floats, signs left out

/// q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 (a part of -0 counts as 0, a NaN as not).
inline bool EqualsIdentity(const Quaternion& q) {
  std::uint64_t xy, zw;
  std::memcpy(&xy, &q.x, 8);
  std::memcpy(&zw, &q.z, 8);
  // z in the low half of zw, w in the high half.
  static_assert(sizeof(Quaternion) == 16);
  return ((xy & kNoSigns) | ((zw & 0xFFFFFFFF7FFFFFFFull) ^ (std::uint64_t{kOne} << 32))) == 0;
}

/// The exact identity: +0 parts and a w of 1 (a -0 part is not it).
inline bool IsExactIdentity(const Quaternion& q) {
  std::uint64_t xy, zw;
  std::memcpy(&xy, &q.x, 8);
  std::memcpy(&zw, &q.z, 8);
  return (xy | (zw ^ (std::uint64_t{kOne} << 32))) == 0;
}

/// s.x == 1 && s.y == 1 && s.z == 1.
inline bool IsUnitScale(const Vector3& s) {
  static_assert(sizeof(Vector3) == 12);
  std::uint64_t xy;
  std::uint32_t z;
  std::memcpy(&xy, &s.x, 8);
  std::memcpy(&z, &s.z, 4);
  return ((xy ^ kOneOne) | (z ^ kOne)) == 0;
}

/// Zero when two local poses have the same bits, component by component: a stricter test than ==
/// (+0 and -0 differ; a NaN matches a NaN of the same bits), for caches of what a pose gives.
inline std::uint32_t Difference(const Vector3& p0, const Quaternion& r0, const Vector3& s0, const Vector3& p1,
                                const Quaternion& r1, const Vector3& s1) {
  auto b = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  return (b(p0.x) ^ b(p1.x)) | (b(p0.y) ^ b(p1.y)) | (b(p0.z) ^ b(p1.z)) | (b(r0.x) ^ b(r1.x)) | (b(r0.y) ^ b(r1.y)) |
         (b(r0.z) ^ b(r1.z)) | (b(r0.w) ^ b(r1.w)) | (b(s0.x) ^ b(s1.x)) | (b(s0.y) ^ b(s1.y)) | (b(s0.z) ^ b(s1.z));
}

}  // namespace engine::posebits

#pragma once
// The walk that turns a world position and rotation into a transform's local ones: its parents
// are passed from the root down, each taking the point into its own space, while the rotation
// above the transform is gathered. Transform::SetPositionAndRotation walks every parent with it;
// AncestorChain::Place walks with it the parents below the levels it took (whose own steps it
// repeats from values worked out once). The two must give the same bits, so both take each level
// through Step.
//
// A level with an identity rotation (either zero sign) and a unit scale moves the point by a
// plain subtraction; dividing by a scale of exactly one is skipped (x / 1 is x). A walk with a
// single turned level (a chain's parts under their turned controller) uses that level's inverse
// rotation for the point and for the rotation alike (the same operation on the same value gives
// the same bits).
#include "platform/engine/PoseBits.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine::placement {

inline bool Unrotated(const Quaternion& q) { return posebits::EqualsIdentity(q); }
inline bool Unscaled(const Vector3& s) { return posebits::IsUnitScale(s); }

/// a / b per component, 0 where b is 0.
inline Vector3 SafeDivide(Vector3 a, Vector3 b) {
  auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return Vector3(d(a.x, b.x), d(a.y, b.y), d(a.z, b.z));
}

/// One level of the walk the other way, up the parents: a point from the level's space into the
/// space above it, `plain` telling that the level neither turns nor scales (Unrotated and
/// Unscaled). Transform::TransformPoint takes each parent through it.
inline Vector3 OutOf(const Vector3& position, const Quaternion& rotation, const Vector3& scale, bool plain, Vector3 p) {
  return plain ? position + p : position + rotation * Vector3::Scale(scale, p);
}

struct Walk {
  Vector3 point;             // the position, in the space of the last level taken
  Quaternion above;          // the rotation of the levels taken (starts as the root's)
  Quaternion turnedInverse;  // the inverse of the last turned level's rotation
  int turned = 0;            // turned levels taken

  /// Starts a walk for the world position `p` below a root of rotation `rootRotation`.
  Walk(Vector3 p, Quaternion rootRotation) : point(p), above(rootRotation) {}

  /// Takes the point through the next level down (`root`: the first, whose rotation `above`
  /// already is).
  void Step(const Vector3& position, const Quaternion& rotation, const Vector3& scale, bool root) {
    const bool unrotated = Unrotated(rotation);
    if (unrotated && Unscaled(scale)) {
      point = point - position;
      return;
    }
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 inLevel = inverse * (point - position);
    point = Unscaled(scale) ? inLevel : SafeDivide(inLevel, scale);
    if (!unrotated) {
      // With one turned level, `above` is that level's rotation itself (the unturned ones above
      // it leave it as it is).
      ++turned;
      turnedInverse = inverse;
      if (!root) above = Unrotated(above) ? rotation : above * rotation;
    }
  }

  /// The local rotation for the world rotation `r`, after the last level.
  Quaternion LocalRotation(Quaternion r) const {
    if (Unrotated(above)) return r;
    return (turned == 1 ? turnedInverse : Quaternion::Inverse(above)) * r;
  }
};

}  // namespace engine::placement

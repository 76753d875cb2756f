#pragma once
// The local poses of one transform and of its ancestors, taken at one moment, for code that reads
// or sets the world poses of many transforms below it in a row while nothing moves it or its
// ancestors: a chain placing its parts under its controller, or reading where their rotators
// stand. Each answer is bit for bit what the transform's own function gives at that moment (the
// same float operations on the same values, in the same order). What it saves is per level of
// the taken part of the hierarchy: the walk up the parents, the tests against the identity
// rotation and the unit scale, the inverse rotations and the rotation matrices, worked out once at
// Take instead of at every call.
//
// Contract: from Take to the last call, the taken transform and its ancestors keep their local
// poses and their parents (the caller writes only transforms below the taken one), and none of
// them is destroyed. A transform that does not lie below the taken one, or lies more than kBelow
// levels below it, is answered by its own functions, as is every call while nothing is taken (a
// hierarchy deeper than kLevels above the taken transform is not taken). Copies take nothing
// along: a copy holds nothing taken.
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine {

class AncestorChain {
 public:
  static constexpr int kLevels = 8;  // the taken transform and up to seven ancestors
  static constexpr int kBelow = 4;   // levels between a transform asked about and the taken one

  AncestorChain() = default;
  AncestorChain(const AncestorChain&) {}
  AncestorChain& operator=(const AncestorChain&) {
    Clear();
    return *this;
  }

  /// Takes `top` and its ancestors as they are now (nullptr, or a hierarchy too deep: nothing).
  void Take(const Transform* top);
  void Clear() { count = 0; top = nullptr; }
  bool Taken() const { return count > 0; }

  /// Whether `t` is the taken transform or one of the ancestors taken with it.
  bool Holds(const Transform* t) const;

  /// t->position().
  Vector3 Position(const Transform* t) const;
  /// t.SetPositionAndRotation(position, rotation).
  void Place(Transform& t, Vector3 position, Quaternion rotation) const;

 private:
  struct Level {
    Vector3 position, scale;
    Quaternion rotation;
    bool plain = false;     // an identity rotation (either zero sign) and a unit scale
    bool unscaled = false;
    float turn[9] = {};     // the matrix the rotation turns a point by
    float back[9] = {};     // the same for the inverse rotation
  };
  const Transform* top = nullptr;
  int count = 0;            // levels taken, nearest first: levels[count - 1] is the root
  Level levels[kLevels];
  // What placing a transform below the taken one carries from the taken levels into the rest,
  // as the parents' walk of SetPositionAndRotation has it after the taken levels.
  Quaternion above;
  Quaternion turnedInverse;
  int turned = 0;
};

}  // namespace engine

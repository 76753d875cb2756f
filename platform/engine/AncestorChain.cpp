#include "platform/engine/AncestorChain.h"

#include "platform/engine/PlacementWalk.h"

namespace engine {

// Every function here repeats, step for step, the float operations of the Transform function it
// stands for (Transform.cpp): the same tests of each level (an identity rotation of either zero
// sign and a unit scale: a plain translation), the same products in the same order. A rotation
// matrix holds the nine sums that Quaternion's point product forms from the quaternion before it
// multiplies, so turning a point by the matrix gives the product's bits.

namespace {

using placement::SafeDivide;
using placement::Unrotated;
using placement::Unscaled;

/// The sums of Quaternion's q * p, in its order, row by row.
void Matrix(const Quaternion& q, float (&m)[9]) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  m[0] = 1.0f - (yy + zz);
  m[1] = xy - wz;
  m[2] = xz + wy;
  m[3] = xy + wz;
  m[4] = 1.0f - (xx + zz);
  m[5] = yz - wx;
  m[6] = xz - wy;
  m[7] = yz + wx;
  m[8] = 1.0f - (xx + yy);
}

Vector3 Turn(const float (&m)[9], Vector3 p) {
  return {m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z,
          m[6] * p.x + m[7] * p.y + m[8] * p.z};
}

/// One level of TransformPoint, read from the transform.
Vector3 PointUp(const Transform* t, Vector3 p) {
  return placement::OutOf(t->localPosition, t->localRotation, t->localScale,
                          Unrotated(t->localRotation) && Unscaled(t->localScale), p);
}

}  // namespace

void AncestorChain::Take(const Transform* t) {
  Clear();
  int n = 0;
  for (const Transform* x = t; x; x = x->parent(), ++n) {
    if (n == kLevels) return;  // too deep: nothing taken
    Level& l = levels[n];
    l.position = x->localPosition;
    l.rotation = x->localRotation;
    l.scale = x->localScale;
    l.unscaled = Unscaled(l.scale);
    l.plain = Unrotated(l.rotation) && l.unscaled;
    if (l.plain) continue;  // a plain level moves points by its position alone: no matrices
    Matrix(l.rotation, l.turn);
    Matrix(Quaternion::Inverse(l.rotation), l.back);
  }
  if (n == 0) return;
  // The rotation part of the placement walk over these levels, from the root down: it does not
  // depend on the point placed (Place walks the point through them from the matrices).
  placement::Walk walk(Vector3::zero, levels[n - 1].rotation);
  for (int i = n; i-- > 0;) walk.Step(levels[i].position, levels[i].rotation, levels[i].scale, i == n - 1);
  above = walk.above;
  turnedInverse = walk.turnedInverse;
  turned = walk.turned;
  top = t;
  count = n;
}

bool AncestorChain::Holds(const Transform* t) const {
  int i = 0;
  for (const Transform* x = top; x && i < count; x = x->parent(), ++i)
    if (x == t) return true;
  return false;
}

Vector3 AncestorChain::Position(const Transform* t) const {
  const Transform* par = t->parent();
  if (!par) return t->localPosition;
  if (!Taken()) return t->position();
  // par->TransformPoint(localPosition): the levels up to the taken transform as they are, then
  // the taken ones.
  Vector3 p = t->localPosition;
  int below = 0;
  const Transform* x = par;
  for (; x && x != top; x = x->parent()) {
    if (++below > kBelow) return t->position();
    p = PointUp(x, p);
  }
  if (!x) return p;  // not below the taken transform: the walk went up to the root
  for (int i = 0; i < count; ++i) {
    const Level& l = levels[i];
    if (l.plain) p = l.position + p;
    else p = l.position + Turn(l.turn, Vector3::Scale(l.scale, p));
  }
  return p;
}

void AncestorChain::Place(Transform& t, Vector3 position, Quaternion rotation) const {
  Transform* par = t.parent();
  if (!par || !Taken()) {
    t.SetPositionAndRotation(position, rotation);
    return;
  }
  const Transform* live[kBelow];
  int below = 0;
  const Transform* x = par;
  for (; x && x != top; x = x->parent()) {
    if (below == kBelow) break;
    live[below++] = x;
  }
  if (x != top) {  // not below the taken transform, or too far below it
    t.SetPositionAndRotation(position, rotation);
    return;
  }
  // From the root down: the taken levels, then those between the taken transform and t's parent.
  Vector3 point = position;
  for (int i = count; i-- > 0;) {
    const Level& l = levels[i];
    if (l.plain) {
      point = point - l.position;
      continue;
    }
    const Vector3 inLevel = Turn(l.back, point - l.position);
    point = l.unscaled ? inLevel : SafeDivide(inLevel, l.scale);
  }
  // The levels below the taken ones, with the rotation walked over the taken levels (none of
  // these is the root: the root is taken).
  placement::Walk walk(point, above);
  walk.turnedInverse = turnedInverse;
  walk.turned = turned;
  for (int i = below; i-- > 0;) walk.Step(live[i]->localPosition, live[i]->localRotation, live[i]->localScale, false);
  t.localPosition = walk.point;
  t.localRotation = walk.LocalRotation(rotation);
}

}  // namespace engine

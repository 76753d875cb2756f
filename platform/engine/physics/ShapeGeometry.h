#pragma once
// The collision geometry of the physics stand-in: a collider's shape in world space, and the
// overlap, sweep and ray tests between shapes. World units throughout; directions are unit vectors.
//
// Overlaps include touching (a distance of exactly 0 counts). A swept test asks whether a shape
// moving in a straight line from (end - d) to its end pose touched the other shape anywhere on the
// way; it is exact when either shape is a sphere (the sweep is then a capsule), and otherwise
// samples the path at a spacing no larger than the radius of the largest sphere that fits inside
// either shape (at most 256 samples; a path longer than 256 such radii is sampled more coarsely).
// A ray that starts inside a shape does not hit it.
#include <cstdint>

#include "platform/engine/Bounds.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine::physics {

enum class ShapeKind : uint8_t { Sphere = 0, Box = 1, Capsule = 2 };

struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vector3 center;
  /// Box: its unit axes in world space and half of its size along each.
  Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
  Vector3 half;
  /// Sphere and capsule radius.
  float radius = 0;
  /// Capsule: the ends of its core segment (equal for a capsule no longer than it is wide).
  Vector3 a, b;
  /// Axis-aligned box around the shape.
  Bounds bounds;
  /// Radius of the largest sphere inside the shape.
  float inner = 0;

  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfSize);
  static WorldShape Capsule(Vector3 a, Vector3 b, float radius);

  /// Moves the shape by d (bounds included).
  void Translate(Vector3 d);
};

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
float SqrDistanceSegmentSegment(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1);
Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p);
float SqrDistanceSegmentBox(const WorldShape& box, Vector3 a, Vector3 b);
bool BoxesOverlap(const WorldShape& x, const WorldShape& y);

/// True when the two shapes overlap or touch.
bool Overlap(const WorldShape& x, const WorldShape& y);
/// True when `moving`, travelling from its pose translated by -d to its pose, touched `other`.
bool SweptOverlap(const WorldShape& moving, Vector3 d, const WorldShape& other);
/// The first point where the ray (origin, unit direction) enters the shape within maxDistance:
/// its distance along the ray and the surface normal there.
bool Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal);

}  // namespace engine::physics

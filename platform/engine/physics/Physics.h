#pragma once
// The physics stand-in: settings, the layer collision matrix, queries and the step.
//
// The step (Simulate, run by the frame's fixed-step physics phase every Time::fixedDeltaTime
// seconds of game time) moves the rigid bodies, then finds which colliders touch, and then
// delivers the contacts that began or ended, with the other collider:
//   - trigger contacts: a pair of which at least one is a trigger; enter and exit go to the
//     behaviours on each trigger's own object (ITriggerEnterHandler, ITriggerExitHandler);
//   - collisions: a pair of solids of which at least one belongs to a dynamic body (an enabled,
//     non-kinematic Rigidbody); enter and exit go to the behaviours on both objects
//     (ICollisionEnterHandler, ICollisionExitHandler). Bodies are not pushed apart: they pass
//     through one another, so a collision lasts while they overlap;
//   - a pair counts only when both are in the simulation, their layers collide
//     (IgnoreLayerCollision), and they belong to different bodies (two colliders of one rigid
//     body, or of one object without a body, never touch);
//   - enter comes in the first step in which a pair touches, exit in the first step in which it
//     no longer does; a pair that parts and touches again enters again;
//   - a collider that leaves the simulation (disabled, its object deactivated or returned to the
//     pool, destroyed) ends its contacts without an exit; when it comes back while still touching,
//     enter comes again in the next step;
//   - a collider whose body moved in the step (by velocity, or MovePosition) is swept along that
//     move, so a fast projectile reports what it passed even when it ends the step beyond it
//     (enter in that step, exit in the next); a pair that touched before counts only while it
//     touches at the end of a step, so leaving is reported as soon as the two are apart;
//   - in one step, every exit is delivered before every enter, each in the order the pairs were
//     first made; a collider that an earlier handler of the same step took out of the simulation
//     receives and causes no further events of that step.
//
// Queries see the colliders as the last step (or SyncTransforms) left them; colliders enabled
// since are seen where they were enabled. With autoSyncTransforms every query first re-reads
// every collider's pose. Rays starting inside a collider do not hit it. Layers and masks are the
// engine's (LayerMask: layer n is bit n, layers taken modulo 32); a raycast given no mask hits
// every layer but "Ignore Raycast", an overlap every layer. queriesHitTriggers (on by
// default) decides whether queries report triggers, unless a query says otherwise. Overlap
// queries return colliders in the order they entered the simulation; of two equally near ray hits
// the one that entered first wins.
//
// The broad phase is a uniform grid of cells (broadPhaseCellSize, 2 world units by default): an
// array over the occupied region, or a hash table when that region is sparse; a collider spanning
// more than 8 cells along an axis is kept apart and tested directly. A steady-state step
// allocates nothing.
//
// Settings come from content/settings/physics.json, read when the engine registers (after the
// layers), and every world reset goes back to them:
//   {"gravity": {"x": 0, "y": -9.81, "z": 0}, "queriesHitTriggers": true, "broadPhaseCellSize": 2,
//    "ignoreLayerCollisions": [["ChainUnit", "ChainUnit"], ...]}
// An unknown layer name is logged and its pair skipped; a missing file leaves the defaults.
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/QueryTriggerInteraction.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
  static inline bool queriesHitTriggers = true;
  static inline bool autoSyncTransforms = false;

  /// The nearest collider on the ray within maxDistance.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                      LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
  }

  /// Every collider touching the sphere.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layerMask = LayerMask::Everything(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The same into `results` (as many as fit); returns how many were written.
  static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                   LayerMask layerMask = LayerMask::Everything(),
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider touching the box (half sizes along the orientation's axes).
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity,
                                           LayerMask layerMask = LayerMask::Everything(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation = Quaternion::identity,
                                LayerMask layerMask = LayerMask::Everything(),
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// Whether colliders on the two layers touch (every pair of layers does by default).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  /// One physics step of `step` seconds (the frame runs these; tests and tools may too).
  static void Simulate(float step);
  /// Re-reads every collider's pose for the queries.
  static void SyncTransforms();

  static float broadPhaseCellSize();
  static void SetBroadPhaseCellSize(float size);

  /// Colliders in the simulation now.
  static size_t ColliderCount();
  /// Reads the settings file (see the top of this file): they apply now and after every world
  /// reset. False when it is missing or anything in it was logged.
  static bool LoadSettings(const std::string& file);
  /// Back to the settings read (World::Reset does this).
  static void ResetSettings();
};

}  // namespace engine

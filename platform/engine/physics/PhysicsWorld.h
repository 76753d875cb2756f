#pragma once
// The simulation behind Physics (engine use): the colliders in it (proxies in stable slots, each
// with a run-wide unique id), the enabled rigid bodies, the broad-phase grid, the trigger pairs
// touching after the last step, and the step itself. See Physics.h for the rules it follows.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/physics/QueryTriggerInteraction.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/ShapeGeometry.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

/// The settings of the simulation as one value.
struct PhysicsSettingsValues {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  float cellSize = 2;
  uint32_t matrix[32];  // bit b of entry a: layers a and b collide
  PhysicsSettingsValues() {
    for (uint32_t& m : matrix) m = 0xFFFFFFFFu;
  }
};

class PhysicsWorld {
 public:
  // Membership, kept up to date by the components' enable and disable.
  static void Register(Collider* collider);
  static void Unregister(Collider* collider);
  /// The collider's rigid body is looked up again (its parent changed).
  static void Reattach(Collider* collider);
  static void AddBody(Rigidbody* body);
  static void RemoveBody(Rigidbody* body);
  /// A rigid body is going away: colliders attached to it look for another.
  static void ForgetBody(Rigidbody* body);

  static void Step(float dt);
  static void Sync();

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers, RaycastHit* hit);
  /// Colliders touching `shape`, in the order they entered the simulation.
  static int Overlap(const WorldShape& shape, uint32_t layerMask, QueryTriggerInteraction triggers,
                     std::vector<Collider*>* list, std::span<Collider*> results);

  /// The world box around the colliders attached to `body` (false when it has none).
  static bool BodyBounds(const Rigidbody* body, Bounds& out);

  static bool LayersCollide(int a, int b);
  static void SetLayersCollide(int a, int b, bool collide);
  static void SetCellSize(float size);
  static float CellSize();
  static size_t Count();
  /// A world of at most this many colliders finds its pairs, and answers queries, by testing
  /// every collider directly instead of through the grid (the same contacts, events and answers,
  /// faster for few colliders). Engine and test use; a world reset keeps it.
  static constexpr size_t kDirectLimit = 48;
  static void SetDirectLimit(size_t colliders);
  static size_t DirectLimit();
  /// The settings read from content (or the built-in ones): applied now, and again at each reset.
  static void SetLoadedSettings(const PhysicsSettingsValues& values);
  /// Back to the loaded settings.
  static void ResetSettings();
  static void Reset();

 private:
  static void Integrate(Rigidbody* body, float dt);
  static void Apply(const PhysicsSettingsValues& values);
  static void AttachSubtree(const GameObject* g, Rigidbody* body);
};

}  // namespace engine::physics

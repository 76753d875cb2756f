#include "platform/engine/physics/Physics.h"

#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

using physics::PhysicsWorld;
using physics::WorldShape;

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> list;
  PhysicsWorld::Overlap(WorldShape::Sphere(center, radius), layerMask, triggers, &list, {});
  return list;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  return PhysicsWorld::Overlap(WorldShape::Sphere(center, radius), layerMask, triggers, nullptr, results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<Collider*> list;
  PhysicsWorld::Overlap(WorldShape::Box(center, orientation, halfExtents), layerMask, triggers, &list, {});
  return list;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Overlap(WorldShape::Box(center, orientation, halfExtents), layerMask, triggers, nullptr,
                               results);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld::SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsWorld::LayersCollide(layer1, layer2); }

void Physics::Simulate(float step) { PhysicsWorld::Step(step); }
void Physics::SyncTransforms() { PhysicsWorld::Sync(); }
float Physics::broadPhaseCellSize() { return PhysicsWorld::CellSize(); }
void Physics::SetBroadPhaseCellSize(float size) { PhysicsWorld::SetCellSize(size); }
size_t Physics::ColliderCount() { return PhysicsWorld::Count(); }
void Physics::ResetSettings() { PhysicsWorld::ResetSettings(); }

}  // namespace engine

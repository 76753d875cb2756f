/*
 * Forwards the public physics calls to PhysicsWorld, which holds the colliders, the grid and the
 * layer matrix, and turns the settings file into the values that world runs on. Raycasts differ
 * only in whether a hit record is passed on, and overlaps only in whether results go to a growing
 * list or the caller's span. LoadSettings reads the text, overlays it on SettingsFile, checks the
 * cell size and layer pairs, then hands the result to PhysicsWorld, which applies it and keeps it
 * for ResetSettings.
 */
#include "platform/engine/physics/Physics.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

using physics::PhysicsWorld;
using physics::WorldShape;

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  // On a miss, a zero direction or a negative maxDistance, `hit` is left as it was, so read it
  // only after true.
  return PhysicsWorld::Raycast(origin, direction, maxDistance, layerMask.value, triggers, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Raycast(origin, direction, maxDistance, layerMask.value, triggers, nullptr);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> list;
  PhysicsWorld::Overlap(WorldShape::Sphere(center, radius), layerMask.value, triggers, &list, {});
  return list;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, LayerMask layerMask,
                                   QueryTriggerInteraction triggers) {
  // With no list, Overlap fills the span in order of registration and stops counting when it is
  // full. With 5 touching colliders and room for 3, it returns 3: the earliest registered, not the
  // nearest.
  return PhysicsWorld::Overlap(WorldShape::Sphere(center, radius), layerMask.value, triggers, nullptr, results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<Collider*> list;
  PhysicsWorld::Overlap(WorldShape::Box(center, orientation, halfExtents), layerMask.value, triggers, &list, {});
  return list;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, LayerMask layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Overlap(WorldShape::Box(center, orientation, halfExtents), layerMask.value, triggers, nullptr,
                               results);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The world takes both layers modulo 32 and sets both directions, so the order of the arguments
  // does not matter.
  PhysicsWorld::SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsWorld::LayersCollide(layer1, layer2); }

void Physics::Simulate(float step) { PhysicsWorld::Step(step); }
void Physics::SyncTransforms() { PhysicsWorld::Sync(); }
float Physics::broadPhaseCellSize() { return PhysicsWorld::CellSize(); }
void Physics::SetBroadPhaseCellSize(float size) { PhysicsWorld::SetCellSize(size); }
size_t Physics::ColliderCount() { return PhysicsWorld::Count(); }
void Physics::ResetSettings() { PhysicsWorld::ResetSettings(); }

namespace {
struct SettingsFile {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  float broadPhaseCellSize = 2;
  std::vector<std::vector<std::string>> ignoreLayerCollisions;
  template <class V>
  void Fields(V& v) {
    v("gravity", gravity);
    v("queriesHitTriggers", queriesHitTriggers);
    v("broadPhaseCellSize", broadPhaseCellSize);
    v("ignoreLayerCollisions", ignoreLayerCollisions);
  }
};
}  // namespace

bool Physics::LoadSettings(const std::string& file) {
  physics::PhysicsSettingsValues values;
  std::optional<std::string> text = Files::ReadText(file);
  if (!text) {
    Debug::LogError(fmt::format("Physics: settings file \"{}\" not found; using the defaults.", file));
    // The defaults are stored as the loaded settings too, so a later reset does not bring back an
    // earlier file's values.
    PhysicsWorld::SetLoadedSettings(values);
    return false;
  }
  const std::string prefix = fmt::format("Physics: {}: ", file);
  SettingsFile settings;
  bool clean = Json::Overlay(*text, settings, prefix);
  values.gravity = settings.gravity;
  values.queriesHitTriggers = settings.queriesHitTriggers;
  // Written as "above 0" so that NaN also fails and leaves the default size in place.
  if (settings.broadPhaseCellSize > 0) {
    values.cellSize = settings.broadPhaseCellSize;
  } else {
    Debug::LogError(fmt::format("{}broadPhaseCellSize must be above 0; using {}.", prefix, values.cellSize));
    clean = false;
  }
  for (const auto& pair : settings.ignoreLayerCollisions) {
    // A list without exactly two names gets -1 here, so it takes the same skip path as an unknown
    // layer.
    int a = pair.size() == 2 ? LayerMask::NameToLayer(pair[0]) : -1;
    int b = pair.size() == 2 ? LayerMask::NameToLayer(pair[1]) : -1;
    if (a < 0 || b < 0) {
      std::string text = pair.empty() ? std::string() : pair[0];
      for (size_t i = 1; i < pair.size(); ++i) text += ", " + pair[i];
      Debug::LogError(fmt::format("{}ignoreLayerCollisions [{}] skipped: it names two known layers.", prefix, text));
      clean = false;
      continue;
    }
    // Both rows must change, because the pair test reads only one of them. For layers 3 and 8, row
    // 3 loses bit 8 and row 8 loses bit 3.
    values.matrix[a] &= ~(1u << b);
    values.matrix[b] &= ~(1u << a);
  }
  // Applied even when something was logged, so the valid entries still count. This also turns
  // autoSyncTransforms off and makes the next query rebuild the grid.
  PhysicsWorld::SetLoadedSettings(values);
  return clean;
}

}  // namespace engine

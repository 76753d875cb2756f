#pragma once
// Reusable copies of templates, so frequent effects, sounds, projectiles and cards allocate no
// new objects.
//
// Spawn hands out a despawned copy of the template when there is one, else makes a new one; it
// places it (under `parent` with the template's local pose, or at the given world pose) and then
// activates it, so its enable callbacks run with the placement done. Without a parent the copy
// goes to the root of the active scene. Despawn deactivates a copy (its disable callbacks run)
// and parks it, inactive, under the pool's own persistent object "[Pool]". Despawning a copy that
// is already in the pool, or an object the pool did not make, changes nothing but a warning.
// Copies destroyed while out (with a parent that was destroyed, say) are forgotten and never
// handed out again. A reused copy keeps its components' state from its last use; only its local
// pose is set afresh.
#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace pool {

class ObjectPool {
 public:
  static engine::GameObject* Spawn(const engine::GameObject* prefab, engine::Transform* parent = nullptr);
  static engine::GameObject* Spawn(const engine::GameObject* prefab, engine::Vector3 position,
                                   engine::Quaternion rotation, engine::Transform* parent = nullptr);
  /// Spawns the template's object and returns the copy of `prefab` on it.
  template <class T>
  static T* Spawn(const T* prefab, engine::Transform* parent = nullptr) {
    return Copy(prefab, prefab ? Spawn(prefab->gameObject(), parent) : nullptr);
  }
  template <class T>
  static T* Spawn(const T* prefab, engine::Vector3 position, engine::Quaternion rotation,
                  engine::Transform* parent = nullptr) {
    return Copy(prefab, prefab ? Spawn(prefab->gameObject(), position, rotation, parent) : nullptr);
  }

  /// Returns a spawned copy to the pool; false (with a warning) when it was not out.
  static bool Despawn(engine::GameObject* instance);
  static bool Despawn(engine::Component* component) {
    return Despawn(component ? component->gameObject() : nullptr);
  }

  /// Makes copies until `count` wait in the pool for `prefab` (they are made inactive: no
  /// callbacks run until they are spawned).
  static void WarmUp(const engine::GameObject* prefab, int count);

  /// True while `instance` is out of the pool.
  static bool IsSpawned(const engine::GameObject* instance);
  /// Live copies of `prefab` waiting in the pool, and out of it.
  static size_t FreeCount(const engine::GameObject* prefab);
  static size_t SpawnedCount(const engine::GameObject* prefab);
  /// The pool's persistent, inactive parent of despawned copies.
  static engine::Transform* Root();
  /// Destroys every copy waiting in the pool and forgets every copy.
  static void Clear();
  /// Forgets the pool and every copy without destroying anything (a world reset, which
  /// destroys the objects itself).
  static void Reset();

 private:
  template <class T>
  static T* Copy(const T* prefab, engine::GameObject* instance) {
    if (!instance) return nullptr;
    auto mine = prefab->gameObject()->template GetComponents<T>();
    auto theirs = instance->GetComponents<T>();
    for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
      if (mine[i] == prefab) return theirs[i];
    return nullptr;
  }
  static engine::GameObject* Take(const engine::GameObject* prefab);
  static engine::GameObject* Make(const engine::GameObject* prefab, bool spawned);
  static void Place(engine::GameObject* instance, const engine::GameObject* prefab, engine::Transform* parent);
};

}  // namespace pool

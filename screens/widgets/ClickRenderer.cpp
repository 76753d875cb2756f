/*
 * Pairs each mark it spawns with a delayed return to the pool, so no list of live marks is kept.
 * With the default 0.5 s, one finger held at 60 frames a second keeps about 30 marks out.
 */
#include "screens/widgets/ClickRenderer.h"

#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/pool/ObjectPool.h"

void ClickRenderer::Update() {
  if (spritePrefab == nullptr) return;
  for (const engine::Touch& touch : engine::Input::touches()) {
    engine::GameObject* mark = pool::ObjectPool::Spawn(spritePrefab, transform());
    mark->transform()->SetPosition(engine::Vector3(touch.position.x, touch.position.y, 0));
    engine::Ref<engine::GameObject> spawned = mark;
    // Owned by the mark: a mark destroyed meanwhile (with this object) cancels its return.
    engine::DelayedCalls::Add(
        displayTime, [spawned] {
          // The reference is empty once the mark is destroyed, and a mark already back in the pool
          // must not be returned twice.
          if (engine::GameObject* m = spawned.Get(); m && pool::ObjectPool::IsSpawned(m)) pool::ObjectPool::Despawn(m);
        },
        false, mark);
  }
}

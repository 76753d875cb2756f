/*
 * Places pooled objects at the unit's parts on entry and can take them back on exit. SpawnObjects
 * picks the parts by index, and Spawn positions one object and records it in spawnedObjects.
 * DespawnObjects works from that list, which holds just the objects of the latest SpawnObjects
 * call.
 */
#include "gameplay/states/behaviors/ChainUnitPartsSpawnObjectBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "platform/pool/ObjectPool.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Characters::States::Behaviors::Combat {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void ChainUnitPartsSpawnObjectBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

void ChainUnitPartsSpawnObjectBehavior::OnEnter() {
  canExit = true;
  if (canRepeat || !isSpawned) SpawnObjects();
}

void ChainUnitPartsSpawnObjectBehavior::OnExit() {
  if (despawnOnExit) DespawnObjects();
}

void ChainUnitPartsSpawnObjectBehavior::SpawnObjects() {
  spawnedObjects.clear();
  if (chainUnit && spawnType != SpawnType::None) {
    const auto& parts = chainUnit->UnitParts();
    for (size_t i = 0; i < parts.size(); ++i) {
      // With five parts, EvenParts takes indexes 0, 2 and 4, and UnevenParts takes 1 and 3.
      const bool even = i % 2 == 0;
      if (spawnType == SpawnType::EveryPart || (spawnType == SpawnType::EvenParts && even) ||
          (spawnType == SpawnType::UnevenParts && !even))
        Spawn(*parts[i]);
    }
  }
  // Set even when no object was made, so with canRepeat off an entry that spawns nothing still
  // counts as the one spawn.
  isSpawned = true;
}

void ChainUnitPartsSpawnObjectBehavior::Spawn(ChainUnitPart& part) {
  if (!objectPrefab) return;
  engine::Transform* anchor = part.Rotator();
  engine::GameObject* object = nullptr;
  if (parentToPart) {
    object = pool::ObjectPool::Spawn(objectPrefab, anchor);
    if (!object) return;
    object->transform()->localPosition = spawnPositionOffset;
    object->transform()->SetLocalEulerAngles(engine::Vector3::zero);
  } else {
    object = pool::ObjectPool::Spawn(objectPrefab, anchor->position() + spawnPositionOffset,
                                     objectPrefab->transform()->rotation());
    if (!object) return;
    if (lookAtPartForward) object->transform()->SetForward(anchor->forward());
  }
  // Adds to the rotation chosen above, so it has to follow both branches. A parented object starts
  // from zero, so an offset of (0, 90, 0) becomes its whole local rotation.
  object->transform()->SetLocalEulerAngles(object->transform()->localEulerAngles() + spawnRotationOffset);
  spawnedObjects.emplace_back(object);
  SimpleAnimationExtensions::SetActiveWithAnimation(object);
}

void ChainUnitPartsSpawnObjectBehavior::DespawnObjects() {
  for (size_t i = spawnedObjects.size(); i-- > 0;) {
    engine::Ref<engine::GameObject> object = spawnedObjects[i];
    if (!object.Get()) continue;
    // The callback may run after spawnedObjects is cleared, so it holds its own Ref and checks
    // again that the object exists and is still out of the pool.
    SimpleAnimationExtensions::SetInactiveWithAnimation(object.Get(), [object] {
      if (auto* o = object.Get(); o && pool::ObjectPool::IsSpawned(o)) pool::ObjectPool::Despawn(o);
    });
  }
  spawnedObjects.clear();
}

}  // namespace Core::Characters::States::Behaviors::Combat

#pragma once
// Attaches a pooled object to every part, the even parts (0, 2, ...) or the odd parts (1, 3, ...)
// of the unit on entry, anchored at the part's rotator, shown with its show animation. With
// `despawnOnExit` leaving hides them (hide animation) and then returns them to the pool. Without
// `canRepeat`, spawns once.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitPartsSpawnObjectBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitPartsSpawnObjectBehavior";
  enum class SpawnType : int { None = 0, EveryPart = 1, EvenParts = 2, UnevenParts = 3 };

  engine::GameObject* objectPrefab = nullptr;
  engine::Vector3 spawnPositionOffset;
  engine::Vector3 spawnRotationOffset;
  SpawnType spawnType = SpawnType::None;
  bool parentToPart = false;
  bool lookAtPartForward = false;
  bool despawnOnExit = false;
  bool canRepeat = true;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void SpawnObjects();
  void DespawnObjects();
  const std::vector<engine::Ref<engine::GameObject>>& SpawnedObjects() const { return spawnedObjects; }

  template <class V>
  void Fields(V& v) {
    v("objectPrefab", objectPrefab);
    v("spawnPositionOffset", spawnPositionOffset);
    v("spawnRotationOffset", spawnRotationOffset);
    v("spawnType", spawnType);
    v("parentToPart", parentToPart);
    v("lookAtPartForward", lookAtPartForward);
    v("despawnOnExit", despawnOnExit);
    v("canRepeat", canRepeat);
  }

 private:
  void Spawn(ChainUnitPart& part);
  ChainUnit* chainUnit = nullptr;
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
  bool isSpawned = false;
};

}  // namespace Core::Characters::States::Behaviors::Combat

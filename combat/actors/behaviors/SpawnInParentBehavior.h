#pragma once
// On entry makes an object from `prefab` as a child of the owner, at the owner's position plus
// spawnPositionOffset with the owner's world angles plus spawnRotationOffset; only once for as
// long as that object lives, unless canRepeat. The state may be left at any time.
#include <string_view>

#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"

namespace Core::Characters::Behaviors {

class SpawnInParentBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.SpawnInParentBehavior";

  engine::GameObject* prefab = nullptr;
  engine::Vector3 spawnPositionOffset;
  engine::Vector3 spawnRotationOffset;
  bool canRepeat = false;

  SpawnInParentBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) parent = owner->Owner();
  }
  void OnEnter() override {
    engine::Transform* p = parent.Get();
    if (!prefab || !p || (!canRepeat && item.Get())) return;
    engine::GameObject* made = engine::Instantiate(prefab, p);
    made->transform()->SetPosition(p->position() + spawnPositionOffset);
    made->transform()->SetRotation(engine::Quaternion::Euler(p->eulerAngles() + spawnRotationOffset));
    item = made;
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool CanExit() override { return true; }
  engine::GameObject* Item() const { return item.Get(); }

  template <class V>
  void Fields(V& v) {
    v("prefab", prefab);
    v("spawnPositionOffset", spawnPositionOffset);
    v("spawnRotationOffset", spawnRotationOffset);
    v("canRepeat", canRepeat);
  }

 private:
  engine::Ref<engine::GameObject> item;
  engine::Ref<engine::Transform> parent;
};

}  // namespace Core::Characters::Behaviors

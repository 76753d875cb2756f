#pragma once
// Slides the owner sideways with the player's input every frame of its state, through the first
// HorizontalMovementHelper on the owner or its children (one made from `helperPrefab` under the
// owner when there is none, shared by every state that slides the actor).
#include <string_view>

#include "combat/actors/IInputSystem.h"
#include "combat/actors/behaviors/HorizontalMovementHelper.h"
#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::Behaviors {

class MoveWithInputBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.MoveWithInputBehavior";
  HorizontalMovementHelper* helperPrefab = nullptr;

  MoveWithInputBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* o = nullptr;
    if (!machine->TryGetFromContext(o) || !o->Owner()) return;
    owner = o->Owner();
    moveHelper = owner->gameObject()->GetComponentInChildren<HorizontalMovementHelper>(true);
    if (!moveHelper.Get() && helperPrefab) {
      HorizontalMovementHelper* made = engine::Instantiate(helperPrefab, owner.Get());
      made->Initialize(owner.Get());
      moveHelper = made;
    }
  }
  void OnEnter() override {}
  void OnUpdate() override {
    HorizontalMovementHelper* helper = moveHelper.Get();
    if (!helper || !helper->IsWork()) return;
    engine::Vector2 input = IInputSystem::GetInput();
    helper->ApplyMovement({input.x, input.y, 0});
  }
  void OnExit() override {}
  bool CanExit() override { return true; }
  HorizontalMovementHelper* Helper() const { return moveHelper.Get(); }

  template <class V>
  void Fields(V& v) {
    v("helperPrefab", helperPrefab);
  }

 private:
  engine::Ref<HorizontalMovementHelper> moveHelper;
  engine::Ref<engine::Transform> owner;
};

}  // namespace Core::Characters::Behaviors

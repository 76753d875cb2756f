/*
 * Initialize takes the owner's transform from the machine's context, and OnEnter, the one step
 * that acts, deactivates its game object.
 */
#pragma once
// Switches the owner's object off on entry (nothing when it is gone).
#include <string_view>

#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Behaviors {

class SetInactiveBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.SetInactiveBehavior";
  SetInactiveBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* o = nullptr;
    if (machine->TryGetFromContext(o)) owner = o->Owner();
  }
  void OnEnter() override {
    // The reference is read at each entry, so an owner missing from the context or destroyed since
    // is skipped.
    if (auto* t = owner.Get()) t->gameObject()->SetActive(false);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  // Leaving the state does not switch the object back on; that is left to other code.
  void OnExit() override {}
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V&) {}

 private:
  engine::Ref<engine::Transform> owner;
};

}  // namespace Core::Characters::Behaviors

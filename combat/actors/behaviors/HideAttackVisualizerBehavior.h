#pragma once
// On entry hides the first attack visualizer of any kind on the owner or below it (inactive ones
// included) and destroys it once hidden. The state may be left at any time.
#include <string_view>

#include "combat/visualizers/AttackVisualizer.h"
#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Behaviors {

class HideAttackVisualizerBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HideAttackVisualizerBehavior";
  HideAttackVisualizerBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* o = nullptr;
    if (machine->TryGetFromContext(o)) parent = o->Owner();
  }
  void OnEnter() override {
    engine::Transform* p = parent.Get();
    AttackVisualizer* v = p ? p->gameObject()->GetComponentInChildren<AttackVisualizer>(true) : nullptr;
    if (!v) return;
    engine::Ref<AttackVisualizer> held(v);
    v->Hide([held] {
      if (auto* live = held.Get()) engine::Destroy(live->gameObject());
    });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V&) {}

 private:
  engine::Ref<engine::Transform> parent;
};

}  // namespace Core::Characters::Behaviors

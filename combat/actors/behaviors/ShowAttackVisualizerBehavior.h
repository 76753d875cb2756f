#pragma once
// On entry, when this copy has no living visualizer, makes one from its template under the owner
// and shows it. The state may be left at any time.
#include <string_view>

#include "combat/visualizers/AttackVisualizer.h"
#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Behaviors {

class ShowAttackVisualizerBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.ShowAttackVisualizerBehavior";
  AttackVisualizer* visualizerPrefab = nullptr;

  ShowAttackVisualizerBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* o = nullptr;
    if (machine->TryGetFromContext(o)) parent = o->Owner();
  }
  void OnEnter() override {
    if (attackVisualizer.Get() || !visualizerPrefab || !parent.Get()) return;
    AttackVisualizer* made = engine::Instantiate(visualizerPrefab, parent.Get());
    attackVisualizer = made;
    made->Show(nullptr);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool CanExit() override { return true; }
  AttackVisualizer* Visualizer() const { return attackVisualizer.Get(); }
  template <class V>
  void Fields(V& v) {
    v("visualizerPrefab", visualizerPrefab);
  }

 private:
  engine::Ref<AttackVisualizer> attackVisualizer;
  engine::Ref<engine::Transform> parent;
};

}  // namespace Core::Characters::Behaviors

#pragma once
// On entry, when this copy has no living range disc, makes one from its template under the actor,
// sets its range and shows it; otherwise only sets its range. The range is the AttackRange stat of
// the held weapon's own stats (not the actor's merged ones); without it the range is left alone.
#include <string_view>

#include "combat/actors/IActor.h"
#include "combat/visualizers/AttackRangeVisualizer.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Behaviors {

class ShowAttackRangeBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.ShowAttackRangeBehavior";
  Core::Weapons::AttackRangeVisualizer* rangeVisualizerPrefab = nullptr;

  ShowAttackRangeBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    IActor* actor = nullptr;
    if (machine->TryGetFromContext(actor)) parent = actor->Owner();
    Core::Weapons::IWeaponOwner* w = nullptr;
    if (machine->TryGetFromContext(w)) weaponProvider = w->WeaponProvider();
  }
  void OnEnter() override {
    if (auto* v = rangeVisualizer.Get()) {
      SetRange(v);
      return;
    }
    if (!rangeVisualizerPrefab || !parent.Get()) return;
    auto* made = engine::Instantiate(rangeVisualizerPrefab, parent.Get());
    rangeVisualizer = made;
    SetRange(made);
    made->Show(nullptr);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool CanExit() override { return true; }
  Core::Weapons::AttackRangeVisualizer* Visualizer() const { return rangeVisualizer.Get(); }
  template <class V>
  void Fields(V& v) {
    v("rangeVisualizerPrefab", rangeVisualizerPrefab);
  }

 private:
  void SetRange(Core::Weapons::AttackRangeVisualizer* v) {
    Core::Weapons::Weapon* weapon = weaponProvider ? weaponProvider->GetWeapon() : nullptr;
    Core::Stats::Stat* range = nullptr;
    if (weapon && weapon->Data() && weapon->Data()->stats &&
        weapon->Data()->stats->TryGetStat(Core::Stats::StatType::AttackRange, range) && range)
      v->SetRange(range->Value());
  }
  engine::Ref<Core::Weapons::AttackRangeVisualizer> rangeVisualizer;
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
  engine::Ref<engine::Transform> parent;
};

}  // namespace Core::Characters::Behaviors

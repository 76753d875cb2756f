#pragma once
// Keeps the owner's vision radius at the held weapon's AttackRange (its own stats): set on entry
// and whenever a weapon is added while the state is current. Nothing without a vision that can
// change its range or without the stat.
#include <string_view>

#include "combat/interactions/IVisionOwner.h"
#include "combat/interactions/IVisionRangeChanger.h"
#include "combat/weapons/IWeaponOwner.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class UpdateAttackRangeBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.UpdateAttackRangeBehavior";
  UpdateAttackRangeBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    Core::Weapons::IWeaponOwner* w = nullptr;
    if (machine->TryGetFromContext(w)) weaponProvider = w->WeaponProvider();
    Interactions::Detectable::IVisionOwner* v = nullptr;
    if (machine->TryGetFromContext(v)) visionProvider = v->VisionProvider();
  }
  void OnEnter() override {
    if (!weaponProvider) return;
    if (auto* weapon = weaponProvider->GetWeapon()) SetRange(weapon->Data());
    added = weaponProvider->OnWeaponAdded().Subscribe([this](Core::Weapons::Weapon& w) { SetRange(w.Data()); });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override { added.Reset(); }
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V&) {}

 private:
  void SetRange(Core::Weapons::WeaponData* data) {
    auto* changer = dynamic_cast<Interactions::Detectable::IVisionRangeChanger*>(visionProvider);
    Core::Stats::Stat* range = nullptr;
    if (changer && data && data->stats && data->stats->TryGetStat(Core::Stats::StatType::AttackRange, range) && range)
      changer->SetRange(range->Value());
  }
  Core::Weapons::IWeaponProvider* weaponProvider = nullptr;
  Interactions::Detectable::IVisionProvider* visionProvider = nullptr;
  engine::Subscription added;
};

}  // namespace Core::Characters::Behaviors

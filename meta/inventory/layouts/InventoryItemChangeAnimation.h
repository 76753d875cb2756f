#pragma once
// Plays a set of animations when an item of its equipment type is put on, and another when one
// is taken off (each animation component of the animation kit started with no end callback, in
// list order, without waiting). A slot swap (one equip event, no unequip) plays only the equip
// set. Listens from its first frame to its destruction.
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItemType.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

class InventoryItemChangeAnimation : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryItemChangeAnimation";
  using Animations = std::vector<engine::Ref<engine::Behaviour>>;

  Core::InventorySystem::Inventory::InventoryItemType itemType = Core::InventorySystem::Inventory::InventoryItemType::None;
  Animations onEquipAnimations;
  Animations onUnequipAnimations;

  bool ValidateItemType(const std::string& uniqueID) const;
  /// Plays each entry that is an animation (the others are skipped).
  static void PlayAnimation(const Animations& animations);

  void Start() override;
  void OnDestroy() override { subs.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("itemType", itemType);
    v("onEquipAnimations", onEquipAnimations);
    v("onUnequipAnimations", onUnequipAnimations);
  }

 private:
  engine::SubscriptionSet subs{};
};

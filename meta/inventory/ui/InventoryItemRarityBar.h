#pragma once
// One row of the item panel's rarity ladder: the bonus of its rung (the stat's name and the
// modifier's text; both empty when the tables have no bonus for it) and the lock or unlock parts.
#include <string_view>

#include "combat/stats/StatModifier.h"
#include "core/generation/InventoryRarity.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemRarityBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemRarityBar";

  InventoryRarity rarity = InventoryRarity::None;
  engine::Ref<engine::Text> attributeInfo;
  engine::Ref<engine::Text> attributeValue;
  InventoryParts enableOnLock;
  InventoryParts enableOnUnlock;

  InventoryRarity Rarity() const { return rarity; }
  bool IsUnlocked() const { return unlocked; }

  /// Null clears both texts.
  void SetStats(const Core::Stats::Modifiers::StatModifier* statModifier);
  void SetUnlock(bool isUnlocked);

  template <class V>
  void Fields(V& v) {
    v("rarity", rarity);
    v("attributeInfo", attributeInfo);
    v("attributeValue", attributeValue);
    v("enableOnLock", enableOnLock);
    v("enableOnUnlock", enableOnUnlock);
  }

 private:
  bool unlocked{};
};

}  // namespace Core::InventorySystem::Inventory::UI

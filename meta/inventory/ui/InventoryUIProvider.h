#pragma once
// The inventory's request hub: the inventory screens raise these (only when they have listeners)
// to ask for an item, by its uniqueID, to be selected, equipped, unequipped, upgraded or
// recycled, without knowing the service; the listeners act. The inventory service listens to
// ItemSelectRequest from its creation on. The provider's screens (the inventory tab, the item
// panel, the merge screen and the pop-ups) are built with those screens.
#include <string>

#include "platform/engine/Event.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryUIProvider {
 public:
  static inline engine::Event<> MergeRequest;
  static inline engine::Event<const std::string&> ItemRecycleRequest;
  static inline engine::Event<const std::string&> ItemSelectRequest;
  static inline engine::Event<const std::string&> ItemEquipRequest;
  static inline engine::Event<const std::string&> ItemUnequipRequest;
  static inline engine::Event<const std::string&> ItemUpgradeRequest;
  static inline engine::Event<const std::string&> ItemMaxUpgradeRequest;
};

}  // namespace Core::InventorySystem::Inventory::UI

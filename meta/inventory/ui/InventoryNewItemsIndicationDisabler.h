#pragma once
// Clears the new mark of every stored item when its object is deactivated (the inventory saved
// once, no event), also when no item is new.
#include <string_view>

#include "platform/engine/Component.h"

namespace Core::Inventory {

class InventoryNewItemsIndicationDisabler : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Inventory.InventoryNewItemsIndicationDisabler";

  static void DisableNewItemsIndication();

  void OnDisable() override { DisableNewItemsIndication(); }

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Inventory

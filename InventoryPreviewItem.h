#pragma once
// Marks an object of the inventory preview (the character model and what it holds). It carries
// no data and does nothing.
#include <string_view>

#include "platform/engine/Component.h"

namespace Core::InventorySystem::Inventory {

class InventoryPreviewItem : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryPreviewItem";

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::InventorySystem::Inventory

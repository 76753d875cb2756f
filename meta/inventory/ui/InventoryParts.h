#pragma once
// A list of scene objects that the inventory screens switch together (the marks of a card, the
// parts of a slot, a panel or a hint). Destroyed or missing entries are skipped.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Inventory::UI {

using InventoryParts = std::vector<engine::Ref<engine::GameObject>>;

inline void SetPartsActive(const InventoryParts& parts, bool active) {
  for (const auto& part : parts)
    if (engine::GameObject* go = part.Get()) go->SetActive(active);
}

}  // namespace Core::InventorySystem::Inventory::UI

/*
 * Turns the indicator on or off by scanning all stored items afresh at each trigger, keeping no
 * count of its own.
 */
#include "meta/inventory/ui/InventoryTabIndication.h"

#include <algorithm>

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryTabIndication::OnEnable() {
  subs += InventoryService::OnItemAdded.Subscribe([this](const std::string&) { UpdateIndication(); });
  subs += InventoryUIProvider::ItemSelectRequest.Subscribe([this](const std::string&) { UpdateIndication(); });
  // Events raised while disabled were missed, so the mark is brought up to date at once.
  UpdateIndication();
}

void InventoryTabIndication::OnDisable() { subs.Reset(); }

void InventoryTabIndication::UpdateIndication() {
  const auto& items = InventoryService::GetAllItems();
  // With no items any_of gives false and the mark goes off.
  const bool anyNew = std::any_of(items.begin(), items.end(), [](const InventoryItem& i) { return i.isNew; });
  if (engine::GameObject* go = indicator.Get()) go->SetActive(anyNew);
}

}  // namespace Core::InventorySystem::Inventory::UI

/*
 * Ties one item's upgrade state to two buttons and turns their clicks into requests raised through
 * InventoryUIProvider. Initialize stores the id and callback that the handlers subscribed in
 * OnEnable read later, so those handlers work on whichever item was set last. The level-up itself
 * is not done here: OnItemUpgraded reports it and the stored callback passes it on.
 */
#include "meta/inventory/ui/InventoryItemUpgradesLayout.h"

#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/haptics/Haptics.h"

namespace Core::InventorySystem::Inventory::UI {

// An unknown id gives false, so both buttons go off. The null test must stay first because the
// later tests read through the pointer.
bool InventoryItemUpgradesLayout::IsUpgradeAvailable(const std::string& uniqueID) {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  return item != nullptr && item->level < InventoryService::GetItemMaxLevel(item->rarity) &&
         InventoryService::CanUpgradeItem(*item);
}

void InventoryItemUpgradesLayout::Initialize(const std::string& id, std::function<void(const std::string&)> callback) {
  uniqueID = id;
  onUpgradeCallback = std::move(callback);
  SetupButtons(id);
}

// Both buttons share one answer, so the max button is on as soon as a single upgrade is possible.
void InventoryItemUpgradesLayout::SetupButtons(const std::string& id) {
  const bool available = IsUpgradeAvailable(id);
  if (engine::Button* b = upgradeButton.Get()) b->interactable = available;
  if (engine::Button* b = maxUpgradeButton.Get()) b->interactable = available;
  SetPartsActive(upgradeButtonParts, available);
  SetPartsActive(maxUpgradeButtonParts, available);
}

void InventoryItemUpgradesLayout::OnEnable() {
  engine::SubscriptionSet& s = subs;
  if (engine::Button* b = upgradeButton.Get())
    s += b->onClick.Subscribe([this] {
      // The copy keeps the id fixed if a listener reaches Initialize and replaces uniqueID.
      const std::string id = uniqueID;
      if (InventoryUIProvider::ItemUpgradeRequest.HasSubscribers()) InventoryUIProvider::ItemUpgradeRequest(id);
      haptics::Haptics::MediumTap();
    });
  if (engine::Button* b = maxUpgradeButton.Get())
    s += b->onClick.Subscribe([this] {
      const std::string id = uniqueID;
      if (InventoryUIProvider::ItemMaxUpgradeRequest.HasSubscribers()) InventoryUIProvider::ItemMaxUpgradeRequest(id);
      haptics::Haptics::MediumTap();
    });
  s += InventoryService::OnItemUpgraded.Subscribe([this](const std::string& id, int) {
    const std::string upgraded = id;
    if (onUpgradeCallback) onUpgradeCallback(upgraded);
  });
  // Checked only on enable; a service registered later is not followed until the next enable.
  if (::Infrastructure::Services::Service::Has<ResourcesData>())
    s += ::Infrastructure::Services::Service::Get<ResourcesData>().OnValueChanged.Subscribe(
        [this](ConsumableType, float, const std::string&) { SetupButtons(uniqueID); });
}

void InventoryItemUpgradesLayout::OnDisable() { subs.Reset(); }

}  // namespace Core::InventorySystem::Inventory::UI

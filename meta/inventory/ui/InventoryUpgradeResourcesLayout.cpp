/*
 * Redraw looks the item up by id and puts the panel in one of two exclusive states: the
 * maximum-level text, or a cost list built from scratch. Every redraw below the maximum destroys
 * the old lines first, so none are reused.
 */
#include "meta/inventory/ui/InventoryUpgradeResourcesLayout.h"

#include <cmath>

#include "core/extensions/ObjectExtensions.h"
#include "core/extensions/UIExtensions.h"
#include "core/services/Service.h"
#include "meta/currencies/AllResourcesData.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryTextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

namespace Core::InventorySystem::Inventory::UI {

bool InventoryUpgradeResourcesLayout::IsMaxLevelReached(const InventoryItem& item) {
  return item.level >= InventoryService::GetItemMaxLevel(item.rarity);
}

void InventoryUpgradeResourcesLayout::Clear() {
  if (engine::LayoutGroup* g = layoutGroup.Get()) Extensions::DestroyChildren(g->transform());
}

void InventoryUpgradeResourcesLayout::Redraw(const std::string& uniqueID) {
  const InventoryItem* stored = InventoryService::GetItem(uniqueID);
  if (stored == nullptr) return;
  // The redraw works on its own copy, so it does not depend on the service's stored item staying
  // in place.
  const InventoryItem item = *stored;
  auto setActive = [](auto* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
  };
  if (IsMaxLevelReached(item)) {
    setActive(content.Get(), false);
    setActive(maxLevelInfoText.Get(), true);
    // The old cost lines stay under the hidden content; the next redraw below the maximum clears
    // them.
    return;
  }
  setActive(maxLevelInfoText.Get(), false);
  setActive(content.Get(), true);
  Clear();
  engine::LayoutGroup* group = layoutGroup.Get();
  if (group == nullptr || viewPrefab == nullptr) return;
  const bool haveBalance = ::Infrastructure::Services::Service::Has<ResourcesData>();
  for (const Consumable& cost : InventoryService::GetItemUpgradeCost(item)) {
    ResourceView* view = engine::Instantiate(viewPrefab, group->transform());
    // Without a ResourcesData service the balance counts as 0.
    const float held = haveBalance ? ::Infrastructure::Services::Service::Get<ResourcesData>().GetValue(cost.type) : 0.0f;
    const int balance = engine::Mathf::CeilToInt(held);
    const int price = engine::Mathf::CeilToInt(cost.value);
    // The rounded numbers are compared, so the format agrees with what is shown: 49.2 held against
    // a cost of 50 reads 50 / 50 in the normal format.
    const std::string& format = balance < price ? noResourceInfoTextFormat : resourceInfoTextFormat;
    view->SetText(InventoryTextFormat(format, {std::to_string(balance), std::to_string(price)}));
    if (const ResourceData* data = AllResourcesData::GetData(cost.type)) view->SetIcon(data->icon);
  }
  Extensions::Rebuild(group);
}

}  // namespace Core::InventorySystem::Inventory::UI

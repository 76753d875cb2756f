#pragma once
// The row of type tabs. SelectTab gives the chosen tab the Selected look and moves it to the last
// sibling index of the row (drawn over the others); every other tab, walked in list order, takes
// the next sibling index from 0 and the Unselected look with RightSelection when it lies right of
// the chosen tab (world x read before any move), else LeftSelection. Then OnTabSwitched(type).
// Selecting the selected tab again runs it all again. A type without a tab logs an error and
// changes nothing.
#include <map>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryTypeTab.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryTypeTabsSwitcher : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryTypeTabsSwitcher";

  engine::Event<InventoryItemType> OnTabSwitched;
  std::vector<engine::Ref<InventoryTypeTab>> tabs;
  engine::Ref<engine::LayoutGroup> tabsLayout;

  InventoryItemType SelectedTabType() const { return selectedTabType; }

  void Initialize(InventoryItemType defaultTabType);
  void SelectTab(InventoryItemType type);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("tabs", tabs);
    v("tabsLayout", tabsLayout);
  }

 private:
  std::map<InventoryItemType, engine::Ref<InventoryTypeTab>> tabsByTypeMap{};
  InventoryItemType selectedTabType{};
  engine::SubscriptionSet selections{};
};

}  // namespace Core::InventorySystem::Inventory::UI

#pragma once
// The inventory tab of the main menu: the equipment slots, the type tabs with the grid of owned,
// unequipped items of the selected type, the merge button and the auto helpers. Made by
// InventoryUIProvider::ShowInventory and destroyed by HideInventory (also through HideTab, when
// the tab bar switches to another tab).
//
// While enabled it follows the merge button, the tabs, the slots, the grid, and the inventory
// service's equip, unequip, recycle, upgrade, merge and update events (each redraws the slots and
// the grid for the selected tab; a tab switch redraws only the grid). A card or an occupied slot
// selected raises ItemSelectRequest; an empty slot raises nothing. The merge button raises
// MergeRequest.
#include <functional>
#include <string_view>

#include "core/ui/MenuTab.h"
#include "core/ui/UIElements.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryItemsLayout.h"
#include "meta/inventory/ui/InventoryItemsSlotsLayout.h"
#include "meta/inventory/ui/InventoryTypeTabsSwitcher.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryScreen : public Core::MainMenu::MenuTab, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryScreen";

  InventoryItemType defaultTabType = InventoryItemType::Equipment;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> mergeButton;
  engine::Ref<InventoryTypeTabsSwitcher> tabsSwitcher;
  engine::Ref<InventoryItemsSlotsLayout> itemsSlotsLayout;
  engine::Ref<InventoryItemsLayout> itemsLayout;
  Core::UI::Foundation::UIConfig config;

  InventoryItemsLayout* ItemsLayout() const { return itemsLayout.Get(); }
  InventoryItemsSlotsLayout* ItemsSlotsLayout() const { return itemsSlotsLayout.Get(); }

  /// Becomes the menu's current tab, selects the default tab, shows the content with animation
  /// (`callback` at its end) and redraws.
  void Show(const std::function<void()>& callback);
  /// Deactivates the content at once, then `callback`.
  void Hide(const std::function<void()>& callback);
  void Redraw(InventoryItemType filterType);

  void ShowTab() override {}
  void HideTab() override;
  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("defaultTabType", defaultTabType);
    v("content", content);
    v("mergeButton", mergeButton);
    v("tabsSwitcher", tabsSwitcher);
    v("itemsSlotsLayout", itemsSlotsLayout);
    v("itemsLayout", itemsLayout);
    v("config", config);
  }

 private:
  void RedrawSelected();
  void SelectItem(const std::string& uniqueID);

  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Inventory::UI

#pragma once
// The hand-merge screen: type tabs, the candidate grid, the merge slots with the result preview,
// the hint, the info block, the merge button and the button back to the inventory. Made by the
// provider's merge request in place of the inventory screen, and destroyed when the player goes
// back. Show selects the default tab and clears everything; each change of the selection
// (InventoryMergeHelper) redraws, in order, the merge button (on with three selected), the merge
// slots, the hint, the info block and the grid; the merge button merges and plays the effect;
// every merge of the service and every tab switch clears the selection.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "meta/craft/InventoryMergeHelper.h"
#include "meta/craft/InventoryMergeHintLayout.h"
#include "meta/craft/InventoryMergeInfoLayout.h"
#include "meta/craft/InventoryMergeItemsLayout.h"
#include "meta/craft/InventoryMergeLayout.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryTypeTabsSwitcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeScreen";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;

  InventoryItemType defaultTabType = InventoryItemType::Equipment;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> inventoryButton;
  engine::Ref<engine::Button> mergeButton;
  engine::Ref<Core::InventorySystem::Inventory::UI::InventoryTypeTabsSwitcher> tabsSwitcher;
  engine::Ref<InventoryMergeLayout> mergeLayout;
  engine::Ref<::InventoryMergeItemsLayout> itemsLayout;
  engine::Ref<InventoryMergeHintLayout> hintLayout;
  engine::Ref<InventoryMergeInfoLayout> infoLayout;
  engine::Ref<InventoryMergeHelper> mergeHelper;
  engine::Ref<engine::ParticleSystem> mergeVfx;
  Core::UI::Foundation::UIConfig config;

  void Show();
  void Hide(const std::function<void()>& callback);
  void Clear();
  void UpdateMergeButton(const std::vector<InventoryItem>& mergedItems);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("defaultTabType", defaultTabType);
    v("content", content);
    v("inventoryButton", inventoryButton);
    v("mergeButton", mergeButton);
    v("tabsSwitcher", tabsSwitcher);
    v("mergeLayout", mergeLayout);
    v("itemsLayout", itemsLayout);
    v("hintLayout", hintLayout);
    v("infoLayout", infoLayout);
    v("mergeHelper", mergeHelper);
    v("mergeVfx", mergeVfx);
    v("config", config);
  }

 private:
  InventoryItemType SelectedTab() const;
  void ItemsLayout_OnItemSelected(const std::string& uniqueID);
  void MergeHelper_OnItemsUpdated(const InventoryItem* resultItem, const std::vector<InventoryItem>& mergedItems);
  void OnMergeButtonClicked();

  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Craft

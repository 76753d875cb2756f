#pragma once
// The item panel, opened over the inventory for one stored item: its card, title, level bar,
// level stat, rarity ladder, upgrade cost and the equip, unequip, recycle and upgrade buttons.
// It changes nothing itself: the buttons raise the provider's requests. It redraws after any
// upgrade (for the item the event names) and closes (InventoryUIProvider::HideItemPanel) after
// any equip or unequip. Every button plays a medium haptic tap after its action.
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/UIElements.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemData.h"
#include "meta/inventory/ui/InventoryItemRarityLayout.h"
#include "meta/inventory/ui/InventoryItemUpgradeBar.h"
#include "meta/inventory/ui/InventoryItemUpgradesLayout.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryUpgradeResourcesLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemPanel : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemPanel";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> itemViewParent;
  engine::Ref<engine::Text> itemTitleText;
  engine::Ref<engine::Text> statNameText;
  engine::Ref<engine::Text> statValueText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> unequipButton;
  engine::Ref<engine::Button> recycleButton;
  engine::Ref<engine::Button> upgradeButton;
  InventoryItemView* itemViewPrefab = nullptr;
  engine::Ref<::InventoryItemRarityLayout> rarityLayout;
  engine::Ref<InventoryUpgradeResourcesLayout> resourcesLayout;
  engine::Ref<InventoryItemUpgradesLayout> upgradesLayout;
  engine::Ref<::InventoryItemUpgradeBar> upgradeBar;
  Core::UI::Foundation::UIConfig config;

  const std::string& UniqueID() const { return uniqueID; }
  engine::Button* EquipButton() const { return equipButton.Get(); }
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }

  void Show(const std::string& id);
  void Hide(std::function<void()> callback);
  void Redraw(const std::string& id);
  void SetLevel(int level, int maxLevel);
  void SetUpgradesLayout(const std::string& id);
  void SetRarityLayout(const std::string& id);
  void SetTitle(const std::string& title);
  void SetEquipped(bool isEquipped);
  void SetResources(const std::string& id);
  void SetStatText(const InventoryItem& item, const InventoryItemData& itemData);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("itemViewParent", itemViewParent);
    v("itemTitleText", itemTitleText);
    v("statNameText", statNameText);
    v("statValueText", statValueText);
    v("closeButton", closeButton);
    v("equipButton", equipButton);
    v("unequipButton", unequipButton);
    v("recycleButton", recycleButton);
    v("upgradeButton", upgradeButton);
    v("itemViewPrefab", itemViewPrefab);
    v("rarityLayout", rarityLayout);
    v("resourcesLayout", resourcesLayout);
    v("upgradesLayout", upgradesLayout);
    v("upgradeBar", upgradeBar);
    v("config", config);
  }

 private:
  std::string uniqueID{};
  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Inventory::UI

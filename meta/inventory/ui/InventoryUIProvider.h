#pragma once
// The inventory's screens and request hub. The provider asset creates, shows, registers (in the
// UI layer `generalOrder`), hides and destroys every inventory screen: the inventory tab, the
// item panel, the recycle panel, the merge screen, the merge-complete pop-ups and the unlock
// pop-up. Every static operation forwards to the provider that ran its manual awake last; with
// none it does nothing.
//
// Single-instance screens (inventory, item panel, recycle panel, merge, unlock): a show while the
// screen exists does nothing. The inventory and merge screens hide at once (content off,
// unregistered, destroyed, static cleared); the panels and the unlock pop-up hide with animation
// and are unregistered and destroyed at its end, their static staying set meanwhile (a second
// hide replays the hide; the animation kit calls back the latest only, so the screen goes once).
// Merge-complete pop-ups are never kept: each show makes a new one.
//
// Events: OnInventoryShow after the tab is shown, OnInventoryHide after it is gone,
// OnItemPanelShow / OnItemPanelHide likewise for the item panel (the hide after its animation),
// OnInventoryUnlocked after the unlock pop-up is gone, OnMergeCompleted after a merge-complete
// pop-up is gone.
//
// Requests: plain multicasts any code may raise (only when they have listeners) to ask for an
// item, by uniqueID, to be selected, equipped, unequipped, upgraded or recycled. The manual awake
// adds the provider's handlers (merge: hide the inventory, show the merge screen; select: show the
// item panel; equip, unequip, recycle, upgrade, max upgrade: the inventory service). A second
// awake replaces the handlers rather than adding them twice. The inventory service listens to
// ItemSelectRequest from its creation on.
#include <string>
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

#include "meta/craft/InventoryMergeCompleteScreen.h"
#include "meta/craft/InventoryMergeScreen.h"
#include "meta/inventory/ui/InventoryItemPanel.h"
#include "meta/inventory/ui/InventoryItemRecyclePanel.h"
#include "meta/inventory/ui/InventoryScreen.h"
#include "meta/inventory/ui/InventoryUnlockScreen.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryUIProvider";
  using InventoryMergeScreen = Core::InventorySystem::Craft::InventoryMergeScreen;

  int generalOrder = 2;
  InventoryScreen* inventoryScreenPrefab = nullptr;
  InventoryItemPanel* itemPanelPrefab = nullptr;
  InventoryItemRecyclePanel* itemRecyclePanelPrefab = nullptr;
  InventoryUnlockScreen* inventoryUnlockScreenPrefab = nullptr;
  InventoryMergeScreen* mergeScreenPrefab = nullptr;
  ::InventoryMergeCompleteScreen* mergeCompleteScreenPrefab = nullptr;

  static inline engine::Event<> OnInventoryShow;
  static inline engine::Event<> OnInventoryHide;
  static inline engine::Event<> OnItemPanelShow;
  static inline engine::Event<> OnItemPanelHide;
  static inline engine::Event<> OnInventoryUnlocked;
  static inline engine::Event<> OnMergeCompleted;

  static inline engine::Event<> MergeRequest;
  static inline engine::Event<const std::string&> ItemRecycleRequest;
  static inline engine::Event<const std::string&> ItemSelectRequest;
  static inline engine::Event<const std::string&> ItemEquipRequest;
  static inline engine::Event<const std::string&> ItemUnequipRequest;
  static inline engine::Event<const std::string&> ItemUpgradeRequest;
  static inline engine::Event<const std::string&> ItemMaxUpgradeRequest;

  // The live screens; none while a screen does not exist.
  static inline engine::Ref<InventoryScreen> inventoryScreen;
  static inline engine::Ref<InventoryItemPanel> itemPanel;
  static inline engine::Ref<InventoryItemRecyclePanel> itemRecyclePanel;
  static inline engine::Ref<InventoryUnlockScreen> inventoryUnlockScreen;
  static inline engine::Ref<InventoryMergeScreen> mergeScreen;

  static InventoryUIProvider* Instance() { return instance.Get(); }

  static void ShowInventory();
  static void HideInventory();
  static void ShowItemPanel(const std::string& uniqueID);
  static void HideItemPanel();
  static void ShowItemRecyclePanel(const std::string& uniqueID);
  static void HideItemRecyclePanel();
  static void ShowMergePanel();
  static void HideMergePanel();
  static void ShowInventoryUnlock();
  static void HideInventoryUnlock();
  static void ShowMergeComplete(const std::string& uniqueID);
  static void HideMergeComplete(::InventoryMergeCompleteScreen* mergeCompleteScreen);

  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("inventoryScreenPrefab", inventoryScreenPrefab);
    v("itemPanelPrefab", itemPanelPrefab);
    v("itemRecyclePanelPrefab", itemRecyclePanelPrefab);
    v("inventoryUnlockScreenPrefab", inventoryUnlockScreenPrefab);
    v("mergeScreenPrefab", mergeScreenPrefab);
    v("mergeCompleteScreenPrefab", mergeCompleteScreenPrefab);
  }

 private:
  void InternalShowInventory();
  void InternalShowItemPanel(const std::string& uniqueID);
  void InternalShowItemRecyclePanel(const std::string& uniqueID);
  void InternalShowMergePanel();
  void InternalShowInventoryUnlock();
  void InternalShowMergeComplete(const std::string& uniqueID);

  engine::SubscriptionSet requests{};
  static inline engine::Ref<InventoryUIProvider> instance;
};

}  // namespace Core::InventorySystem::Inventory::UI

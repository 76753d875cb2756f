/*
 * Creates and destroys the inventory's screens and answers the requests raised by their widgets.
 * Requests reach the handlers added in ManualAwake, which either switch screens or call
 * InventoryService. A show goes through the current instance, since the templates belong to the
 * asset, while a hide works on the static references or the pointer it is given. For the
 * single-instance screens a show sets the static, calls Show, registers the screen and then raises
 * its event if it has one.
 */
#include "meta/inventory/ui/InventoryUIProvider.h"

#include "core/ui/UIContainer.h"
#include "meta/inventory/InventoryService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::InventorySystem::Inventory::UI {

using ::Infrastructure::UI::UIContainer;
using Core::InventorySystem::Craft::InventoryMergeScreen;

namespace {

// True tells the caller to stop. The single-instance shows test for a live screen first, so with
// one open nothing is logged.
bool Missing(const void* prefab, const std::string& provider, const char* what) {
  if (prefab != nullptr) return false;
  engine::Debug::LogError("InventoryUIProvider " + provider + ": no " + what + " template is set.");
  return true;
}

/// Hides a screen that goes with animation: at the end it is unregistered and destroyed, its
/// static cleared (when it still names it), then `after` runs.
template <class T>
void HideAnimated(engine::Ref<T>& live, const std::function<void()>& after) {
  T* screen = live.Get();
  if (screen == nullptr) return;
  // The callback may run later, so it keeps its own reference: if the screen is destroyed in
  // between, the cleanup is skipped but `after` still runs. `live` is captured by reference and so
  // must outlive the animation, as the static members do.
  engine::Ref<T> hiding = screen;
  screen->Hide([&live, hiding, after] {
    if (T* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
    // Cleared before `after`, so a listener can show the same screen again; a reference that by
    // then names another screen is left alone.
    if (live == hiding || !live) live.Reset();
    if (after) after();
  });
}

}  // namespace

void InventoryUIProvider::ManualAwake() {
  instance = this;
  engine::SubscriptionSet& r = requests;
  r.Reset();
  // The inventory is gone, and OnInventoryHide raised, before the merge screen is made.
  r += MergeRequest.Subscribe([] {
    HideInventory();
    ShowMergePanel();
  });
  r += ItemSelectRequest.Subscribe([](const std::string& id) { ShowItemPanel(id); });
  r += ItemEquipRequest.Subscribe([](const std::string& id) { InventoryService::EquipItem(id, true); });
  r += ItemUnequipRequest.Subscribe([](const std::string& id) { InventoryService::UnequipItem(id, true); });
  r += ItemRecycleRequest.Subscribe([](const std::string& id) { InventoryService::RecycleItem(id); });
  r += ItemUpgradeRequest.Subscribe([](const std::string& id) { InventoryService::UpgradeItem(id); });
  r += ItemMaxUpgradeRequest.Subscribe([](const std::string& id) { InventoryService::MaxUpgradeItem(id); });
}

// ---- Show ----

void InventoryUIProvider::ShowInventory() {
  if (InventoryUIProvider* p = Instance()) p->InternalShowInventory();
}
void InventoryUIProvider::ShowItemPanel(const std::string& uniqueID) {
  if (InventoryUIProvider* p = Instance()) p->InternalShowItemPanel(uniqueID);
}
void InventoryUIProvider::ShowItemRecyclePanel(const std::string& uniqueID) {
  if (InventoryUIProvider* p = Instance()) p->InternalShowItemRecyclePanel(uniqueID);
}
void InventoryUIProvider::ShowMergePanel() {
  if (InventoryUIProvider* p = Instance()) p->InternalShowMergePanel();
}
void InventoryUIProvider::ShowInventoryUnlock() {
  if (InventoryUIProvider* p = Instance()) p->InternalShowInventoryUnlock();
}
void InventoryUIProvider::ShowMergeComplete(const std::string& uniqueID) {
  if (InventoryUIProvider* p = Instance()) p->InternalShowMergeComplete(uniqueID);
}

void InventoryUIProvider::InternalShowInventory() {
  if (inventoryScreen || Missing(inventoryScreenPrefab, name, "inventory screen")) return;
  inventoryScreen = engine::Instantiate(inventoryScreenPrefab);
  inventoryScreen->Show({});
  UIContainer::RegisterUI(generalOrder, inventoryScreen.Get());
  OnInventoryShow();
}

void InventoryUIProvider::InternalShowItemPanel(const std::string& uniqueID) {
  if (itemPanel || Missing(itemPanelPrefab, name, "item panel")) return;
  // Checked before Instantiate, so an unknown id leaves no empty panel behind.
  if (InventoryService::GetItem(uniqueID) == nullptr) {
    engine::Debug::LogError("InventoryUIProvider: no stored item '" + uniqueID + "' to show in the item panel.");
    return;
  }
  itemPanel = engine::Instantiate(itemPanelPrefab);
  itemPanel->Show(uniqueID);
  UIContainer::RegisterUI(generalOrder, itemPanel.Get());
  OnItemPanelShow();
}

void InventoryUIProvider::InternalShowItemRecyclePanel(const std::string& uniqueID) {
  if (itemRecyclePanel || Missing(itemRecyclePanelPrefab, name, "recycle panel")) return;
  if (InventoryService::GetItem(uniqueID) == nullptr) return;
  itemRecyclePanel = engine::Instantiate(itemRecyclePanelPrefab);
  itemRecyclePanel->Show(uniqueID);
  UIContainer::RegisterUI(generalOrder, itemRecyclePanel.Get());
}

void InventoryUIProvider::InternalShowMergePanel() {
  if (mergeScreen || Missing(mergeScreenPrefab, name, "merge screen")) return;
  mergeScreen = engine::Instantiate(mergeScreenPrefab);
  mergeScreen->Show();
  UIContainer::RegisterUI(generalOrder, mergeScreen.Get());
}

void InventoryUIProvider::InternalShowInventoryUnlock() {
  if (inventoryUnlockScreen || Missing(inventoryUnlockScreenPrefab, name, "inventory unlock pop-up")) return;
  inventoryUnlockScreen = engine::Instantiate(inventoryUnlockScreenPrefab);
  inventoryUnlockScreen->Show();
  UIContainer::RegisterUI(generalOrder, inventoryUnlockScreen.Get());
}

void InventoryUIProvider::InternalShowMergeComplete(const std::string& uniqueID) {
  // No live check: several pop-ups can be up at once, and each is later named by pointer in
  // HideMergeComplete.
  if (Missing(mergeCompleteScreenPrefab, name, "merge-complete pop-up")) return;
  ::InventoryMergeCompleteScreen* popup = engine::Instantiate(mergeCompleteScreenPrefab);
  popup->Show(uniqueID);
  UIContainer::RegisterUI(generalOrder, popup);
}

// ---- Hide ----

void InventoryUIProvider::HideInventory() {
  InventoryScreen* screen = inventoryScreen.Get();
  if (screen == nullptr) return;
  screen->Hide({});
  UIContainer::UnregisterUI(screen);
  engine::Destroy(screen->gameObject());
  // Reset comes before the event, so a listener that calls ShowInventory is not stopped by the old
  // reference.
  inventoryScreen.Reset();
  OnInventoryHide();
}

// Raises no event and does not bring the inventory back; a caller that wants the tab again must
// call ShowInventory.
void InventoryUIProvider::HideMergePanel() {
  InventoryMergeScreen* screen = mergeScreen.Get();
  if (screen == nullptr) return;
  screen->Hide({});
  UIContainer::UnregisterUI(screen);
  engine::Destroy(screen->gameObject());
  mergeScreen.Reset();
}

// Until the animation ends itemPanel stays set, so a ShowItemPanel call in that time is ignored.
void InventoryUIProvider::HideItemPanel() {
  HideAnimated(itemPanel, [] { OnItemPanelHide(); });
}

void InventoryUIProvider::HideItemRecyclePanel() { HideAnimated(itemRecyclePanel, {}); }

// With no pop-up open HideAnimated returns at once and OnInventoryUnlocked is not raised.
void InventoryUIProvider::HideInventoryUnlock() {
  HideAnimated(inventoryUnlockScreen, [] { OnInventoryUnlocked(); });
}

void InventoryUIProvider::HideMergeComplete(::InventoryMergeCompleteScreen* mergeCompleteScreen) {
  if (mergeCompleteScreen == nullptr || mergeCompleteScreen->IsDestroyed()) return;
  engine::Ref<::InventoryMergeCompleteScreen> hiding = mergeCompleteScreen;
  mergeCompleteScreen->Hide([hiding] {
    if (::InventoryMergeCompleteScreen* s = hiding.Get()) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(s->gameObject());
    }
    // Outside the test, so the callback raises it even if the pop-up was destroyed during its
    // animation.
    OnMergeCompleted();
  });
}

}  // namespace Core::InventorySystem::Inventory::UI

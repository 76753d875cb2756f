/*
 * Joins the inventory's widgets to the service and the request hub while the screen is enabled.
 * Clicks leave as requests raised on InventoryUIProvider, and service events come back as redraws,
 * so the screen stores no item data of its own. The subscription set is filled in OnEnable and
 * emptied in OnDisable, and Show initialises the tabs before it draws the slots and the grid.
 */
#include "meta/inventory/ui/InventoryScreen.h"

#include "core/ui/IMenuUIProvider.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Inventory::UI {

engine::RectTransform* InventoryScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

// The provider calls Hide and then destroys the live inventory screen, so nothing that uses this
// object may follow the call.
void InventoryScreen::HideTab() { InventoryUIProvider::HideInventory(); }

void InventoryScreen::OnEnable() {
  engine::SubscriptionSet& s = subs;
  if (engine::Button* b = mergeButton.Get())
    s += b->onClick.Subscribe([] {
      if (InventoryUIProvider::MergeRequest.HasSubscribers()) InventoryUIProvider::MergeRequest();
    });
  if (InventoryTypeTabsSwitcher* t = tabsSwitcher.Get())
    s += t->OnTabSwitched.Subscribe([this](InventoryItemType type) {
      if (InventoryItemsLayout* grid = itemsLayout.Get()) grid->Redraw(type);
    });
  if (InventoryItemsSlotsLayout* slots = itemsSlotsLayout.Get())
    s += slots->OnItemSlotSelected.Subscribe([this](const std::string& id) { SelectItem(id); });
  if (InventoryItemsLayout* grid = itemsLayout.Get())
    s += grid->OnItemSelected.Subscribe([this](const std::string& id) { SelectItem(id); });
  // The ids are ignored: each of these events redraws all the slots and the whole grid, not one
  // card.
  auto redraw = [this](const std::string&) { RedrawSelected(); };
  s += InventoryService::OnItemEquipped.Subscribe(redraw);
  s += InventoryService::OnItemUnequipped.Subscribe(redraw);
  s += InventoryService::OnItemRecycled.Subscribe(redraw);
  s += InventoryService::OnItemUpgraded.Subscribe([this](const std::string&, int) { RedrawSelected(); });
  s += InventoryService::OnItemMerged.Subscribe(redraw);
  s += InventoryService::OnItemUpdated.Subscribe(redraw);
}

void InventoryScreen::OnDisable() { subs.Reset(); }

void InventoryScreen::Show(const std::function<void()>& callback) {
  Core::MainMenu::IMenuUIProvider::SetCurrentTab(this);
  // Selecting the default tab here raises OnTabSwitched, which reaches the grid alone; the slots
  // are filled by the Redraw at the end.
  if (InventoryTypeTabsSwitcher* t = tabsSwitcher.Get()) t->Initialize(defaultTabType);
  Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get(), callback);
  Redraw(defaultTabType);
}

void InventoryScreen::Hide(const std::function<void()>& callback) {
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
  if (callback) callback();
}

void InventoryScreen::Redraw(InventoryItemType filterType) {
  if (InventoryItemsSlotsLayout* slots = itemsSlotsLayout.Get()) slots->Redraw();
  if (InventoryItemsLayout* grid = itemsLayout.Get()) grid->Redraw(filterType);
}

void InventoryScreen::RedrawSelected() {
  const InventoryTypeTabsSwitcher* t = tabsSwitcher.Get();
  // Keeps the filter the player is on, so an upgrade made on another tab does not throw the grid
  // back to defaultTabType.
  Redraw(t ? t->SelectedTabType() : defaultTabType);
}

void InventoryScreen::SelectItem(const std::string& uniqueID) {
  // An empty slot has no item to open.
  if (uniqueID.empty()) return;
  if (InventoryUIProvider::ItemSelectRequest.HasSubscribers()) InventoryUIProvider::ItemSelectRequest(uniqueID);
}

}  // namespace Core::InventorySystem::Inventory::UI

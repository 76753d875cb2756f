/*
 * Connects the parts of the merge screen, which do not know each other. A click in the grid or on
 * a slot goes to the helper, whose update event comes back with the result and the selection and
 * redraws the views. Clear is the common reset, used by Show, by a tab switch and by a finished
 * merge. Each part is optional: an unset reference is skipped and the others go on working.
 */
#include "meta/craft/InventoryMergeScreen.h"

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Craft {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;

// Null when the object's transform is not a RectTransform.
engine::RectTransform* InventoryMergeScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

InventoryMergeScreen::InventoryItemType InventoryMergeScreen::SelectedTab() const {
  const auto* t = tabsSwitcher.Get();
  return t ? t->SelectedTabType() : defaultTabType;
}

void InventoryMergeScreen::OnEnable() {
  engine::SubscriptionSet& s = subs;
  if (engine::Button* b = inventoryButton.Get())
    s += b->onClick.Subscribe([] {
      // Destroys this screen (at the end of the frame) before the inventory is made.
      InventoryUIProvider::HideMergePanel();
      InventoryUIProvider::ShowInventory();
    });
  if (engine::Button* b = mergeButton.Get()) s += b->onClick.Subscribe([this] { OnMergeButtonClicked(); });
  // The new type is ignored here because Clear reads it back through SelectedTab, so the switcher
  // must already report the new tab when it raises this event.
  if (auto* t = tabsSwitcher.Get()) s += t->OnTabSwitched.Subscribe([this](InventoryItemType) { Clear(); });
  if (auto* grid = itemsLayout.Get())
    s += grid->OnItemSelected.Subscribe([this](const std::string& id) { ItemsLayout_OnItemSelected(id); });
  // Slots share the grid's handler, so the helper receives a plain id and cannot tell where the
  // click came from.
  if (auto* slots = mergeLayout.Get())
    s += slots->OnItemSelected.Subscribe([this](const std::string& id) { ItemsLayout_OnItemSelected(id); });
  if (auto* helper = mergeHelper.Get())
    s += helper->OnItemsUpdated.Subscribe([this](const InventoryItem* result, const std::vector<InventoryItem>& items) {
      MergeHelper_OnItemsUpdated(result, items);
    });
  s += InventoryService::OnItemMerged.Subscribe([this](const std::string&) { Clear(); });
}

void InventoryMergeScreen::OnDisable() { subs.Reset(); }

void InventoryMergeScreen::Show() {
  // The tab switch clears the screen once; the Clear below leaves it as the tab left it.
  if (auto* t = tabsSwitcher.Get()) t->Initialize(defaultTabType);
  Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
  Clear();
}

void InventoryMergeScreen::Hide(const std::function<void()>& callback) {
  // Takes effect at once, and the callback runs before Hide returns, even when there is no content
  // to turn off.
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
  if (callback) callback();
}

void InventoryMergeScreen::Clear() {
  // The helper's selection goes first, so that the next click starts from nothing. The views are
  // then reset directly, without relying on the helper to raise an update.
  if (auto* helper = mergeHelper.Get()) helper->Clear();
  if (auto* slots = mergeLayout.Get()) slots->Clear();
  if (auto* hint = hintLayout.Get()) hint->ShowStartItemHint();
  if (auto* info = infoLayout.Get()) info->Clear();
  if (auto* grid = itemsLayout.Get()) grid->Redraw(SelectedTab(), {});
  if (engine::Button* b = mergeButton.Get()) b->interactable = false;
}

void InventoryMergeScreen::UpdateMergeButton(const std::vector<InventoryItem>& mergedItems) {
  // Two selected items leave the button off, the third turns it on.
  if (engine::Button* b = mergeButton.Get()) b->interactable = mergedItems.size() > 2;
}

void InventoryMergeScreen::ItemsLayout_OnItemSelected(const std::string& uniqueID) {
  if (auto* helper = mergeHelper.Get()) helper->SelectItem(uniqueID);
}

void InventoryMergeScreen::MergeHelper_OnItemsUpdated(const InventoryItem* resultItem,
                                                      const std::vector<InventoryItem>& mergedItems) {
  // The grid comes last in this sequence; its redraw replaces all its cards, possibly including
  // the one whose click led here.
  UpdateMergeButton(mergedItems);
  if (auto* slots = mergeLayout.Get()) slots->Redraw(resultItem, mergedItems);
  if (auto* hint = hintLayout.Get()) hint->Redraw(mergedItems);
  if (auto* info = infoLayout.Get()) info->Redraw(resultItem, mergedItems);
  if (auto* grid = itemsLayout.Get()) grid->Redraw(SelectedTab(), mergedItems);
}

void InventoryMergeScreen::OnMergeButtonClicked() {
  // The effect follows the merge call and does not depend on its outcome.
  if (auto* helper = mergeHelper.Get()) helper->MergeItems();
  if (engine::ParticleSystem* vfx = mergeVfx.Get()) vfx->Play();
}

}  // namespace Core::InventorySystem::Craft

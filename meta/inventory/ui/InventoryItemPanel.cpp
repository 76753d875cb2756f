/*
 * Drives the opened item panel. Show stores the item's id, starts the appear animation and runs
 * Redraw, which looks the item up and hands its values to the Set methods. The equip, unequip and
 * recycle handlers read the stored id at click time, so the subscriptions made in OnEnable serve
 * whichever item is shown. Buttons, texts and layouts are tested before use, so one left
 * unassigned is skipped.
 */
#include "meta/inventory/ui/InventoryItemPanel.h"

#include "combat/stats/AllStatsInfo.h"
#include "core/extensions/ObjectExtensions.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewSimpleFactory.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Inventory::UI {

using Features::SimpleAnimation::SimpleAnimationExtensions;

// Null when the object's transform is not a RectTransform, so callers have to allow for that.
engine::RectTransform* InventoryItemPanel::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void InventoryItemPanel::OnEnable() {
  engine::SubscriptionSet& s = subs;
  auto on = [&s](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get())
      s += b->onClick.Subscribe([action] {
        action();
        haptics::Haptics::MediumTap();
      });
  };
  on(closeButton, [] { InventoryUIProvider::HideItemPanel(); });
  on(equipButton, [this] {
    // The copy keeps the id handed to the listeners unchanged even if one of them calls Show,
    // which reassigns uniqueID.
    const std::string id = uniqueID;
    if (InventoryUIProvider::ItemEquipRequest.HasSubscribers()) InventoryUIProvider::ItemEquipRequest(id);
  });
  on(unequipButton, [this] {
    const std::string id = uniqueID;
    if (InventoryUIProvider::ItemUnequipRequest.HasSubscribers()) InventoryUIProvider::ItemUnequipRequest(id);
  });
  on(recycleButton, [this] { InventoryUIProvider::ShowItemRecyclePanel(uniqueID); });
  s += InventoryService::OnItemEquipped.Subscribe([](const std::string&) { InventoryUIProvider::HideItemPanel(); });
  s += InventoryService::OnItemUnequipped.Subscribe([](const std::string&) { InventoryUIProvider::HideItemPanel(); });
}

// Dropping the whole set here means that enabling again does not leave two handlers on one click.
void InventoryItemPanel::OnDisable() { subs.Reset(); }

void InventoryItemPanel::Show(const std::string& id) {
  uniqueID = id;
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
  Redraw(id);
}

void InventoryItemPanel::Hide(std::function<void()> callback) {
  // With no content there is no animation to finish, so the callback runs at once; a caller
  // waiting for it would otherwise never continue.
  if (!content) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

void InventoryItemPanel::Redraw(const std::string& requested) {
  const std::string id = requested;  // the caller's text may live in an item that changes
  if (engine::Transform* parent = itemViewParent.Get()) {
    Extensions::DestroyChildren(parent);
    InventoryItemViewSimpleFactory(itemViewPrefab).Create(id, parent);
  }
  const InventoryItem* stored = InventoryService::GetItem(id);
  const InventoryItemData* data = stored ? InventoryService::GetItemData(*stored) : nullptr;
  // The card above has been rebuilt by now; the level, title, buttons and stat keep their former
  // contents when the lookup fails.
  if (stored == nullptr || data == nullptr) return;
  // Works on a copy, so the steps below see one consistent item even if the inventory's storage
  // changes meanwhile.
  const InventoryItem item = *stored;
  SetLevel(item.level, InventoryService::GetItemMaxLevel(item.rarity));
  SetUpgradesLayout(id);
  SetRarityLayout(id);
  SetTitle(data->title);
  SetEquipped(item.isEquipped);
  SetResources(id);
  SetStatText(item, *data);
}

void InventoryItemPanel::SetLevel(int level, int maxLevel) {
  // Sets fill and text without the shine; the bar starts the sweep itself when an upgrade is
  // reported.
  if (::InventoryItemUpgradeBar* bar = upgradeBar.Get()) bar->RedrawImmediately(level, maxLevel);
}

void InventoryItemPanel::SetUpgradesLayout(const std::string& id) {
  if (InventoryItemUpgradesLayout* l = upgradesLayout.Get())
    l->Initialize(id, [this](const std::string& upgraded) { Redraw(upgraded); });
}

void InventoryItemPanel::SetRarityLayout(const std::string& id) {
  if (::InventoryItemRarityLayout* l = rarityLayout.Get()) l->Redraw(id);
}

void InventoryItemPanel::SetTitle(const std::string& title) {
  if (engine::Text* t = itemTitleText.Get()) t->text = title;
}

void InventoryItemPanel::SetEquipped(bool isEquipped) {
  if (engine::Button* b = unequipButton.Get()) b->gameObject()->SetActive(isEquipped);
  if (engine::Button* b = equipButton.Get()) b->gameObject()->SetActive(!isEquipped);
}

void InventoryItemPanel::SetResources(const std::string& id) {
  if (InventoryUpgradeResourcesLayout* l = resourcesLayout.Get()) l->Redraw(id);
}

void InventoryItemPanel::SetStatText(const InventoryItem& item, const InventoryItemData& itemData) {
  const auto modifier = InventoryService::GetItemLevelStatsModifier(itemData.attributes.statType, item.level);
  // Stays null if the lookup finds nothing; both texts are then cleared, so the previous item's
  // stat does not linger.
  const StatInfoData* info = nullptr;
  AllStatsInfo::TryGetData(modifier.statType, info);
  if (engine::Text* t = statNameText.Get()) t->text = info ? info->statName : "";
  if (engine::Text* t = statValueText.Get()) t->text = info ? info->GetStatModifierInfo(modifier) : "";
}

}  // namespace Core::InventorySystem::Inventory::UI

/*
 * Plays the reward screen's show and hide, and replaces its cards with those for the items last
 * given to Show. The close button does not call Hide directly: it goes through ShopUIProvider,
 * whose HideLootbox calls Hide and destroys the screen in the callback.
 */
#include "screens/shop/LootboxScreen.h"

#include "core/extensions/ObjectExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/shop/ShopUIProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Shop {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* LootboxScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void LootboxScreen::OnEnable() {
  if (engine::Button* b = closeButton.Get()) close = b->onClick.Subscribe([] { ShopUIProvider::HideLootbox(); });
}

void LootboxScreen::Show(const std::vector<Core::InventorySystem::Inventory::InventoryItem>& items,
                         std::function<void()> callback) {
  // Without a content group there is no animation to wait for, so the callback runs at once. It is
  // moved from only in the first branch and is still intact in the second.
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
  engine::LayoutGroup* l = layout.Get();
  // A missing layout or prefab only leaves the cards unbuilt; the content and the callback are
  // already dealt with.
  if (l == nullptr || itemViewPrefab == nullptr) return;
  Extensions::DestroyChildren(l->transform());
  for (const auto& item : items) engine::Instantiate(itemViewPrefab, l->transform())->Setup(item);
}

void LootboxScreen::Hide(std::function<void()> callback) {
  OnHide();
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

std::vector<LootboxItemCard*> LootboxScreen::Cards() const {
  std::vector<LootboxItemCard*> cards;
  engine::LayoutGroup* l = layout.Get();
  if (l == nullptr) return cards;
  for (size_t i = 0; i < l->transform()->childCount(); ++i) {
    engine::GameObject* g = l->transform()->GetChild(i)->gameObject();
    // Skips children that are destroyed but still listed under the layout, so stale cards are not
    // returned.
    if (g->IsDestroyed()) continue;
    if (auto* card = g->GetComponent<LootboxItemCard>()) cards.push_back(card);
  }
  return cards;
}

}  // namespace Core::Shop

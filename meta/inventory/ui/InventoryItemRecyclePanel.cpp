/*
 * Runs the recycle confirmation: Show stores the item's id and draws its card and resources, and
 * the apply button sends that stored id as a request. The recycling itself is left to the
 * request's listeners. Subscriptions last from OnEnable to OnDisable.
 */
#include "meta/inventory/ui/InventoryItemRecyclePanel.h"

#include "core/extensions/ObjectExtensions.h"
#include "meta/inventory/ui/InventoryItemViewFactory.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Inventory::UI {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* InventoryItemRecyclePanel::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void InventoryItemRecyclePanel::OnEnable() {
  engine::SubscriptionSet& s = subs;
  if (engine::Button* b = applyButton.Get())
    s += b->onClick.Subscribe([this] {
      // Copied so that the request keeps its id even if a listener reopens this panel for another
      // item.
      const std::string id = uniqueID;
      if (InventoryUIProvider::ItemRecycleRequest.HasSubscribers()) InventoryUIProvider::ItemRecycleRequest(id);
      InventoryUIProvider::HideItemPanel();
      InventoryUIProvider::HideItemRecyclePanel();
      haptics::Haptics::MediumTap();
    });
  if (engine::Button* b = closeButton.Get())
    s += b->onClick.Subscribe([] {
      InventoryUIProvider::HideItemRecyclePanel();
      haptics::Haptics::MediumTap();
    });
}

void InventoryItemRecyclePanel::OnDisable() { subs.Reset(); }

void InventoryItemRecyclePanel::Show(const std::string& id) {
  // Only Show sets the id that apply sends; calling Redraw with another id changes what is
  // displayed but not what is recycled.
  uniqueID = id;
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
  Redraw(id);
}

void InventoryItemRecyclePanel::Hide(std::function<void()> callback) {
  // The callback still has to run when there is nothing to animate, or its caller would wait
  // forever.
  if (!content) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

void InventoryItemRecyclePanel::Redraw(const std::string& requested) {
  // The copy stays valid if the caller's string changes while the card is rebuilt.
  const std::string id = requested;
  if (engine::Transform* parent = itemViewParent.Get()) {
    Extensions::DestroyChildren(parent);
    InventoryItemViewFactory(itemViewPrefab).Create(id, parent);
  }
  if (::InventoryRecycleResourcesLayout* l = resourcesLayout.Get()) l->Redraw(id);
}

}  // namespace Core::InventorySystem::Inventory::UI

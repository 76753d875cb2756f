/*
 * Opens, fills and closes the pop-up for a merged item. Show stores the id, starts the content's
 * animation and lets Redraw build the card. The close button hands the pop-up to the provider
 * instead of calling Hide itself, and it is listened to only between OnEnable and OnDisable.
 */
#include "meta/craft/InventoryMergeCompleteScreen.h"

#include "core/extensions/ObjectExtensions.h"
#include "meta/inventory/ui/InventoryItemViewFactory.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Core::InventorySystem::Inventory::UI::InventoryItemViewFactory;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* InventoryMergeCompleteScreen::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void InventoryMergeCompleteScreen::OnEnable() {
  if (engine::Button* b = closeButton.Get())
    click = b->onClick.Subscribe([this] {
      InventoryUIProvider::HideMergeComplete(this);
      haptics::Haptics::MediumTap();
    });
}

void InventoryMergeCompleteScreen::OnDisable() { click.Reset(); }

void InventoryMergeCompleteScreen::Show(const std::string& id) {
  uniqueID = id;
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
  Redraw(id);
}

void InventoryMergeCompleteScreen::Redraw(const std::string& id) {
  engine::Transform* parent = itemViewParent.Get();
  if (parent == nullptr) return;
  // Clears the card of an earlier item, so that repeated calls do not pile up cards under the
  // parent.
  Extensions::DestroyChildren(parent);
  if (InventoryItemView* view = InventoryItemViewFactory(itemViewPrefab).Create(id, parent)) view->SetIndicator(false);
}

void InventoryMergeCompleteScreen::Hide(std::function<void()> callback) {
  // With no content there is no animation to wait for, so the callback runs at once and the caller
  // is not left waiting.
  if (!content) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

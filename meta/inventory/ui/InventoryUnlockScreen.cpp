/*
 * Show subscribes to the close button and animates the content in; Hide drops that subscription
 * and passes the caller's callback on to the closing animation. The button's handler goes through
 * the provider instead of calling Hide itself.
 */
#include "meta/inventory/ui/InventoryUnlockScreen.h"

#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Inventory::UI {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* InventoryUnlockScreen::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void InventoryUnlockScreen::Show() {
  if (engine::Button* b = closeButton.Get())
    click = b->onClick.Subscribe([] {
      InventoryUIProvider::HideInventoryUnlock();
      haptics::Haptics::MediumTap();
    });
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
}

void InventoryUnlockScreen::Hide(std::function<void()> callback) {
  click.Reset();
  // With no content there is no animation to carry the callback, so it runs at once.
  if (!content) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
}

}  // namespace Core::InventorySystem::Inventory::UI

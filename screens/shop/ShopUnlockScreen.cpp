/*
 * Shows and hides the pop-up's content; a close tap goes through the provider's static
 * HideShopUnlock, not straight to Hide here.
 */
#include "screens/shop/ShopUnlockScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "screens/shop/ShopUIProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Shop {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* ShopUnlockScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void ShopUnlockScreen::Show() {
  if (engine::Button* b = closeButton.Get()) close = b->onClick.Subscribe([] {
    ShopUIProvider::HideShopUnlock();
    haptics::Haptics::MediumTap();
  });
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}

void ShopUnlockScreen::Hide(std::function<void()> callback) {
  // Dropped before the animation starts, so a tap during the hide cannot ask for a second one.
  close.Reset();
  // Without content the callback runs at once, so the caller still learns that the hide has ended.
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

}  // namespace Core::Shop

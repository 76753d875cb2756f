/*
 * Shows, hides and scrolls the shop tab. Show and Hide only animate the content and report through
 * their callbacks; creating and destroying the screen is left to ShopUIProvider. One tween handle
 * holds the current scroll, so a new scroll replaces the one before it.
 */
#include "screens/shop/ShopScreen.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/shop/ShopUIProvider.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::Shop {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* ShopScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void ShopScreen::Show(std::function<void()> callback) {
  Core::MainMenu::IMenuUIProvider::SetCurrentTab(this);
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

void ShopScreen::Hide(std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

// Goes through the provider instead of calling Hide, because the provider also unregisters and
// destroys the screen when the animation ends.
void ShopScreen::HideTab() { ShopUIProvider::HideShop(); }

void ShopScreen::EnableScroll(bool isEnabled) {
  if (auto* s = scrollRect.Get()) s->SetEnabled(isEnabled);
}

void ShopScreen::ScrollToNormalizedPosition(float normalizedPosition, float duration, std::function<void()> callback) {
  auto* s = scrollRect.Get();
  if (s == nullptr) return;
  // Stops an earlier scroll first; otherwise two tweens would write the same position.
  scroll.Kill();
  // The lambdas hold a Ref and test it on each use, so they do not touch a scroll rect that is
  // gone while the tween still runs.
  engine::Ref<::Helpers::UI::ImprovedScrollRect> target = s;
  auto move = tween::To([target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
                        [target](float y) {
                          if (target) target->SetVerticalNormalizedPosition(y);
                        },
                        normalizedPosition, duration);
  // The final write puts the position exactly on the target before the callback runs, whatever
  // value the last tween step gave.
  move.SetTarget(this).OnComplete([target, normalizedPosition, callback = std::move(callback)] {
    if (target) target->SetVerticalNormalizedPosition(normalizedPosition);
    if (callback) callback();
  });
  scroll = move;
}

}  // namespace Core::Shop

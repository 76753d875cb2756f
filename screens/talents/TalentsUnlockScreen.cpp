/*
 * Keeps the click subscription from Show until Hide. The caller's callback is handed to the hide
 * animation, or run at once when there is no content to animate.
 */
#include "screens/talents/TalentsUnlockScreen.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu::Talents {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* TalentsUnlockScreen::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void TalentsUnlockScreen::Show() {
  if (engine::Button* b = closeButton.Get()) close = b->onClick.Subscribe([] {
    IMenuUIProvider::HideTalentsUnlock();
    haptics::Haptics::MediumTap();
  });
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}

void TalentsUnlockScreen::Hide(std::function<void()> callback) {
  // Unwired before the animation starts, so a click while the content is still going away does not
  // ask the menu to hide again.
  close.Reset();
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

}  // namespace Core::MainMenu::Talents

/*
 * ShowTab and HideTab hand the request to the menu provider, which makes or removes the tab; Show
 * and Hide work on the content of an existing instance.
 */
#include "screens/menu/BattleScreen.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::MainMenu::BattleTab {

engine::RectTransform* BattleScreen::RectTransform() const { return engine::RectTransform::Of(transform()); }

void BattleScreen::ShowTab() { IMenuUIProvider::ShowBattleTab(); }

void BattleScreen::HideTab() { IMenuUIProvider::HideBattleTab(); }

void BattleScreen::Show() {
  IMenuUIProvider::SetCurrentTab(this);
  Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
}

void BattleScreen::Hide(const std::function<void()>& callback) {
  // With no content set there is nothing to switch off, yet the callback still runs, before Hide
  // returns.
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(false);
  if (callback) callback();
}

}  // namespace Core::MainMenu::BattleTab

/*
 * Creates, registers and removes the screens of the main menu: the tab bar, the battle tab, the
 * talents tab and the talents pop-up. ManualAwake publishes this object as the provider and
 * connects the talents requests. The screen references also serve as "already there" flags: a
 * create step returns early while its reference is set. Hiding the bar, battle tab or pop-up
 * destroys it and clears the reference, while the talents tab is only hidden and can be shown
 * again.
 */
#include "screens/menu/MenuUIProvider.h"

#include "core/ads/AdsProvider.h"
#include "core/ui/UIContainer.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"

namespace Core::MainMenu {

using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::UI::UIContainer;

// The button accessors give null while their screen does not exist, so callers have to check.
MenuTabButton* MenuUIProvider::TalentsButton() { return mainMenu ? mainMenu->TalentsButton() : nullptr; }
MenuTabButton* MenuUIProvider::BattleButton() { return mainMenu ? mainMenu->BattleButton() : nullptr; }
MenuTabButton* MenuUIProvider::InventoryButton() { return mainMenu ? mainMenu->InventoryButton() : nullptr; }
MenuTabButton* MenuUIProvider::ShopButton() { return mainMenu ? mainMenu->ShopButton() : nullptr; }
BattleTab::PlayButton* MenuUIProvider::PlayButton() { return battleTab ? battleTab->PlayButton() : nullptr; }

// Null until InternalCreateTalentsTab has succeeded, since a dynamic_cast of null is null.
ITalentsTab* MenuUIProvider::TalentsTabScreen() { return dynamic_cast<ITalentsTab*>(talentsTab.Get()); }

ITalentsUnlockScreen* MenuUIProvider::TalentsUnlockScreen() {
  return dynamic_cast<ITalentsUnlockScreen*>(talentsUnlock.Get());
}

void MenuUIProvider::ManualAwake() {
  instance = this;
  Publish(this, this);
  // Dropping the earlier subscriptions keeps a repeated ManualAwake from handling each request
  // twice.
  talentsRequests.Reset();
  talentsRequests.Add(TalentService::CreateTalentsTabRequest.Subscribe([] { CreateTalentsTab(); }));
  talentsRequests.Add(TalentService::ShowTalentsTabRequest.Subscribe([] { ShowTalentsTab(); }));
  // The talents may have opened at boot, before any menu was set up to hear the request.
  if (TalentService::IsAvailable()) CreateTalentsTab();
}

void MenuUIProvider::RegisterTab(Core::UI::Providers::IUIElement* tab) const {
  UIContainer::RegisterUI(generalOrder, tab);
  MenuScreen* bar = mainMenu.Get();
  engine::RectTransform* rect = tab->RectTransform();
  if (bar == nullptr || rect == nullptr) return;
  engine::Transform* barTransform = bar->transform();
  // Sibling indexes can be compared only under the same parent. With the bar at 2 and the tab at
  // 4, the tab takes 2 and the bar moves to 3.
  if (barTransform->parent() != rect->parent()) return;
  // Registered last in the layer, so above the bar: move it to the bar's place, just below it.
  rect->SetSiblingIndex(barTransform->GetSiblingIndex());
}

void MenuUIProvider::InternalShow() {
  // Also ignores a call made while the bar is still hiding, because mainMenu is cleared only when
  // the hide has ended.
  if (mainMenu) return;
  if (mainMenuPrefab == nullptr) {
    engine::Debug::LogError("MenuUIProvider " + name + ": no tab bar template is set; the menu is not shown.");
    return;
  }
  // The battle tab registers inside Show, before the bar: the bar lies above it in the layer.
  mainMenu = engine::Instantiate(mainMenuPrefab);
  mainMenu->Show();
  UIContainer::RegisterUI(generalOrder, mainMenu.Get());
  AdsProvider::HideBanner();
  OnMenuShow();
}

void MenuUIProvider::InternalHide() {
  MenuScreen* bar = mainMenu.Get();
  if (bar == nullptr) return;
  // The callback may run much later, when the animation ends, so it holds a Ref and checks it
  // again instead of keeping the raw pointer. It does not capture this, so it does not need the
  // provider object to live that long.
  engine::Ref<MenuScreen> hiding = bar;
  bar->Hide([hiding] {
    AdsProvider::ShowBanner();
    if (MenuScreen* b = hiding.Get()) {
      UIContainer::UnregisterUI(b);
      engine::Destroy(b->gameObject());
    }
    // Clears the reference only if it still means the bar that was hidden; a different bar set in
    // the meantime is kept.
    if (mainMenu == hiding) mainMenu.Reset();
  });
}

void MenuUIProvider::InternalShowBattleTab() {
  if (battleTab) return;
  if (battleTabPrefab == nullptr) {
    engine::Debug::LogError("MenuUIProvider " + name + ": no battle tab template is set; there is no Play button.");
    return;
  }
  battleTab = engine::Instantiate(battleTabPrefab);
  battleTab->Show();
  RegisterTab(battleTab.Get());
}

void MenuUIProvider::InternalHideBattleTab() {
  BattleTab::BattleScreen* tab = battleTab.Get();
  if (tab == nullptr) return;
  // Does directly what BattleScreen::Hide does with an empty callback.
  if (engine::CanvasGroup* c = tab->content.Get()) c->gameObject()->SetActive(false);
  // Unregistering comes before Destroy, while the pointer handed to the container is still valid.
  UIContainer::UnregisterUI(tab);
  engine::Destroy(tab->gameObject());
  // Without this reset the check at the top of InternalShowBattleTab could take the old tab for a
  // present one.
  battleTab.Reset();
}

void MenuUIProvider::InternalCreateTalentsTab() {
  if (talentsTab) return;
  if (talentsTabPrefab == nullptr) {
    engine::Debug::LogWarning("MenuUIProvider " + name + ": no talents tab template is set; the talents tab is not made.");
    return;
  }
  engine::GameObject* made = engine::Instantiate(talentsTabPrefab);
  auto* tab = made->GetComponent<MenuTab>();
  // The template must carry a MenuTab that also implements ITalentsTab. If the component is
  // missing, the cast of null gives null, so one check covers both cases.
  auto* screen = dynamic_cast<ITalentsTab*>(tab);
  if (screen == nullptr) {
    engine::Debug::LogError("MenuUIProvider " + name + ": the talents tab template '" + talentsTabPrefab->name +
                            "' has no talents tab screen; the talents tab is not made.");
    engine::Destroy(made);
    return;
  }
  // Set before Initialize, so code reached from there already finds the tab through
  // TalentsTabScreen.
  talentsTab = tab;
  RegisterTab(screen);
  screen->Initialize();
}

void MenuUIProvider::InternalShowTalentsTab() {
  ITalentsTab* screen = TalentsTabScreen();
  // With no tab made there is nothing to show, and TalentsTabShow is not called either.
  if (screen == nullptr) return;
  screen->Show();
  TalentsTabShow();
}

void MenuUIProvider::InternalHideTalentsTab() {
  ITalentsTab* screen = TalentsTabScreen();
  if (screen == nullptr) return;
  // The empty callback means nothing here waits for the hide to finish; TalentsTabHide follows as
  // soon as Hide returns.
  screen->Hide({});
  TalentsTabHide();
}

void MenuUIProvider::InternalShowTalentsUnlock() {
  if (talentsUnlock) return;
  if (talentsUnlockPrefab == nullptr) {
    engine::Debug::LogWarning("MenuUIProvider " + name + ": no talents pop-up template is set; it is not shown.");
    return;
  }
  engine::GameObject* made = engine::Instantiate(talentsUnlockPrefab);
  auto* screen = made->GetComponent<ITalentsUnlockScreen>();
  // The reference holds a Behaviour, so the interface pointer is cast across to it. This gives
  // null when the template has no such screen or the screen is not a Behaviour.
  auto* component = dynamic_cast<engine::Behaviour*>(screen);
  if (component == nullptr) {
    engine::Debug::LogError("MenuUIProvider " + name + ": the talents pop-up template '" + talentsUnlockPrefab->name +
                            "' has no talents pop-up screen; it is not shown.");
    engine::Destroy(made);
    return;
  }
  talentsUnlock = component;
  screen->Show();
  UIContainer::RegisterUI(generalOrder, screen);
}

void MenuUIProvider::InternalHideTalentsUnlock() {
  ITalentsUnlockScreen* screen = TalentsUnlockScreen();
  if (screen == nullptr) return;
  engine::Ref<engine::Behaviour> hiding = talentsUnlock;
  screen->Hide([hiding] {
    if (auto* s = dynamic_cast<ITalentsUnlockScreen*>(hiding.Get())) {
      UIContainer::UnregisterUI(s);
      engine::Destroy(hiding->gameObject());
    }
    // Cleared before TalentsUnlocked is called, so a listener that asks for the pop-up again is
    // not stopped by the old reference. TalentsUnlocked is called even if the pop-up has already
    // gone.
    if (talentsUnlock == hiding) talentsUnlock.Reset();
    TalentsUnlocked();
  });
}

}  // namespace Core::MainMenu

/*
 * Turns a click on a tab button into a tab switch: the subclass supplies the show operation, and
 * the menu provider runs the switch.
 */
#include "screens/menu/MenuTabSelectHelper.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::MainMenu::BattleTab {

void MenuTabSelectHelper::Awake() {
  // A button set beforehand is kept; if none is found either, nothing is subscribed.
  if (!menuButton) menuButton = GetComponent<MenuTabButton>();
  if (MenuTabButton* button = menuButton.Get())
    click = button->OnClicked.Subscribe([this](MenuTabButton*) { OnClicked(); });
}

void MenuTabSelectHelper::OnDestroy() { click.Reset(); }

void MenuTabSelectHelper::OnClicked() {
  std::function<void()> show = ShowOperation();
  // An empty std::function tests false, as the one from InventoryTabSelectHelper does.
  if (!show) {
    engine::Debug::LogWarning("The tab of '" + gameObject()->Path() + "' is not part of this game yet; the tab stays.");
    return;
  }
  IMenuUIProvider::SwitchCurrentTab(show);
}

}  // namespace Core::MainMenu::BattleTab

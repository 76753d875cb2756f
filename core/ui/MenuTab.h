#pragma once
// A tab screen of the main menu (the battle tab with the Play button, the inventory, the shop,
// the talents). The tab bar switches between them: the shown tab is the menu's current tab
// (IMenuUIProvider::CurrentTab); switching hides it and shows the chosen one. Every tab screen
// is also a configurable UI element (its Config and RectTransform) placed by the UI container.
#include "platform/engine/Component.h"

namespace Core::MainMenu {

class MenuTab : public engine::Behaviour {
 public:
  /// Brings the tab on screen and makes it the menu's current tab.
  virtual void ShowTab() = 0;
  /// Takes the tab off the screen.
  virtual void HideTab() = 0;
};

}  // namespace Core::MainMenu

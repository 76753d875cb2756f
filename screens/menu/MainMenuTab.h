#pragma once
// An older base of the menu's tab screens, kept for content written against it; the tabs derive
// from MenuTab.
#include "platform/engine/Component.h"

namespace Core::MainMenu {

class MainMenuTab : public engine::Behaviour {
 public:
  virtual void ShowTab() = 0;
  virtual void HideTab() = 0;
};

}  // namespace Core::MainMenu

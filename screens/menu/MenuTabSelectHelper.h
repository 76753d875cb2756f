#pragma once
// Put on a tab button: a click on the button switches the menu to this helper's tab
// (MenuUIProvider::SwitchCurrentTab with the tab's show operation). The button is the one on the
// same object unless another is set. A tab whose screen is not in the game has no show
// operation: the click then switches nothing (a warning says why) and the shown tab stays.
#include <functional>
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/menu/MenuTabButton.h"

namespace Core::MainMenu::BattleTab {

class MenuTabSelectHelper : public engine::Behaviour {
 public:
  engine::Ref<MenuTabButton> menuButton;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("menuButton", menuButton);
  }

 protected:
  /// What shows the tab; empty when the tab cannot be shown in this game.
  virtual std::function<void()> ShowOperation() const = 0;

 private:
  void OnClicked();

  engine::Subscription click;
};

}  // namespace Core::MainMenu::BattleTab

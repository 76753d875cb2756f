#pragma once
// The battle tab's Play button. One press per showing: the press makes the button
// non-interactable, hides the menu (the tab bar with its animation, the battle tab at once),
// raises MenuUIProvider::PlayButtonClicked (the level starts on it), then the button's own
// OnClicked, then plays a medium haptic tap. Enabling the button makes it interactable again.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"

namespace Core::MainMenu::BattleTab {

class PlayButton : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.PlayButton";

  engine::Event<> OnClicked;
  engine::Ref<engine::Button> button;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("button", button);
  }

 private:
  void OnButtonClick();

  engine::Subscription click;
};

}  // namespace Core::MainMenu::BattleTab

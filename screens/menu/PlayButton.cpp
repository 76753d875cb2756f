#include "screens/menu/PlayButton.h"

#include "core/ui/IMenuUIProvider.h"
#include "platform/haptics/Haptics.h"

namespace Core::MainMenu::BattleTab {

void PlayButton::OnEnable() {
  if (engine::Button* b = button.Get()) {
    b->interactable = true;
    click = b->onClick.Subscribe([this] { OnButtonClick(); });
  }
}

void PlayButton::OnDisable() { click.Reset(); }

void PlayButton::OnButtonClick() {
  // Hiding the battle tab destroys this button's object: it reads as destroyed from then on but
  // lives until the end of the frame, so the rest of this handler still runs.
  if (engine::Button* b = button.Get()) b->interactable = false;
  IMenuUIProvider::Hide();
  IMenuUIProvider::HideBattleTab();
  IMenuUIProvider::PlayButtonClicked();
  OnClicked();
  haptics::Haptics::MediumTap();
}

}  // namespace Core::MainMenu::BattleTab

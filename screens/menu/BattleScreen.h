#pragma once
// The battle tab: the Play button and the level and stage bars. It exists only while it is on
// screen: shown with the menu or by the battle tab button, destroyed when it is hidden.
#include <functional>
#include <string_view>

#include "core/ui/MenuTab.h"
#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "screens/menu/PlayButton.h"

namespace Core::MainMenu::BattleTab {

class BattleScreen : public Core::MainMenu::MenuTab, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.BattleScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<BattleTab::PlayButton> playButton;
  Core::UI::Foundation::UIConfig config;

  BattleTab::PlayButton* PlayButton() const { return playButton.Get(); }

  /// MenuUIProvider::ShowBattleTab / HideBattleTab.
  void ShowTab() override;
  void HideTab() override;
  /// Becomes the current tab, then shows its content with animation.
  void Show();
  /// Deactivates the content at once (no animation) and runs `callback`.
  void Hide(const std::function<void()>& callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("playButton", playButton);
    v("config", config);
  }
};

}  // namespace Core::MainMenu::BattleTab

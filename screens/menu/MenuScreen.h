#pragma once
// The main menu's tab bar. When created it locks and unselects every button of menuButtons, then
// unlocks and selects the default button (the battle button: the battle tab is shown with the
// bar); each click on a button unselects the selected one and selects the clicked one, so
// exactly one is selected. The tab unlock components unlock the other buttons on the bar's first
// frame or when their feature opens.
#include <functional>
#include <string_view>
#include <vector>

#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "screens/menu/MenuTabButton.h"

namespace Core::MainMenu {

class MenuScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.MenuScreen";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::LayoutGroup> buttonsLayout;
  engine::Ref<MenuTabButton> defaultSelectedButton;
  engine::Ref<MenuTabButton> talentsButton;
  engine::Ref<MenuTabButton> battleButton;
  engine::Ref<MenuTabButton> inventoryButton;
  engine::Ref<MenuTabButton> shopButton;
  std::vector<engine::Ref<MenuTabButton>> menuButtons;
  engine::Ref<MenuTabButton> selectedButton;
  Core::UI::Foundation::UIConfig config;

  MenuTabButton* TalentsButton() const { return talentsButton.Get(); }
  MenuTabButton* BattleButton() const { return battleButton.Get(); }
  MenuTabButton* InventoryButton() const { return inventoryButton.Get(); }
  MenuTabButton* ShopButton() const { return shopButton.Get(); }

  /// Shows the bar's content with its animation, then the battle tab.
  void Show();
  /// Hides the content with its animation; `callback` runs when it has ended.
  void Hide(std::function<void()> callback);

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("buttonsLayout", buttonsLayout);
    v("defaultSelectedButton", defaultSelectedButton);
    v("talentsButton", talentsButton);
    v("battleButton", battleButton);
    v("inventoryButton", inventoryButton);
    v("shopButton", shopButton);
    v("menuButtons", menuButtons);
    v("selectedButton", selectedButton);
    v("config", config);
  }

 private:
  void SelectDefaultButton();
  void SelectButton(MenuTabButton* button);
  void OnButtonClicked(MenuTabButton* button);

  engine::SubscriptionSet clicks;
};

}  // namespace Core::MainMenu

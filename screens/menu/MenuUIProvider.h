#pragma once
// The main menu's provider: creates, shows and hides the tab bar, the battle tab, the talents
// tab and the talents pop-up, all in the UI layer `generalOrder`, and owns the menu's signals
// (IMenuUIProvider: OnMenuShow, PlayButtonClicked, TalentsTabShow, TalentsTabHide,
// TalentsUnlocked, CurrentTab).
//
// Show: nothing while a tab bar exists (also while it plays its hide). Otherwise the bar is made
// and shown, the battle tab is made, shown and registered, the bar is registered after it, the
// banner ad is hidden and OnMenuShow raised. Play hides the bar (with animation; at its end the
// banner comes back and the bar is destroyed) and removes the battle tab at once; the next
// level scene shows a new menu.
//
// Within the layer the tabs (battle, talents) always lie under the bar, whatever order they are
// created in: a tab registered while the bar is up is placed just below it.
//
// The talents tab is made once, when the talents open (the talents service asks for it; the
// provider also makes it at its manual awake when they are open already), and lives for the rest
// of the run under the UI container; it is shown and hidden, never destroyed. Its template and
// the pop-up's are objects carrying an ITalentsTab and an ITalentsUnlockScreen component.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/IMenuUIProvider.h"
#include "core/ui/ITalentsTab.h"
#include "core/ui/ITalentsUnlockScreen.h"
#include "platform/engine/RefField.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/BattleScreen.h"
#include "screens/menu/MenuScreen.h"

namespace Core::MainMenu {

class MenuUIProvider : public engine::DataAsset,
                       public Core::Infrastructure::IManualAwakeOwner,
                       public IMenuUIProvider {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.MenuUIProvider";

  int generalOrder = 5;
  MenuScreen* mainMenuPrefab = nullptr;
  /// An object template with a MenuTab that is also an ITalentsTab.
  engine::GameObject* talentsTabPrefab = nullptr;
  BattleTab::BattleScreen* battleTabPrefab = nullptr;
  /// An object template with an ITalentsUnlockScreen.
  engine::GameObject* talentsUnlockPrefab = nullptr;

  /// The provider that ran its manual awake last (none once it is gone).
  static MenuUIProvider* Instance() { return instance.Get(); }

  // The live screens; each reads none while it does not exist.
  static inline engine::Ref<MenuScreen> mainMenu;
  static inline engine::Ref<MenuTab> talentsTab;
  static inline engine::Ref<BattleTab::BattleScreen> battleTab;
  static inline engine::Ref<engine::Behaviour> talentsUnlock;

  // The tab bar's buttons, the talents tab and the Play button; none while their screen does not
  // exist.
  static MenuTabButton* TalentsButton();
  static MenuTabButton* BattleButton();
  static MenuTabButton* InventoryButton();
  static MenuTabButton* ShopButton();
  static MenuTab* TalentsTab() { return talentsTab.Get(); }
  static BattleTab::PlayButton* PlayButton();

  /// Publishes this provider; follows the talents service's requests to create and show the
  /// talents tab, and makes the tab at once when the talents are open already.
  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("mainMenuPrefab", mainMenuPrefab);
    v("talentsTabPrefab", talentsTabPrefab);
    v("battleTabPrefab", battleTabPrefab);
    v("talentsUnlockPrefab", talentsUnlockPrefab);
  }

 protected:
  void InternalShow() override;
  void InternalHide() override;
  void InternalShowBattleTab() override;
  void InternalHideBattleTab() override;
  void InternalCreateTalentsTab() override;
  void InternalShowTalentsTab() override;
  void InternalHideTalentsTab() override;
  void InternalShowTalentsUnlock() override;
  void InternalHideTalentsUnlock() override;
  int InternalGeneralOrder() const override { return generalOrder; }

 private:
  /// Registers a tab in the menu's layer, below the bar when the bar is up in that layer.
  void RegisterTab(Core::UI::Providers::IUIElement* tab) const;
  static ITalentsTab* TalentsTabScreen();
  static ITalentsUnlockScreen* TalentsUnlockScreen();

  engine::SubscriptionSet talentsRequests;
  static inline engine::Ref<MenuUIProvider> instance;
};

}  // namespace Core::MainMenu

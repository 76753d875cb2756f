#pragma once
// The main menu as the rest of the game sees it (the menu itself lives in screens/, above the
// level flow and the meta game): the signals it raises, the tab shown now, and the operations the
// level flow, the tab screens and the tutorial call. MenuUIProvider derives from this, so
// MenuUIProvider::Show() and MenuUIProvider::PlayButtonClicked read the same from every library.
//
//  - OnMenuShow: the tab bar has been created, shown and registered.
//  - PlayButtonClicked: the player pressed Play (or the tap-to-play hint); the level starts on
//    it. A plain multicast: anyone may subscribe or raise it.
//  - TalentsTabShow / TalentsTabHide: the talents tab was shown / hidden.
//  - TalentsUnlocked: the talents pop-up was hidden and destroyed.
//  - CurrentTab: the tab screen shown now; each tab sets it when it shows itself, a tab switch
//    clears it, and it reads none once that screen has been destroyed.
//
// Every operation forwards to the menu provider that ran its manual awake last; with none (no
// scene has set the menu up), it logs an error and does nothing.
#include <functional>
#include <string_view>

#include "core/ui/MenuTab.h"
#include "core/ui/ProviderInstance.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Core::MainMenu {

class IMenuUIProvider {
 public:
  virtual ~IMenuUIProvider() = default;

  static inline engine::Event<> OnMenuShow;
  static inline engine::Event<> PlayButtonClicked;
  static inline engine::Event<> TalentsUnlocked;
  static inline engine::Event<> TalentsTabShow;
  static inline engine::Event<> TalentsTabHide;

  static MenuTab* CurrentTab() { return currentTab.Get(); }
  static void SetCurrentTab(MenuTab* tab) { currentTab = tab; }

  /// Creates and shows the tab bar and the battle tab; nothing while a tab bar exists.
  static void Show();
  /// Hides the tab bar with its animation, then shows the banner and destroys the bar.
  static void Hide();
  /// Hides the current tab and clears CurrentTab, then runs `callback` (the chosen tab's show).
  static void SwitchCurrentTab(const std::function<void()>& callback);
  static void ShowBattleTab();
  /// Removes the battle tab at once, without animation.
  static void HideBattleTab();
  /// Creates the talents tab once (not shown).
  static void CreateTalentsTab();
  static void ShowTalentsTab();
  static void HideTalentsTab();
  static void ShowTalentsUnlock();
  static void HideTalentsUnlock();
  /// The UI layer of the menu's screens (0 while no menu provider is set up).
  static int GeneralOrder();

 protected:
  /// Makes `self` (carried by `owner`) the provider every operation forwards to.
  static void Publish(const engine::Object* owner, IMenuUIProvider* self) { instance.Set(owner, self); }

  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
  virtual void InternalShowBattleTab() = 0;
  virtual void InternalHideBattleTab() = 0;
  virtual void InternalCreateTalentsTab() = 0;
  virtual void InternalShowTalentsTab() = 0;
  virtual void InternalHideTalentsTab() = 0;
  virtual void InternalShowTalentsUnlock() = 0;
  virtual void InternalHideTalentsUnlock() = 0;
  virtual int InternalGeneralOrder() const = 0;

 private:
  /// The provider, or nullptr after an error line naming the operation.
  static IMenuUIProvider* Require(std::string_view operation);

  static inline engine::Ref<MenuTab> currentTab;
  static inline Core::UI::Providers::ProviderInstance<IMenuUIProvider> instance;
};

}  // namespace Core::MainMenu

#pragma once
// Shows the reward screen of a destroyed rewardable obstacle: one screen at a time, made from
// `rewardsScreenPrefab` on Show, registered in the UI container under `generalOrder`, and
// destroyed after its hide animation, which then raises OnHide.
//
//  - ManualAwake (the stage scene's initialization queue) publishes the provider as Instance and
//    listens to the screen's hide request (raised once the offered upgrade has been granted),
//    which hides the screen shown by this provider. Awaking again replaces the listener.
//  - Show(upgrade): nothing without a provider or while a screen is shown; otherwise the screen
//    is made, shows the upgrade, and is registered.
//  - Hide(): nothing without a screen, or while its hide is already running; otherwise the screen
//    hides and, at the end of its hide animation, is unregistered and destroyed, forgotten, and
//    OnHide is raised.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIProviderBase.h"
#include "gameplay/upgrades/RewardableUpgradeScreen.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

class RewardsUIProvider : public Core::UI::Providers::UIProviderBase, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "RewardsUIProvider";

  /// The provider of the current scene (set by its manual awake); none once it is gone.
  static RewardsUIProvider* Instance() { return instance.Get(); }
  /// Raised when the shown screen has finished hiding and is gone.
  static inline engine::Event<> OnHide;

  int generalOrder = 3;
  RewardableUpgradeScreen* rewardsScreenPrefab = nullptr;

  void ManualAwake() override;
  int GeneralOrder() const { return generalOrder; }

  static void Show(const UpgradeData* upgradeData);
  static void Hide();
  /// The screen on show, or null.
  static RewardableUpgradeScreen* Screen() { return Instance() ? Instance()->rewardsScreen.Get() : nullptr; }
  /// Forgets the published provider (a world reset).
  static void Forget();

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("rewardsScreenPrefab", rewardsScreenPrefab);
  }

 private:
  static inline engine::Ref<RewardsUIProvider> instance;
  engine::Ref<RewardableUpgradeScreen> rewardsScreen;
  bool hiding = false;
  engine::Subscription hideRequest;
};

#pragma once
// The in-level upgrades' screens: the experience bar (layer progressBarOrder) and the offer screen
// (layer generalOrder), each made from its template on show and destroyed at the end of its hide
// animation. Its manual awake publishes it as Instance and subscribes its two request handlers;
// a second awake (one per stage scene) replaces those subscriptions rather than adding to them.
//
// Requests (static events): SelectUpgradeRequest (a card was selected: the interstitial
// "int_power_up_first_selection" when one is available, then Success), SelectExtraUpgradeRequest
// (Success at once), UpgradesSelectedRequest (the ids picked) and RefreshUpgradesRequest (reroll),
// the last two answered by the stage's upgrade controller.
//
// The bar remembers the last value it was given, also while none is shown, and a newly shown bar
// starts from it (a bar shown again after a revive keeps the experience the stage has).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIProviderBase.h"
#include "gameplay/upgrades/UICallback.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradesProgressBar.h"
#include "gameplay/upgrades/UpgradesScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class UpgradesUIProvider : public Core::UI::Providers::UIProviderBase, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "UpgradesUIProvider";
  static constexpr const char* FirstSelectionInterstitialPlace = "int_power_up_first_selection";

  using Callback = std::function<void(UICallback)>;

  int progressBarOrder = 2;
  int generalOrder = 3;
  UpgradesProgressBar* progressBarPrefab = nullptr;
  UpgradesScreen* upgradesScreenPrefab = nullptr;

  static inline engine::Event<Callback> SelectUpgradeRequest;
  static inline engine::Event<Callback> SelectExtraUpgradeRequest;
  static inline engine::Event<const std::vector<std::string>&> UpgradesSelectedRequest;
  static inline engine::Event<> RefreshUpgradesRequest;

  /// The provider that ran its manual awake last (none once it is gone).
  static UpgradesUIProvider* Instance() { return instance.Get(); }

  void ManualAwake() override;

  static void ShowProgressBar();
  static void HideProgressBar();
  /// Animates the bar; with no bar nothing happens and the callback is dropped.
  static void UpdateProgressBar(float normalizedValue, std::function<void()> callback);
  static void UpdateProgressBarImmediately(float normalizedValue);
  /// Shows an offer; while an offer screen exists the new offer is dropped.
  static void ShowUpgradesScreen(const std::vector<UpgradeData*>& upgrades);
  static void HideUpgradesScreen();
  static void RefreshUpgrades(const std::vector<UpgradeData*>& upgrades);

  /// The live elements (none when not shown).
  static UpgradesProgressBar* ProgressBar() { return progressBar.Get(); }
  static UpgradesScreen* Screen() { return upgradesScreen.Get(); }
  /// The last value the bar was given.
  static float ProgressValue() { return progressValue; }
  static void Forget();

  template <class V>
  void Fields(V& v) {
    v("progressBarOrder", progressBarOrder);
    v("generalOrder", generalOrder);
    v("progressBarPrefab", progressBarPrefab);
    v("upgradesScreenPrefab", upgradesScreenPrefab);
  }

 private:
  static void OnSelectUpgradeRequest(const Callback& callback);
  static void OnRvSelectUpgradeRequest(const Callback& callback);

  engine::SubscriptionSet requests;
  static inline engine::Ref<UpgradesUIProvider> instance;
  static inline engine::Ref<UpgradesProgressBar> progressBar;
  static inline engine::Ref<UpgradesScreen> upgradesScreen;
  static inline bool barHiding = false;
  static inline bool screenHiding = false;
  static inline float progressValue = 0.0f;
};

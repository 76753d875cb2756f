#pragma once
// The level-end screen, for a won last stage and for any lost stage.
//
// After a loss it opens on the revive step: the revive countdown (the ads rules' reviveDuration,
// whole seconds of real time) with the revive and decline buttons. It moves on to the rewards
// step when the countdown ends or the player declines; an earned revive ("rew_revive") instead
// raises LevelReviveRequest and removes the screen, with nothing credited. After a win it opens
// on the rewards step at once.
//
// The rewards step shows the rewards bar and the tap-time bar; the tap-time button offers, for a
// rewarded ad ("rew_tap_time_bar"), the multiplier of the segment under the arrow. Close credits
// the currencies and raises LevelCompleteRequest (win) or LevelFailRequest (loss).
//
// The step order holds whatever the order of the presses and ad results:
//  - the rewards step opens once; from then on no revive can happen (the revive button is off
//    and gone, and a revive ad that ends after it grants nothing);
//  - while a revive ad is open the countdown keeps running, but its end (or a decline) waits for
//    the ad's result: an earned revive wins, otherwise the rewards step opens then;
//  - the tap-time ad is asked for once at a time and used once; close acts once.
// Ad results that arrive after the screen has gone are ignored.
#include <functional>
#include <string_view>

#include "core/audio/AudioData.h"
#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "screens/levelend/ReviveBar.h"
#include "screens/levelend/RewardsBar.h"
#include "screens/levelend/TapTimeBar.h"

namespace Core::UI::Level {

class LevelCompleteScreen : public engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.LevelCompleteScreen";

  static constexpr const char* RevivePlace = "rew_revive";
  static constexpr const char* TapTimePlace = "rew_tap_time_bar";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> declineButton;
  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> tapTimeButton;
  engine::Ref<TapTimeBar> tapTimeBar;
  engine::Ref<ReviveBar> reviveBar;
  engine::Ref<RewardsBar> rewardsBar;
  ::Audio::AudioData* showSuccessSfx = nullptr;
  ::Audio::AudioData* showFailSfx = nullptr;
  Core::UI::Foundation::UIConfig config;

  void Show(float levelRewardMultiplier, bool isLevelFailed);
  /// Hides the content and stops the arrow; `callback` runs at once.
  void Hide(const std::function<void()>& callback);

  bool IsLevelFailed() const { return isLevelFailed; }
  float LevelRewardMultiplier() const { return levelRewardMultiplier; }
  float AdsMultiplier() const { return adsMultiplier; }
  bool IsRewardsStep() const { return rewardsShown; }

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  void OnEnable() override;
  void OnDisable() override { listeners.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("declineButton", declineButton);
    v("reviveButton", reviveButton);
    v("tapTimeButton", tapTimeButton);
    v("tapTimeBar", tapTimeBar);
    v("reviveBar", reviveBar);
    v("rewardsBar", rewardsBar);
    v("showSuccessSfx", showSuccessSfx);
    v("showFailSfx", showFailSfx);
    v("config", config);
  }

 private:
  void ShowRevive();
  void ShowRewards();
  void OnDeclineClick();
  void OnReviveClick();
  void OnReviveAdEnded(bool earned);
  void OnTapTimeClick();
  void OnTapTimeAdEnded(bool earned);
  void OnCloseClick();
  void OnTimerComplete();
  void SwitchOffReviveButton(bool animated);

  float levelRewardMultiplier = 1;
  float adsMultiplier = 1;
  bool isLevelFailed = false;

  bool rewardsShown = false;
  bool rewardsWaitForReviveAd = false;
  bool reviveAdOpen = false;
  bool revived = false;
  bool tapTimeAdOpen = false;
  bool tapTimeUsed = false;
  bool closed = false;
  engine::SubscriptionSet listeners;
};

}  // namespace Core::UI::Level

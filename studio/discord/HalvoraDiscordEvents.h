#pragma once
// The community invite's signals between the manager, the window and the reward handler. Each
// event OnX has a raise operation X that calls it only when it has subscribers.
#include "platform/engine/Event.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscordEvents {
 public:
  /// Open the window after the record's "delayBeforeShow" (real time), or at once.
  static inline engine::Event<> OnShowCrossPromoWindowWithDelay;
  static inline engine::Event<> OnShowCrossPromoWindowImmediately;
  /// The player came back after the join tap: the window plays its reward ending and closes.
  static inline engine::Event<> OnHideDiscordWindow;
  /// Close the window without a reward ending (the invite link was refused).
  static inline engine::Event<> OnCloseDiscordWindow;
  /// The window's join button.
  static inline engine::Event<> OnJoinButtonClicked;
  /// A reward was credited.
  static inline engine::Event<int> OnReceiveReward;

  static void ShowCrossPromoWindowWithDelay() { Raise(OnShowCrossPromoWindowWithDelay); }
  static void ShowCrossPromoWindowImmediately() { Raise(OnShowCrossPromoWindowImmediately); }
  static void HideDiscordWindow() { Raise(OnHideDiscordWindow); }
  static void CloseDiscordWindow() { Raise(OnCloseDiscordWindow); }
  static void JoinButtonClicked() { Raise(OnJoinButtonClicked); }
  static void ReceiveReward(int reward) {
    if (OnReceiveReward.HasSubscribers()) OnReceiveReward(reward);
  }

 private:
  static void Raise(engine::Event<>& e) {
    if (e.HasSubscribers()) e();
  }
};

}  // namespace Wexlor::HalvoraExternals::Discord

#pragma once
// The cross-promotion's signals. The manager, the window, the resources loader, the menu tile
// and the reward handler know each other only through these. Each event OnX has a raise
// operation X that calls it only when it has subscribers.
#include "platform/engine/Event.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoEvents {
 public:
  /// Open the window after the record's "delayBeforeShow" (real time), or at once.
  static inline engine::Event<> OnShowCrossPromoWindowWithDelay;
  static inline engine::Event<> OnShowCrossPromoWindowImmediately;
  /// Close the window (the player came back without installing, or the link was refused).
  static inline engine::Event<> OnHideCrossPromoWindow;
  /// The window's play button.
  static inline engine::Event<> OnDownloadButtonClicked;
  /// The current item's creatives are wanted.
  static inline engine::Event<> OnCrossPromoRequested;
  /// The current item's video is on disk and set on the player.
  static inline engine::Event<> OnCrossPromoReadyToShow;
  /// The current item's creatives could not be had (a refused name, a failed download).
  static inline engine::Event<> OnCrossPromoFailedToLoad;
  /// Every item has paid: nothing is left to promote.
  static inline engine::Event<> OnCrossPromoNotAvailable;
  /// A reward was credited (the window plays its reward ending).
  static inline engine::Event<int> OnReceiveReward;

  static void ShowCrossPromoWindowWithDelay() { Raise(OnShowCrossPromoWindowWithDelay); }
  static void ShowCrossPromoWindowImmediately() { Raise(OnShowCrossPromoWindowImmediately); }
  static void HideCrossPromoWindow() { Raise(OnHideCrossPromoWindow); }
  static void DownloadButtonClicked() { Raise(OnDownloadButtonClicked); }
  static void CrossPromoRequested() { Raise(OnCrossPromoRequested); }
  static void CrossPromoReadyToShow() { Raise(OnCrossPromoReadyToShow); }
  static void CrossPromoFailedToLoad() { Raise(OnCrossPromoFailedToLoad); }
  static void CrossPromoNotAvailable() { Raise(OnCrossPromoNotAvailable); }
  static void ReceiveReward(int reward) {
    if (OnReceiveReward.HasSubscribers()) OnReceiveReward(reward);
  }

 private:
  static void Raise(engine::Event<>& e) {
    if (e.HasSubscribers()) e();
  }
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

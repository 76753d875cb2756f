#pragma once
// The game's only door to advertising. It applies the game's own ad rules (a remote-tunable
// record, the debug switch for interstitials, one pending interstitial at a time, the level
// gate, the auto-reward flag), raises start and end events, and forwards every request to the
// publisher SDK's facade, which owns pacing, the no-ads purchase and the ad mediation.
#include <functional>
#include <string>
#include <string_view>

#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Infrastructure::Services {

class AdsProvider : public engine::DataAsset, public IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.AdsProvider";

  /// The ad rules, overlaid from the remote configuration's "AdsData" text.
  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isBannerEnabled = true;
    bool isStartBannerEnabled = true;
    /// Seconds of game time before the start banner of level 1.
    float showBannerDelay = 10;
    /// The level number from which interstitials are shown.
    int completeLevelsToInterstitial = 3;
    bool isInterstitialTimerEnabled = true;
    /// Seconds of the revive bar on the level-end screens.
    int reviveDuration = 9;
    bool isForcePowerUpEnabled = true;
    int forcePowerUpMaxCountOnLevel = 1;
    bool isInGameAdEnabled = true;
    bool isNoAdsDisableInGameAd = true;
    bool isNoRvDisableInGameAd = true;
    bool isNoAdsDisableCrossPromo = false;
    bool isNoRvDisableCrossPromo = false;

    template <class V>
    void Fields(V& v) {
      v("isBannerEnabled", isBannerEnabled);
      v("isStartBannerEnabled", isStartBannerEnabled);
      v("showBannerDelay", showBannerDelay);
      v("completeLevelsToInterstitial", completeLevelsToInterstitial);
      v("isInterstitialTimerEnabled", isInterstitialTimerEnabled);
      v("reviveDuration", reviveDuration);
      v("isForcePowerUpEnabled", isForcePowerUpEnabled);
      v("forcePowerUpMaxCountOnLevel", forcePowerUpMaxCountOnLevel);
      v("isInGameAdEnabled", isInGameAdEnabled);
      v("isNoAdsDisableInGameAd", isNoAdsDisableInGameAd);
      v("isNoRvDisableInGameAd", isNoRvDisableInGameAd);
      v("isNoAdsDisableCrossPromo", isNoAdsDisableCrossPromo);
      v("isNoRvDisableCrossPromo", isNoRvDisableCrossPromo);
    }
  };

  /// Whether the remote configuration overlays `remoteData` (editor data).
  bool isOverwriteDataFromRemote = false;
  RemoteData remoteData;

  /// The registered facade (null before its creation and after its destruction).
  static inline AdsProvider* Instance = nullptr;
  /// Switched off by the debug options: no interstitial is requested or reported available.
  static inline bool IsInterstitialEnabled = true;

  static inline engine::Event<> OnInterstitialStart;
  static inline engine::Event<> OnInterstitialEnd;
  static inline engine::Event<> OnRewardedStart;
  /// Carries the place name.
  static inline engine::Event<const std::string&> OnRewardedEnd;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  /// Overlays the "AdsData" text when the switch is set; the argument is not used.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// The rules of the registered facade (the authored defaults before it exists).
  static const RemoteData& Remote();
  /// The stored "no_rv_enabled" value: rewarded ads are granted without being shown.
  static bool IsAutoRewardEnabled();

  /// An interstitial may be shown at `place`: the SDK has one, the debug switch is on, no request
  /// is pending and the stored level has reached `completeLevelsToInterstitial`.
  static bool IsInterstitialAvailable(const std::string& place);
  /// Shows an interstitial when the rules allow one; `callback` runs exactly once in every case:
  /// when the ad closes, when the SDK refuses, or at once when the rules refuse.
  static void ShowInterstitial(const std::string& place, std::function<void()> callback);
  /// Asks the SDK for an interstitial; raises OnInterstitialStart when one starts.
  static void ShowInterstitialWithCallback(const std::string& place, std::function<void()> callback);

  static bool IsRewardedAvailable(const std::string& place);
  /// Shows a rewarded ad (or grants it at once with the auto-reward flag). False when none is
  /// available; the callback is then not called. Otherwise the callback runs once, with true only
  /// when the reward was earned, followed by OnRewardedEnd(place).
  static bool TryShowRewarded(const std::string& place, std::function<void(bool)> callback);

  static void ShowBanner();
  static void HideBanner();

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

  /// Whether an interstitial request is pending (for the debug options and tests).
  static bool IsInterstitialRequested() { return isInterstitialRequested; }
  /// Forgets a pending request (a world reset).
  static void ResetRequest() { isInterstitialRequested = false; }

 private:
  static inline bool isInterstitialRequested = false;
  engine::Subscription interstitialDisplayFailed;
};

/// The step between accepting an interstitial request and showing it. It shows nothing and runs
/// the action at once.
class AdsUIProvider {
 public:
  static void ShowInterstitialTimer(const std::function<void()>& action) {
    if (action) action();
  }
};

}  // namespace Infrastructure::Services

#pragma once
// The game's door into the publisher SDK: level and stage reports, currency and promotion
// events, the no-ads switch, ads, the server clock, the load-time report and crash keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "publisher_sdk/HalvoraIAPManager.h"
#include "publisher_sdk/HalvoraSavedSettings.h"
#include "publisher_sdk/IHalvoraAds.h"
#include "publisher_sdk/RemoteGameConfig.h"

namespace HalvoraSpace {

class Halvora {
 public:
  // Read-only properties.
  static bool initialized();
  static const std::string& appVersion();
  static const RemoteGameConfig& remoteConfig();
  static const HalvoraSavedSettings& halvoraSavedSettings();
  static bool debug();
  static bool noAds();

  static void Init();

  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
  static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);

  static void LevelStart(int level, const std::string& context);
  static void LevelComplete(int level, const std::string& context);
  static void LevelFail(int level, const std::string& context);
  static void StageStart(int level, int stage, const std::string& context);
  static void StageComplete(int level, int stage, const std::string& context);
  static void StageFail(int level, int stage, const std::string& context);

  static void SoftIncome(int amount, int total, const std::string& place);
  static void SoftOutcome(int amount, int total, const std::string& place);
  static void HardIncome(int amount, int total, const std::string& place);
  static void HardOutcome(int amount, int total, const std::string& place);

  /// Turns ads off for good (saved); rewarded ads stay available.
  static void NoAds();
  /// Reports a store purchase (analytics and attribution).
  static void SendIAP(const HalvoraPurchase& purchaseEventArgs, bool valid);

  static void ShowBanner();
  static void HideBanner();
  static void StopBannerAutoRefresh();
  static void StartBannerAutoRefresh();
  static bool ShowInterstitial(const std::string& placement);
  /// True when an interstitial starts (the callback runs when it closes); false when none does
  /// (the callback has then run, once, before the return).
  static bool ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback);
  static bool InterstitialAvailable(const std::string& placement);
  static bool RewardedAvailable(const std::string& placement);
  static void RewardedButtonActive(const std::string& placement);
  /// The callback runs exactly once, with true only when the reward was earned.
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);

  /// The server clock in Unix seconds, -1 when it cannot be had; answered when the request ends.
  static void GetServerTime(std::function<void(int64_t)> onAnswer);
  static void ShowRatePopup();
  /// Opens the consent popup again.
  static void ShowGDPRPopup();
  /// Once per process: the "game_start" event with the load time and the launch count.
  static void LogGameLoadTime();
  static void CrashReportCustomKey(const std::string& key, const std::string& value);

  /// The ads the facade forwards to: MediatedAds unless replaced (tests); nullptr plugs
  /// MediatedAds back.
  static void SetAds(std::unique_ptr<IHalvoraAds> ads);
  static IHalvoraAds& Ads();

 private:
  static void CurrencyEvent(const std::string& eventName, int amount, int total, const std::string& place);
  static inline std::unique_ptr<IHalvoraAds> ads;
};

}  // namespace HalvoraSpace

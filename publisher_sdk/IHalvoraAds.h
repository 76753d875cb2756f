#pragma once
// What the SDK's facade asks of the ads: MediatedAds (HalvoraAds.h) unless a test plugs its own
// in with Halvora::SetAds.
#include <functional>
#include <string>

namespace HalvoraSpace {

class IHalvoraAds {
 public:
  virtual ~IHalvoraAds() = default;

  /// Starts the ads (the end of the SDK's start-up).
  virtual void Init() = 0;
  virtual bool InterstitialAvailable(const std::string& placement) = 0;
  /// True when an interstitial starts; `onClosed` then runs once when it closes or fails to
  /// display. False when none starts; `onClosed` has then run once, before the return.
  virtual bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
  virtual bool RewardedAvailable(const std::string& placement) = 0;
  /// `onDone` runs exactly once: true only when the reward was earned.
  virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onDone) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void StopBannerAutoRefresh() = 0;
  virtual void StartBannerAutoRefresh() = 0;
};

}  // namespace HalvoraSpace

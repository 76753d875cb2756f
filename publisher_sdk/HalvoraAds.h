#pragma once
// Interstitial, rewarded and banner ads on the ad mediation SDK: set up once the publisher
// configuration is known, one ad of each full-screen format kept loaded with a growing retry
// delay, the interstitial pacing of `ad_config` and the per-placement switches, exactly one
// callback for every show request, every step as an analytics event, every paid impression to
// the attribution SDK and (when enabled) to the platform bridge. Lives on the persistent
// object "[Ads]"; its state is static. The game reaches it through the facade Halvora.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/mediation/Mediation.h"
#include "publisher_sdk/IHalvoraAds.h"

namespace HalvoraSpace {

class HalvoraAds : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "HalvoraSpace.HalvoraAds";

  HalvoraAds() = default;
  HalvoraAds(const HalvoraAds&) = delete;  // one instance, never copied

  /// The text of a placement's status in `ads_placements`: only "on" lets ads through.
  enum class remotePlacmentStatus : int { on = 0, off = 1 };

  /// Creates "[Ads]" and starts the set-up (once; later calls do nothing).
  static void Init();

  static bool InterstitialAvailable(const std::string& placement);
  /// True when an interstitial starts: the callback then runs once, when it closes or fails to
  /// display. False otherwise, the callback having run once before the return.
  static bool ShowInterstitial(const std::string& placement, std::function<void()> onCloseInterstitialCallback);
  static bool RewardedAvailable(const std::string& placement);
  /// The callback runs exactly once: false at once when no ad can be shown (also while another
  /// rewarded ad is on screen), false on a display failure, else at the close with whether the
  /// reward was earned.
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);
  static void ShowBanner();
  static void HideBanner();
  static void StopBannerAutoRefresh();
  static void StartBannerAutoRefresh();
  static bool IsBannerEnabled();

  /// The interstitial rules: SDK ready, no load running, placement on, timing met.
  static bool ShouldShowinterstitial(const std::string& placement);
  /// A placement is off when its first `ads_placements` entry has a status other than "on".
  static bool IsPlacementOff(const std::string& placement);
  /// `after_first_start` on a first installation while it is above 0, else `after_start`.
  static float AfterStartDelay();
  /// An ad event carrying the ad's network name, network placement and revenue.
  static void AdEvent(const std::string& name, const std::string& placement, const engine::mediation::AdInfo& ad,
                      const std::string& context, bool batchMode);
  /// The attribution SDK's report of a paid impression.
  static void SendAdRevenueToAttribution(const engine::mediation::AdInfo& ad);

  static constexpr const char* FIRST_INSTALLATION = "firstInstallation";

  static inline engine::Ref<HalvoraAds> adsInstance;
  static inline bool gdprDone = false;
  static inline bool adsSdkInitialized = false;
  static inline bool interstitialFetching = false;
  static inline bool interstitialFetched = false;
  static inline bool _skipStartInterstitialAds = false;
  static inline float fetchRewardDelay = 0;
  static inline float fetchInterstitialDelay = 0;
  static inline float gameStartTime = 0;
  static inline float timeSinceLastInterstitial = 0;
  static inline float timeSinceLastRewarded = 0;
  static inline float timeBetweenFetch = 35;
  static inline std::vector<int> betweenInterstitialArray;
  static inline int interstitalCounter = 0;
  static inline float interstitialFetchCount = 0;
  static inline float rewardedFetchCount = 0;
  static inline std::function<void()> CloseInterstitialCallback;
  static inline std::function<void(bool)> ShowRewardedCallback;
  static inline bool rewarded = false;
  static inline bool rewardedFetching = false;
  static inline bool rewardedFetched = false;
  static inline bool rewardedShowing = false;
  /// An interstitial is on screen (started, not yet closed or failed).
  static inline bool interstitialShowing = false;
  static inline std::string interstitial_placement;
  static inline std::string rewarded_placement;
  static inline std::string _bannerAdUnits;
  static inline std::string _interstitialAdUnits;
  static inline std::string _rewardedVideoAdUnits;
  static inline bool shouldShowBanner = false;
  static inline bool bannerInitialized = false;
  static inline bool bannerShowing = false;

  /// Back to the state before Init (a world reset).
  static void ResetState();

 private:
  engine::Routine SetupRoutine();
  engine::Routine InterstitialFetchLoop();
  engine::Routine RewardedFetchLoop();
  engine::Routine BannerRoutine();
  void StartInterstitialFetchLoop();
  void StartRewardedFetchLoop();
  static void FetchInterstitial();
  static void FetchRewarded();
  void SetupInterstitial();
  void SetupRewarded();
  void SetupBanner();
  void RegisterBridgeRevenueReport();

  engine::SubscriptionSet callbacks;
  engine::RoutineHandle interstitialLoop, rewardedLoop, bannerShow;
};

/// The facade's ads (Halvora::SetAds), backed by HalvoraAds.
class MediatedAds final : public IHalvoraAds {
 public:
  void Init() override { HalvoraAds::Init(); }
  bool InterstitialAvailable(const std::string& placement) override {
    return HalvoraAds::InterstitialAvailable(placement);
  }
  bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
    return HalvoraAds::ShowInterstitial(placement, std::move(onClosed));
  }
  bool RewardedAvailable(const std::string& placement) override { return HalvoraAds::RewardedAvailable(placement); }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onDone) override {
    HalvoraAds::ShowRewarded(placement, std::move(onDone));
  }
  void ShowBanner() override { HalvoraAds::ShowBanner(); }
  void HideBanner() override { HalvoraAds::HideBanner(); }
  void StopBannerAutoRefresh() override { HalvoraAds::StopBannerAutoRefresh(); }
  void StartBannerAutoRefresh() override { HalvoraAds::StartBannerAutoRefresh(); }
};

}  // namespace HalvoraSpace

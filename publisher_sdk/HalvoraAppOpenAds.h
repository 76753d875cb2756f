#pragma once
// App-open ads of the mediation SDK: one when the game starts, one when the player comes back
// after a pause (no more often than the remote delay), one right after an interstitial closes,
// each as the remote record AppOpenAdsData allows. Lives on the persistent object
// "[HalvoraAppOpenAds]", made by the start-up hook Initialize after the first scene has loaded;
// keeps one ad loaded, retrying a failed load after 2, 4, 8 ... 64 s.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace HalvoraSpace {

/// The remote record RemoteGameConfig::AppOpenAdsData.
struct AppOpenAdsData {
  bool enabled = false;
  std::string adUnitId;
  bool onPauseEnabled = false;
  int onPauseDelay = 0;
  bool afterInterstitial = false;

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("adUnitId", adUnitId);
    v("onPauseEnabled", onPauseEnabled);
    v("onPauseDelay", onPauseDelay);
    v("afterInterstitial", afterInterstitial);
  }
};

class HalvoraAppOpenAds : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "HalvoraSpace.HalvoraAppOpenAds";

  HalvoraAppOpenAds() = default;
  HalvoraAppOpenAds(const HalvoraAppOpenAds&) = delete;  // one instance, never copied

  /// The start-up hook after the first scene load: creates "[HalvoraAppOpenAds]" (once).
  static void Initialize();
  /// The instance on "[HalvoraAppOpenAds]", if made.
  static HalvoraAppOpenAds* Instance();

  /// The one show path ("app_start", "app_pause", "after_interstitial"): false when ads are off
  /// or no app-open ad is ready.
  bool TryShowAppOpenAd(const std::string& placement);
  /// Loads the unit and sends "appopen_fetch".
  void FetchAppOpenAd();

  /// Set once the start show has happened or been given up (nothing in the game reads it).
  static bool AppOpenAdShownOrSkipped() { return shownOrSkipped; }

  void Start() override;
  void OnApplicationPause(bool paused) override;

  bool adsSdkInitialized = false;
  std::string appopen_placement;
  std::string appOpenAdUnits;
  int appOpenRetryAttempt = 0;
  bool appOpenAdLoaded = false;
  float appOpenAdsOnPauseNextTime = 0;
  bool appOpenAdsCanShow = true;
  bool appOpenAdsEnabled = false;
  bool appOpenAdsOnPauseEnabled = false;
  int appOpenAdsOnPauseDelay = 0;
  bool appOpenAdsAfterInterstitial = false;

  /// Back to the state before Initialize (a world reset).
  static void ResetState();

 private:
  engine::Routine StartupRoutine();
  engine::Routine StartShowRoutine();
  engine::Routine RetryFetch(float seconds);
  /// Marks the start show as given up when `condition` has not held within 3 s; stops nothing.
  static engine::Routine Watchdog(std::function<bool()> condition);
  void RegisterCallbacks();

  static inline bool shownOrSkipped = false;
  static inline engine::Ref<HalvoraAppOpenAds> instance;
  engine::SubscriptionSet callbacks;
};

}  // namespace HalvoraSpace

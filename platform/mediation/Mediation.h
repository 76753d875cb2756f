#pragma once
// The ad mediation SDK as the game uses it: initialise with a key, then load, test and show
// interstitial, rewarded and app-open ads by ad unit, and run a banner. Every outcome arrives as
// a callback on the main thread, in a later frame than the request, with the ad's info or the
// error's info; each callback takes several listeners.
//
// On this desktop build the ad networks behind the SDK are FakeNetwork (FakeNetwork.h), which a
// test scripts per ad unit; by default every unit fills after 0.5 s and a shown ad closes after
// 2 s of real time, with the reward.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"

namespace engine::mediation {

enum class AdFormat : int { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3 };
/// "interstitial", "rewarded", "app_open", "banner".
std::string_view AdFormatName(AdFormat format);

/// How one network of a waterfall answered the load.
enum class AdLoadState : int { AdLoadNotAttempted = 0, AdLoaded = 1, AdFailedToLoad = 2 };
/// The state's name, e.g. "AdLoaded".
std::string_view AdLoadStateName(AdLoadState state);

enum class ErrorCode : int {
  Unspecified = 0,
  NoFill = 1,
  NetworkError = 2,
  NetworkTimeout = 3,
  SdkNotInitialized = 4,
  InvalidAdUnit = 5,
  AdNotReady = 6,
  FullscreenAdAlreadyShowing = 7,
  DisplayFailed = 8,
};
/// The code's name, e.g. "NoFill".
std::string_view ErrorCodeName(ErrorCode code);

struct NetworkError {
  ErrorCode code = ErrorCode::Unspecified;
  std::string message;
};

struct NetworkResponse {
  std::string networkName;
  AdLoadState loadState = AdLoadState::AdLoadNotAttempted;
  long latencyMillis = 0;
  std::optional<NetworkError> error;
};

struct WaterfallInfo {
  std::string name;
  long latencyMillis = 0;
  std::vector<NetworkResponse> networkResponses;
};

/// A loaded or shown ad.
struct AdInfo {
  std::string adUnitIdentifier;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  std::string networkPlacement;
  std::string creativeIdentifier;
  /// The placement the ad was shown with ("" before a show).
  std::string placement;
  /// What the impression paid, in USD.
  double revenue = 0;
  WaterfallInfo waterfallInfo;
};

struct ErrorInfo {
  ErrorCode code = ErrorCode::Unspecified;
  std::string message;
  WaterfallInfo waterfallInfo;
};

struct Reward {
  std::string label;
  int amount = 0;
};

struct MediatedNetworkInfo {
  std::string name;
  std::string adapterVersion;
  std::string sdkVersion;
};

/// Callbacks of a full-screen format; the first argument is the ad unit id.
struct FullScreenCallbacks {
  Event<const std::string&, const AdInfo&> OnAdLoaded;
  Event<const std::string&, const ErrorInfo&> OnAdLoadFailed;
  Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailed;
  Event<const std::string&, const AdInfo&> OnAdDisplayed;
  Event<const std::string&, const AdInfo&> OnAdHidden;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
  Event<const std::string&, const AdInfo&> OnAdClicked;
  /// Rewarded ads only: the player earned the reward (before the ad is hidden).
  Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedReward;
};

struct BannerCallbacks {
  Event<const std::string&, const AdInfo&> OnAdLoaded;
  Event<const std::string&, const ErrorInfo&> OnAdLoadFailed;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
  Event<const std::string&, const AdInfo&> OnAdClicked;
};

enum class BannerPosition : int { TopCenter = 0, BottomCenter = 1 };

class Mediation {
 public:
  /// The account's SDK key (never logged). Must be set before InitializeSdk.
  static void SetSdkKey(const std::string& key);
  /// Starts the SDK; OnSdkInitialized is raised when it is ready. Without a valid key (86
  /// letters and digits) it logs an error and never becomes ready.
  static void InitializeSdk();
  static bool IsInitialized();
  static inline Event<> OnSdkInitialized;

  static std::vector<MediatedNetworkInfo> GetAvailableMediatedNetworks();
  static void ShowMediationDebugger();

  // Interstitial, rewarded and app-open ads.
  /// Loads an ad of the unit; nothing when one is loading or loaded already.
  static void LoadAd(AdFormat format, const std::string& adUnitId);
  static bool IsAdReady(AdFormat format, const std::string& adUnitId);
  /// Shows the loaded ad; a unit without a loaded ad, or a show while another full-screen ad is
  /// on screen, ends in OnAdDisplayFailed.
  static void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);
  /// The callbacks of a full-screen format (Interstitial, Rewarded, AppOpen).
  static FullScreenCallbacks& Callbacks(AdFormat format);

  static inline FullScreenCallbacks Interstitial;
  static inline FullScreenCallbacks Rewarded;
  static inline FullScreenCallbacks AppOpen;
  static inline BannerCallbacks Banner;

  // Banners. Created banners load at once and reload every refresh interval while their
  // automatic refresh is on; each load shown on screen is one paid impression.
  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static void StartBannerAutoRefresh(const std::string& adUnitId);
  static void StopBannerAutoRefresh(const std::string& adUnitId);
};

}  // namespace engine::mediation

#pragma once
// The ad networks behind the mediation SDK on this desktop build, scriptable per ad unit and
// recording what the game asked for.
//
// Default behaviour (after a world reset or Reset): the SDK is ready 0.1 s after InitializeSdk;
// every unit fills 0.5 s after a load; a shown ad is displayed (and paid) in the next frame and
// hidden 2 s of real time later, a rewarded ad granting its reward just before it is hidden;
// banners reload every 30 s while shown. All times are the engine's real (unscaled) time; due
// work runs at the input step of the frame, never in the frame that asked for it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/mediation/Mediation.h"

namespace engine::mediation {

/// What the networks do with the loads and shows of one ad unit.
struct UnitScript {
  /// A load fills; otherwise it fails with NoFill.
  bool fill = true;
  /// Real seconds from a load to its outcome.
  float loadLatency = 0.5f;
  /// Real seconds a shown ad stays on screen before it is hidden.
  float showSeconds = 2.0f;
  /// A show fails to display (the loaded ad is used up).
  bool displayFails = false;
  /// A shown rewarded ad grants its reward before it is hidden.
  bool reward = true;
  /// The player taps a shown ad once, right after it is displayed.
  bool click = false;
  /// What each impression pays, in USD.
  double revenue = 0.0002;
  std::string networkName = "DesktopAds";
  std::string networkPlacement = "desktop-placement";
  std::string creativeIdentifier = "desktop-creative";
};

/// The network-wide behaviour of FakeNetwork.
struct FakeNetworkSettings {
  /// Real seconds from InitializeSdk to the SDK being ready.
  float initLatency = 0.1f;
  /// Real seconds between two loads of a shown banner while its refresh is on.
  float bannerRefreshSeconds = 30.0f;
  Reward reward{"coins", 1};
  /// The networks the SDK reports as mediated.
  std::vector<MediatedNetworkInfo> networks{{"DesktopAds", "1.4.0", "2.1.0"}, {"DesktopVideo", "0.9.2", "0.9.0"}};
};

class FakeNetwork {
 public:
  /// Back to the default behaviour: default scripts, nothing loaded or recorded, SDK not started.
  static void Reset();
  /// What a world reset does: Reset, and every listener of the mediation events is dropped, so
  /// that a new world starts clean.
  static void ResetWorld();

  // Scripting.
  /// The script of one unit for every later load and show.
  static void SetScript(const std::string& adUnitId, UnitScript script);
  /// The script of every unit that has none of its own.
  static void SetDefaultScript(UnitScript script);
  static const UnitScript& ScriptOf(const std::string& adUnitId);
  static inline FakeNetworkSettings settings;
  /// The player taps the ad of the unit that is on screen (a full-screen ad or a shown banner).
  static void Click(AdFormat format, const std::string& adUnitId);

  // What the game asked for.
  struct Request {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;  // shows only
    double time = 0;        // real time of the request
  };
  static const std::vector<Request>& Loads();
  static const std::vector<Request>& Shows();
  /// Real times of the loads of one unit and format.
  static std::vector<double> LoadTimes(AdFormat format, const std::string& adUnitId);
  /// The full-screen ad on screen, if any.
  static std::optional<Request> OnScreen();

  struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    Color background = Color(0, 0, 0, 0);
    bool showing = false;
    bool autoRefresh = true;
    bool loaded = false;
    int loads = 0;
  };
  static std::optional<BannerState> Banner(const std::string& adUnitId);

  static bool DebuggerShown();
  /// The key given to the SDK (for tests; never logged).
  static const std::string& SdkKey();
  static bool InitializeRequested();

  /// The frame step: runs the work that is due. Registered as an input hook at first use.
  static void Tick();
  /// Scheduled pieces of work (loads ending, shows, refreshes, callbacks) run since the process
  /// started.
  static std::uint64_t WorkRun();
};

}  // namespace engine::mediation

/*
 * Simulates the ad networks behind the mediation SDK by turning requests into timed work. Calls on
 * Mediation check and change one shared State, then queue closures through After; Tick runs the
 * due ones, which finish the state change and raise Mediation's events. Full-screen ads go from
 * loading to ready to on screen, while a banner keeps a slot that reloads itself through a
 * numbered timer. A valid key and InitializeSdk must come first, since loads and shows fail until
 * the queued initialization has run. Scripts and settings decide the outcomes.
 */
#include "platform/mediation/FakeNetwork.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine::mediation {

namespace {

using Key = std::pair<AdFormat, std::string>;

// At most one of loading and ready is true: LoadAd ignores a unit with either set, the end of the
// load turns loading off, and ShowAd turns ready off when it uses the ad. The info stays after
// that, because Click reads it while the ad is on screen.
struct AdState {
  bool loading = false;
  bool ready = false;
  AdInfo info;  // the loaded ad
};

struct BannerSlot {
  FakeNetwork::BannerState state;
  AdInfo info;         // the last ad loaded
  bool loading = false;
  int refreshTimer = 0;  // bumped to cancel an armed refresh
};

struct Due {
  // Absolute unscaled time from which the work may run, not a delay.
  double time;
  int frame;  // frame that scheduled it: due work never runs in that frame
  std::function<void()> fn;
};

struct State {
  std::string key;
  bool initRequested = false;
  bool initialized = false;
  bool debuggerShown = false;
  UnitScript defaultScript;
  std::map<std::string, UnitScript> scripts;
  std::map<Key, AdState> ads;
  std::map<std::string, BannerSlot> banners;
  // One slot shared by the full-screen formats, so a rewarded ad on screen also blocks an
  // interstitial.
  std::optional<FakeNetwork::Request> onScreen;
  std::vector<FakeNetwork::Request> loads, shows;
  std::vector<Due> due;
  std::vector<Due> running;  // Tick's list of due work; keeps its storage from frame to frame
  State() {
    // Room for a session's usual work up front (a banner's refresh, a load or two), so that
    // scheduling it in the middle of play does not grow the lists.
    due.reserve(16);
    running.reserve(16);
  }
};

State& S() {
  static State state;
  return state;
}

std::uint64_t workRun = 0;  // never reset: a count for the whole process

// Replacing State also empties the due list, so a load still waiting there raises nothing
// afterwards. The settings are a static outside State and need their own line to return to the
// defaults.
void ClearState() {
  S() = State{};
  FakeNetwork::settings = FakeNetworkSettings{};
}

void ClearCallbacks(FullScreenCallbacks& c) {
  c.OnAdLoaded.Clear();
  c.OnAdLoadFailed.Clear();
  c.OnAdDisplayFailed.Clear();
  c.OnAdDisplayed.Clear();
  c.OnAdHidden.Clear();
  c.OnAdRevenuePaid.Clear();
  c.OnAdClicked.Clear();
  c.OnAdReceivedReward.Clear();
}

// Listeners live in Mediation's static events, which replacing State does not touch.
void ClearListeners() {
  Mediation::OnSdkInitialized.Clear();
  ClearCallbacks(Mediation::Interstitial);
  ClearCallbacks(Mediation::Rewarded);
  ClearCallbacks(Mediation::AppOpen);
  Mediation::Banner.OnAdLoaded.Clear();
  Mediation::Banner.OnAdLoadFailed.Clear();
  Mediation::Banner.OnAdRevenuePaid.Clear();
  Mediation::Banner.OnAdClicked.Clear();
}

State& Ready() { return S(); }

// Queues work for Tick. A negative delay counts as zero, and the frame number is stored because a
// zero delay would otherwise be due at once: After(0) called in frame 10 runs in frame 11 at the
// earliest.
void After(float seconds, std::function<void()> fn) {
  State& s = Ready();
  s.due.push_back(Due{Time::unscaledTimeAsDouble() + std::max(0.0f, seconds), Time::frameCount(), std::move(fn)});
}

// Rounds to the nearest millisecond: 0.29f is stored slightly below 0.29, so plain truncation
// would give 289 instead of 290.
long Millis(float seconds) { return static_cast<long>(std::lround(static_cast<double>(seconds) * 1000.0)); }

// Builds a waterfall with a single network response, which repeats the waterfall's latency. The
// response carries an error only when the load was not filled.
WaterfallInfo Waterfall(const UnitScript& script, bool filled) {
  WaterfallInfo w;
  w.name = "Desktop Waterfall";
  w.latencyMillis = Millis(script.loadLatency);
  NetworkResponse r;
  r.networkName = script.networkName;
  r.latencyMillis = w.latencyMillis;
  r.loadState = filled ? AdLoadState::AdLoaded : AdLoadState::AdFailedToLoad;
  if (!filled) r.error = NetworkError{ErrorCode::NoFill, "No fill"};
  w.networkResponses.push_back(std::move(r));
  return w;
}

AdInfo LoadedAd(AdFormat format, const std::string& unit, const UnitScript& script) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.format = format;
  info.networkName = script.networkName;
  info.networkPlacement = script.networkPlacement;
  info.creativeIdentifier = script.creativeIdentifier;
  info.revenue = script.revenue;
  info.waterfallInfo = Waterfall(script, true);
  return info;
}

ErrorInfo Failure(ErrorCode code, std::string message, WaterfallInfo waterfall = {}) {
  return ErrorInfo{code, std::move(message), std::move(waterfall)};
}

// Reports a failed show through the queue, so that ShowAd returns before listeners hear of it. The
// queued work owns the error and the info until it runs.
void FailDisplay(AdFormat format, const std::string& unit, ErrorInfo error, AdInfo info) {
  After(0, [format, unit, error = std::move(error), info = std::move(info)] {
    Mediation::Callbacks(format).OnAdDisplayFailed.Invoke(unit, error, info);
  });
}

void LoadBanner(const std::string& unit);

// Raising refreshTimer leaves this refresh as the only live one, since the queued work compares
// the number it was armed with. If ShowBanner arms timer 1 and HideBanner raises the count to 2,
// the work still runs at its time but returns without loading.
void ArmBannerRefresh(const std::string& unit) {
  auto slot = Ready().banners.try_emplace(unit).first;
  const int timer = ++slot->second.refreshTimer;
  // The work names its banner by the slot's key: slots are never removed (a reset drops the
  // scheduled work with them), and a capture this small is held inside the function, so that
  // arming a refresh allocates nothing.
  const std::string* key = &slot->first;
  After(FakeNetwork::settings.bannerRefreshSeconds, [key, timer] {
    auto it = S().banners.find(*key);
    if (it == S().banners.end() || it->second.refreshTimer != timer) return;
    if (it->second.state.showing && it->second.state.autoRefresh) LoadBanner(it->first);
  });
}

// Starts one load and, when it ends, arms the next refresh if the banner is shown with refresh on,
// so loads and refreshes keep each other going. A request made while a load is running is dropped.
void LoadBanner(const std::string& unit) {
  State& s = Ready();
  BannerSlot& b = s.banners[unit];
  if (b.loading) return;
  if (!s.initialized) {
    After(0, [unit] {
      Mediation::Banner.OnAdLoadFailed.Invoke(unit, Failure(ErrorCode::SdkNotInitialized, "The SDK is not initialized"));
    });
    return;
  }
  b.loading = true;
  // A copy, so the load ends as the script stood when it started, even if SetScript changes it
  // meanwhile.
  const UnitScript script = FakeNetwork::ScriptOf(unit);
  After(script.loadLatency, [unit, script] {
    BannerSlot& slot = S().banners[unit];
    slot.loading = false;
    ++slot.state.loads;
    if (script.fill) {
      slot.state.loaded = true;
      slot.info = LoadedAd(AdFormat::Banner, unit, script);
      slot.info.placement = "";
      // Listeners get a copy, and the slot is looked up again after they run, because a listener
      // may show or hide the banner and that decides whether this load is paid.
      const AdInfo info = slot.info;
      Mediation::Banner.OnAdLoaded.Invoke(unit, info);
      if (S().banners[unit].state.showing) Mediation::Banner.OnAdRevenuePaid.Invoke(unit, info);
    } else {
      // A failed load leaves loaded and info as they were, so an earlier ad stays in the slot.
      Mediation::Banner.OnAdLoadFailed.Invoke(unit, Failure(ErrorCode::NoFill, "No fill", Waterfall(script, false)));
    }
    // Reached after a failure too, so an unfilled banner on screen tries again after the refresh
    // interval.
    const FakeNetwork::BannerState& st = S().banners[unit].state;
    if (st.showing && st.autoRefresh) ArmBannerRefresh(unit);
  });
}

bool ValidKey(const std::string& key) {
  if (key.size() != 86) return false;
  // The unsigned type keeps bytes above 127 in the range std::isalnum accepts; a negative char
  // would be undefined behaviour.
  for (unsigned char c : key)
    if (!std::isalnum(c)) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- names

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Banner: return "banner";
  }
  return "unknown";
}

std::string_view AdLoadStateName(AdLoadState state) {
  switch (state) {
    case AdLoadState::AdLoadNotAttempted: return "AdLoadNotAttempted";
    case AdLoadState::AdLoaded: return "AdLoaded";
    case AdLoadState::AdFailedToLoad: return "AdFailedToLoad";
  }
  return "Unknown";
}

std::string_view ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::Unspecified: return "Unspecified";
    case ErrorCode::NoFill: return "NoFill";
    case ErrorCode::NetworkError: return "NetworkError";
    case ErrorCode::NetworkTimeout: return "NetworkTimeout";
    case ErrorCode::SdkNotInitialized: return "SdkNotInitialized";
    case ErrorCode::InvalidAdUnit: return "InvalidAdUnit";
    case ErrorCode::AdNotReady: return "AdNotReady";
    case ErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case ErrorCode::DisplayFailed: return "DisplayFailed";
  }
  return "Unknown";
}

// ---------------------------------------------------------------- the SDK

void Mediation::SetSdkKey(const std::string& key) { Ready().key = key; }

void Mediation::InitializeSdk() {
  State& s = Ready();
  if (s.initRequested) return;
  // A rejected key leaves initRequested false, so InitializeSdk can be called again once a good
  // key is set.
  if (!ValidKey(s.key)) {
    Debug::LogError("[Mediation] The SDK key is missing or malformed (86 letters and digits expected); "
                    "ads stay off.");
    return;
  }
  s.initRequested = true;
  After(FakeNetwork::settings.initLatency, [] {
    // Set before the event, so that a listener can load ads straight away.
    S().initialized = true;
    Mediation::OnSdkInitialized.Invoke();
  });
}

bool Mediation::IsInitialized() { return Ready().initialized; }

std::vector<MediatedNetworkInfo> Mediation::GetAvailableMediatedNetworks() {
  Ready();
  return FakeNetwork::settings.networks;
}

void Mediation::ShowMediationDebugger() {
  Ready().debuggerShown = true;
  Debug::Log("[Mediation] Mediation debugger opened.");
}

FullScreenCallbacks& Mediation::Callbacks(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return Rewarded;
    case AdFormat::AppOpen: return AppOpen;
    default: return Interstitial;
  }
}

void Mediation::LoadAd(AdFormat format, const std::string& adUnitId) {
  State& s = Ready();
  if (format == AdFormat::Banner) {
    Debug::LogWarning("[Mediation] Banners load through CreateBanner.");
    return;
  }
  // Recorded before the checks below, so Loads also holds requests that are then ignored or fail.
  // Banner loads are not in it; a slot counts its own in state.loads.
  s.loads.push_back(FakeNetwork::Request{format, adUnitId, "", Time::unscaledTimeAsDouble()});
  AdState& ad = s.ads[Key{format, adUnitId}];
  if (ad.loading || ad.ready) return;
  // Neither failure sets loading, so the unit can be requested again at once.
  if (!s.initialized || adUnitId.empty()) {
    const ErrorInfo error = !s.initialized ? Failure(ErrorCode::SdkNotInitialized, "The SDK is not initialized")
                                           : Failure(ErrorCode::InvalidAdUnit, "No ad unit id");
    After(0, [format, adUnitId, error] { Mediation::Callbacks(format).OnAdLoadFailed.Invoke(adUnitId, error); });
    return;
  }
  ad.loading = true;
  const UnitScript script = FakeNetwork::ScriptOf(adUnitId);
  After(script.loadLatency, [format, adUnitId, script] {
    AdState& a = S().ads[Key{format, adUnitId}];
    a.loading = false;
    if (script.fill) {
      // The ad is ready and its info stored before the event, so a listener can call ShowAd from
      // OnAdLoaded.
      a.ready = true;
      a.info = LoadedAd(format, adUnitId, script);
      const AdInfo info = a.info;
      Mediation::Callbacks(format).OnAdLoaded.Invoke(adUnitId, info);
    } else {
      Mediation::Callbacks(format).OnAdLoadFailed.Invoke(
          adUnitId, Failure(ErrorCode::NoFill, "No fill", Waterfall(script, false)));
    }
  });
}

bool Mediation::IsAdReady(AdFormat format, const std::string& adUnitId) {
  State& s = Ready();
  // Uses find so that asking about an unknown unit adds no entry.
  auto it = s.ads.find(Key{format, adUnitId});
  return s.initialized && it != s.ads.end() && it->second.ready;
}

// The checks go from the SDK to the screen to the ad, and the first that fails names the error. An
// ad refused because another one is showing stays ready and can be shown later.
void Mediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  State& s = Ready();
  s.shows.push_back(FakeNetwork::Request{format, adUnitId, placement, Time::unscaledTimeAsDouble()});
  AdState& ad = s.ads[Key{format, adUnitId}];
  AdInfo info = ad.info;
  info.placement = placement;
  if (!s.initialized) {
    FailDisplay(format, adUnitId, Failure(ErrorCode::SdkNotInitialized, "The SDK is not initialized"), info);
    return;
  }
  if (s.onScreen) {
    FailDisplay(format, adUnitId, Failure(ErrorCode::FullscreenAdAlreadyShowing, "Another ad is already showing"),
                info);
    return;
  }
  if (!ad.ready) {
    FailDisplay(format, adUnitId, Failure(ErrorCode::AdNotReady, "No ad is loaded for this unit"), info);
    return;
  }
  // Used up before the script is consulted, so a display failure also costs the ad and the unit
  // needs a new load.
  ad.ready = false;
  const UnitScript script = FakeNetwork::ScriptOf(adUnitId);
  if (script.displayFails) {
    FailDisplay(format, adUnitId, Failure(ErrorCode::DisplayFailed, "The ad could not be displayed"), info);
    return;
  }
  // The screen is taken now, not when OnAdDisplayed is raised, so a second ShowAd in the same
  // frame gets FullscreenAdAlreadyShowing. The last entry of shows is the request recorded above.
  s.onScreen = s.shows.back();
  After(0, [format, adUnitId, info, click = script.click] {
    FullScreenCallbacks& c = Mediation::Callbacks(format);
    c.OnAdDisplayed.Invoke(adUnitId, info);
    c.OnAdRevenuePaid.Invoke(adUnitId, info);
    if (click) c.OnAdClicked.Invoke(adUnitId, info);
  });
  // Queued after the display work, and Tick keeps the queue's order, so even with showSeconds at 0
  // the ad is displayed before it is hidden.
  After(script.showSeconds, [format, adUnitId, info, grant = script.reward && format == AdFormat::Rewarded] {
    FullScreenCallbacks& c = Mediation::Callbacks(format);
    if (grant) c.OnAdReceivedReward.Invoke(adUnitId, FakeNetwork::settings.reward, info);
    // The screen is freed before OnAdHidden, so a listener can show the next ad from there, while
    // reward listeners still find this one on screen.
    S().onScreen.reset();
    c.OnAdHidden.Invoke(adUnitId, info);
  });
}

void Mediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  State& s = Ready();
  if (s.banners.count(adUnitId)) {
    Debug::LogWarning("[Mediation] The banner " + adUnitId + " exists already.");
    return;
  }
  // The slot starts hidden with refresh on, so its first load is unpaid and arms no refresh unless
  // ShowBanner is called before it ends.
  s.banners[adUnitId].state.position = position;
  LoadBanner(adUnitId);
}

namespace {
// The pointer leads into a std::map, so it stays valid when other banners are added.
BannerSlot* FindBanner(const std::string& unit) {
  State& s = Ready();
  auto it = s.banners.find(unit);
  if (it != s.banners.end()) return &it->second;
  Debug::LogWarning("[Mediation] No banner was created for " + unit + ".");
  return nullptr;
}
}  // namespace

void Mediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  if (BannerSlot* b = FindBanner(adUnitId)) b->state.background = color;
}

void Mediation::ShowBanner(const std::string& adUnitId) {
  BannerSlot* b = FindBanner(adUnitId);
  if (!b || b->state.showing) return;
  b->state.showing = true;
  // An ad loaded while the banner was hidden is paid here. Without one, the load that fills while
  // the banner is showing pays instead.
  if (b->state.loaded) {
    // Named by the slot's key, as a refresh is (ArmBannerRefresh).
    const std::string* key = &S().banners.find(adUnitId)->first;
    After(0, [key] {
      const BannerSlot& slot = S().banners[*key];
      if (slot.state.showing) Mediation::Banner.OnAdRevenuePaid.Invoke(*key, slot.info);
    });
  }
  if (b->state.autoRefresh) ArmBannerRefresh(adUnitId);
}

void Mediation::HideBanner(const std::string& adUnitId) {
  if (BannerSlot* b = FindBanner(adUnitId)) {
    b->state.showing = false;
    // Cancels the armed refresh. A load under way still ends but, if the banner is still hidden,
    // is neither paid nor followed by a refresh.
    ++b->refreshTimer;
  }
}

void Mediation::StartBannerAutoRefresh(const std::string& adUnitId) {
  BannerSlot* b = FindBanner(adUnitId);
  // Returning when refresh is already on keeps the running timer; arming again would start the
  // interval anew.
  if (!b || b->state.autoRefresh) return;
  b->state.autoRefresh = true;
  if (b->state.showing) ArmBannerRefresh(adUnitId);
}

void Mediation::StopBannerAutoRefresh(const std::string& adUnitId) {
  if (BannerSlot* b = FindBanner(adUnitId)) {
    b->state.autoRefresh = false;
    ++b->refreshTimer;
  }
}

// ---------------------------------------------------------------- the fake's own side

void FakeNetwork::Reset() { ClearState(); }

void FakeNetwork::ResetWorld() {
  ClearState();
  ClearListeners();
}

void FakeNetwork::SetScript(const std::string& adUnitId, UnitScript script) {
  Ready().scripts[adUnitId] = std::move(script);
}

void FakeNetwork::SetDefaultScript(UnitScript script) { Ready().defaultScript = std::move(script); }

const UnitScript& FakeNetwork::ScriptOf(const std::string& adUnitId) {
  State& s = Ready();
  auto it = s.scripts.find(adUnitId);
  return it != s.scripts.end() ? it->second : s.defaultScript;
}

// Raises the click inside the call, not through After. A tap on an ad that is not on screen does
// nothing.
void FakeNetwork::Click(AdFormat format, const std::string& adUnitId) {
  State& s = Ready();
  if (format == AdFormat::Banner) {
    auto it = s.banners.find(adUnitId);
    if (it != s.banners.end() && it->second.state.showing && it->second.state.loaded) {
      Mediation::Banner.OnAdClicked.Invoke(adUnitId, it->second.info);
    }
    return;
  }
  if (s.onScreen && s.onScreen->format == format && s.onScreen->adUnitId == adUnitId) {
    // The stored info has no placement, so it is taken from the show request.
    AdInfo info = s.ads[Key{format, adUnitId}].info;
    info.placement = s.onScreen->placement;
    Mediation::Callbacks(format).OnAdClicked.Invoke(adUnitId, info);
  }
}

const std::vector<FakeNetwork::Request>& FakeNetwork::Loads() { return Ready().loads; }
const std::vector<FakeNetwork::Request>& FakeNetwork::Shows() { return Ready().shows; }

std::vector<double> FakeNetwork::LoadTimes(AdFormat format, const std::string& adUnitId) {
  std::vector<double> out;
  for (const Request& r : Ready().loads)
    if (r.format == format && r.adUnitId == adUnitId) out.push_back(r.time);
  return out;
}

std::optional<FakeNetwork::Request> FakeNetwork::OnScreen() { return Ready().onScreen; }

std::optional<FakeNetwork::BannerState> FakeNetwork::Banner(const std::string& adUnitId) {
  State& s = Ready();
  auto it = s.banners.find(adUnitId);
  if (it == s.banners.end()) return std::nullopt;
  return it->second.state;
}

bool FakeNetwork::DebuggerShown() { return Ready().debuggerShown; }
const std::string& FakeNetwork::SdkKey() { return Ready().key; }
bool FakeNetwork::InitializeRequested() { return Ready().initRequested; }

std::uint64_t FakeNetwork::WorkRun() { return workRun; }

// Runs due work in the order it was queued, not by due time: if a long frame passes both a 0.5 s
// item and a 0.1 s item queued after it, the 0.5 s one runs first.
void FakeNetwork::Tick() {
  State& s = S();
  const double now = Time::unscaledTimeAsDouble();
  const int frame = Time::frameCount();
  // Work scheduled while this runs waits for a later frame: take what is due first. The due
  // work moves to a list kept between frames and the rest closes up in place, so a frame with
  // nothing due allocates nothing.
  std::vector<Due> run;
  run.swap(s.running);  // a callback that ticks again finds an empty list of its own
  size_t kept = 0;
  for (Due& d : s.due) {
    // The small tolerance absorbs rounding in the clock: work due at 1.5 already runs in a frame
    // at 1.4999995.
    if (d.frame < frame && now + 1e-6 >= d.time) {
      run.push_back(std::move(d));
    } else {
      // Closes the gaps in order: with three items of which the second is due, the first stays and
      // the third moves to index 1, leaving kept at 2.
      if (&s.due[kept] != &d) s.due[kept] = std::move(d);
      ++kept;
    }
  }
  // Must come before the callbacks run, as they append to this list through After.
  s.due.resize(kept);
  workRun += run.size();
  for (Due& d : run) Guarded("mediation callback", d.fn);
  run.clear();
  // Puts the larger storage back for the next frame; a nested Tick or a reset may have given
  // s.running some of its own.
  if (s.running.capacity() < run.capacity()) s.running.swap(run);
}

}  // namespace engine::mediation

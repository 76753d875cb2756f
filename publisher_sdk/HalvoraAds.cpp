/*
 * Runs the ads from set-up to close. A set-up routine waits for the remote configuration and the
 * mediation SDK, then subscribes handlers for the enabled formats and starts a fetch loop for
 * interstitials and one for rewarded ads. Loops, show calls and SDK callbacks cooperate through
 * static flags: a loop requests an ad until the loaded callback marks it fetched, a show uses it
 * up, and the close or display failure runs the caller's callback and restarts the loop. Banners
 * have no loop here; a show request is remembered until the banner has been created.
 */
#include "publisher_sdk/HalvoraAds.h"

#include "platform/attribution/Attribution.h"
#include "platform/bridge/JavaClass.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "publisher_sdk/HalvoraAdContexts.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraPlatformManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"

namespace HalvoraSpace {

namespace {

using engine::mediation::AdFormat;
using engine::mediation::AdInfo;
using engine::mediation::ErrorInfo;
using engine::mediation::Mediation;
using engine::mediation::Reward;
using Contexts = HalvoraAdContexts;

// For steps that pass on no network, network placement or revenue, such as a fetch, a start or a
// failed load. AdEvent is the counterpart that takes those from an AdInfo.
void PlainAdEvent(const std::string& name, const std::string& placement, const std::string& context, bool batchMode) {
  HalvoraManager::SendAdEvent(name, placement, context, batchMode);
}

// AfterStartDelay takes a missing or 0 value as a first installation. The mark is written when an
// interstitial starts or a rewarded ad closes late enough, not at launch, so a player who leaves
// before that gets the first-start delay again next time.
void MarkInstallationSeen() { engine::Prefs::SetInt(HalvoraAds::FIRST_INSTALLATION, 1); }

}  // namespace

// Restores the values that the static fields are declared with, 35 for timeBetweenFetch included.
// A new static field has to be added here too, or its value survives the reset. Clearing
// adsInstance is what lets Init run again.
void HalvoraAds::ResetState() {
  adsInstance = nullptr;
  gdprDone = adsSdkInitialized = interstitialFetching = interstitialFetched = _skipStartInterstitialAds = false;
  fetchRewardDelay = fetchInterstitialDelay = gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = 0;
  timeBetweenFetch = 35;
  betweenInterstitialArray.clear();
  interstitalCounter = 0;
  interstitialFetchCount = rewardedFetchCount = 0;
  CloseInterstitialCallback = nullptr;
  ShowRewardedCallback = nullptr;
  rewarded = rewardedFetching = rewardedFetched = rewardedShowing = interstitialShowing = false;
  interstitial_placement.clear();
  rewarded_placement.clear();
  _bannerAdUnits.clear();
  _interstitialAdUnits.clear();
  _rewardedVideoAdUnits.clear();
  shouldShowBanner = bannerInitialized = bannerShowing = false;
}

void HalvoraAds::Init() {
  if (adsInstance) return;
  engine::GameObject* go = engine::GameObject::Create("[Ads]");
  engine::DontDestroyOnLoad(go);
  adsInstance = go->AddComponent<HalvoraAds>();
  // The three clocks start together, before the set-up routine, so the time spent waiting for
  // configuration and SDK counts towards the start delay. Despite their names, the two
  // timeSinceLast fields hold points in time, not elapsed seconds.
  gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = engine::Time::time();
  engine::StartRoutine(adsInstance->SetupRoutine(), adsInstance.Get());
}

// ---------------------------------------------------------------- set-up

engine::Routine HalvoraAds::SetupRoutine() {
  // The ad unit ids, the test switch and the enabled formats all come from the remote
  // configuration, so nothing below may run before it is there.
  if (!HalvoraRemoteConfig::initialized) co_await engine::WaitUntil([] { return HalvoraRemoteConfig::initialized; });

  if (HalvoraRemoteConfig::adsConfig.test_ads) {
    _bannerAdUnits = _interstitialAdUnits = _rewardedVideoAdUnits = "testId";
  } else {
    _bannerAdUnits = HalvoraRemoteConfig::adsInternalSettings.banner_id;
    _interstitialAdUnits = HalvoraRemoteConfig::adsInternalSettings.interstitial_id;
    _rewardedVideoAdUnits = HalvoraRemoteConfig::adsInternalSettings.rewarded_id;
  }

  // Subscribed before InitializeSdk so that the event cannot be missed. The check after it covers
  // an SDK that was already initialized and may not raise the event again.
  callbacks.Add(Mediation::OnSdkInitialized.Subscribe([] { adsSdkInitialized = true; }));
  if (Mediation::IsInitialized()) adsSdkInitialized = true;
  Mediation::SetSdkKey(HalvoraConfig::mediationKey);
  Mediation::InitializeSdk();
  co_await engine::WaitUntil([] { return adsSdkInitialized && Mediation::IsInitialized(); });
  HalvoraManager::CrashReportCustomKey("mediation_init", "");

  // The SDK can be ready before the manager is, so the events below wait for the manager as well.
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });
  if (HalvoraRemoteConfig::mediation_debugger) Mediation::ShowMediationDebugger();
  HalvoraManager::SendEvent("networks_info", Contexts::NetworksInfo(Mediation::GetAvailableMediatedNetworks()));

  const HalvoraGameInternals& internals = HalvoraRemoteConfig::gameInternalSettings;
  // With noAds set, interstitials and the banner are not set up at all, so no interstitial is
  // fetched. Rewarded ads do not depend on noAds.
  if (internals.interstitial_enabled && !HalvoraManager::noAds) SetupInterstitial();
  if (internals.rewarded_enabled) SetupRewarded();
  if (IsBannerEnabled() && !HalvoraManager::noAds) SetupBanner();
  betweenInterstitialArray = HalvoraRemoteConfig::adsConfig.between_interstitial_array;
  if (internals.firebase_ads_events_enabled) RegisterBridgeRevenueReport();
}

// Adds a second listener to the paid events of the three formats, beside those of the set-up
// methods, and does so whichever formats were set up. A Java exception from the bridge is logged
// here and so does not travel on into the SDK's event call.
void HalvoraAds::RegisterBridgeRevenueReport() {
  auto report = [](const std::string&, const AdInfo& ad) {
    try {
      HalvoraPlatformManager::FirebaseAdRevenue(std::string(engine::mediation::AdFormatName(ad.format)), ad.revenue,
                                                ad.networkName, ad.adUnitIdentifier);
    } catch (const engine::bridge::JavaException& e) {
      engine::Debug::LogError(std::string("firebaseAdRevenue failed: ") + e.what());
    }
  };
  callbacks.Add(Mediation::Interstitial.OnAdRevenuePaid.Subscribe(report));
  callbacks.Add(Mediation::Rewarded.OnAdRevenuePaid.Subscribe(report));
  callbacks.Add(Mediation::Banner.OnAdRevenuePaid.Subscribe(report));
}

void HalvoraAds::AdEvent(const std::string& name, const std::string& placement, const AdInfo& ad,
                         const std::string& context, bool batchMode) {
  HalvoraManager::SendAdEvent(name, placement, ad.networkName, ad.networkPlacement, ad.revenue, context, batchMode);
}

// Passes the revenue on unscaled, in dollars, unlike the revenue_cpm text in the contexts, which
// is multiplied by 100000.
void HalvoraAds::SendAdRevenueToAttribution(const AdInfo& ad) {
  engine::attribution::Attribution::TrackAdRevenue(engine::attribution::AdRevenue{
      engine::attribution::Attribution::AdRevenueSourceMediation, ad.revenue, "USD", ad.networkName, ad.placement});
}

// ---------------------------------------------------------------- fetching

void HalvoraAds::StartInterstitialFetchLoop() {
  // The old loop may still be in its wait, so it is stopped first; otherwise two loops would
  // request ads for the same format.
  engine::StopRoutine(interstitialLoop);
  interstitialLoop = engine::StartRoutine(InterstitialFetchLoop(), this);
}

void HalvoraAds::StartRewardedFetchLoop() {
  engine::StopRoutine(rewardedLoop);
  rewardedLoop = engine::StartRoutine(RewardedFetchLoop(), this);
}

// The delay is 5 seconds for each request made since the last load: 0 before the first, then 5, 10
// and so on. At the seventh it is 35, no longer below timeBetweenFetch, and is not recomputed.
// While a request is still running, FetchInterstitial returns without counting, so the loop just
// waits the same delay again. It ends when it wakes and finds an ad fetched.
engine::Routine HalvoraAds::InterstitialFetchLoop() {
  while (!interstitialFetched) {
    if (fetchInterstitialDelay < timeBetweenFetch) fetchInterstitialDelay = interstitialFetchCount * 5;
    co_await engine::WaitForSecondsRealtime(fetchInterstitialDelay);
    FetchInterstitial();
  }
}

// Works like InterstitialFetchLoop, with its own delay and count, so failures of one format do not
// slow down the other.
engine::Routine HalvoraAds::RewardedFetchLoop() {
  while (!rewardedFetched) {
    if (fetchRewardDelay < timeBetweenFetch) fetchRewardDelay = rewardedFetchCount * 5;
    co_await engine::WaitForSecondsRealtime(fetchRewardDelay);
    FetchRewarded();
  }
}

void HalvoraAds::FetchInterstitial() {
  if (_interstitialAdUnits.empty() || interstitialFetched || interstitialFetching) return;
  // Raised before LoadAd, so that a result arriving during the call can lower it again. Set
  // afterwards, it could stay up and block further requests.
  interstitialFetching = true;
  ++interstitialFetchCount;
  PlainAdEvent("int_fetch", "", "", true);
  Mediation::LoadAd(AdFormat::Interstitial, _interstitialAdUnits);
}

void HalvoraAds::FetchRewarded() {
  // The rewardedShowing test matters because ShowRewarded clears rewardedFetched: a loop still in
  // its wait would otherwise go on and request the next ad while this one is on screen.
  if (_rewardedVideoAdUnits.empty() || rewardedFetched || rewardedFetching || rewardedShowing) return;
  PlainAdEvent("rew_fetch", "", "", true);
  rewardedFetching = true;
  rewardedFetched = false;
  ++rewardedFetchCount;
  Mediation::LoadAd(AdFormat::Rewarded, _rewardedVideoAdUnits);
}

// ---------------------------------------------------------------- interstitials

bool HalvoraAds::IsPlacementOff(const std::string& placement) {
  // The first entry with this name decides and later duplicates are ignored. The status is
  // compared exactly, so "ON" or an empty text counts as off, while a placement without an entry
  // is on.
  for (const HalvoraAdsPlacments& p : HalvoraRemoteConfig::adsPlacmentSettings) {
    if (p.placement == placement) return p.status != "on";
  }
  return false;
}

// With after_first_start 60 and after_start 30, a first installation waits 60 seconds and later
// ones 30. With after_first_start 0, both wait 30.
float HalvoraAds::AfterStartDelay() {
  const HalvoraAdsConfig& config = HalvoraRemoteConfig::adsConfig;
  const bool firstInstallation = engine::Prefs::GetInt(FIRST_INSTALLATION, 0) == 0;
  return static_cast<float>(firstInstallation && config.after_first_start > 0 ? config.after_first_start
                                                                               : config.after_start);
}

// Has two phases. Until _skipStartInterstitialAds is set, only the start delay counts. After that,
// both the gap since the last interstitial and the gap since the last rewarded ad must have
// passed.
bool HalvoraAds::ShouldShowinterstitial(const std::string& placement) {
  if (!adsSdkInitialized || interstitialFetching || IsPlacementOff(placement)) return false;
  const float now = engine::Time::time();
  if (!_skipStartInterstitialAds) return now - gameStartTime >= AfterStartDelay();
  const HalvoraAdsConfig& config = HalvoraRemoteConfig::adsConfig;
  const int n = interstitalCounter;
  // The counter is the number of interstitials started, so entry n - 1 is the gap after the nth.
  // With gaps of 30 and 45, the second interstitial waits 30 seconds, the third 45 and later ones
  // between_interstitial. The counter is still 0 when a rewarded ad ended the start phase;
  // between_interstitial applies then too.
  const bool inArray = n >= 1 && static_cast<size_t>(n) <= betweenInterstitialArray.size();
  const float between = static_cast<float>(inArray ? betweenInterstitialArray[static_cast<size_t>(n - 1)]
                                                   : config.between_interstitial);
  return now - timeSinceLastInterstitial >= between &&
         now - timeSinceLastRewarded >= static_cast<float>(config.after_rewarded);
}

bool HalvoraAds::InterstitialAvailable(const std::string& placement) {
  return adsSdkInitialized && ShouldShowinterstitial(placement) &&
         Mediation::IsAdReady(AdFormat::Interstitial, _interstitialAdUnits);
}

bool HalvoraAds::ShowInterstitial(const std::string& placement, std::function<void()> onCloseInterstitialCallback) {
  // A request while an interstitial is on screen is refused: the first caller keeps its callback.
  if (adsSdkInitialized && !HalvoraManager::noAds && !interstitialShowing && ShouldShowinterstitial(placement)) {
    if (Mediation::IsAdReady(AdFormat::Interstitial, _interstitialAdUnits)) {
      // Callback, flag and placement are stored before ShowAd because the SDK handlers read them
      // and could run during that call. The callback is moved only in this branch, so the refusal
      // path below still has it to run.
      CloseInterstitialCallback = std::move(onCloseInterstitialCallback);
      interstitialShowing = true;
      interstitial_placement = placement;
      PlainAdEvent("int_start", placement, placement, false);
      _skipStartInterstitialAds = true;
      MarkInstallationSeen();
      interstitialFetched = false;
      Mediation::ShowAd(AdFormat::Interstitial, _interstitialAdUnits, placement);
      // A first value for the pacing clock; the displayed and hidden handlers set it again, so
      // after a normal close the gap is measured from the close. The counter below rises here, so
      // a start that then fails to display also moves on to the next gap.
      timeSinceLastInterstitial = engine::Time::time();
      ++interstitalCounter;
      return true;
    }
    // Sent only when the pacing allowed an ad and none was ready. A refusal by noAds, pacing or an
    // ad already on screen sends no event.
    PlainAdEvent("int_nofill", placement, placement, true);
  }
  if (onCloseInterstitialCallback) onCloseInterstitialCallback();
  return false;
}

namespace {
/// Takes the kept interstitial callback (so that it runs once) and runs it.
void EndInterstitial() {
  // The stored callback is emptied and the flag lowered before the callback runs, so a callback
  // that asks for another interstitial is not refused as a double show, and the callback it stores
  // is not wiped. The explicit nullptr is needed because a moved-from std::function has an
  // unspecified value.
  std::function<void()> callback = std::move(HalvoraAds::CloseInterstitialCallback);
  HalvoraAds::CloseInterstitialCallback = nullptr;
  HalvoraAds::interstitialShowing = false;
  if (callback) engine::Guarded("interstitial callback", callback);
}
}  // namespace

// The handlers are subscribed before the loop starts, so the first request already finds them in
// place.
void HalvoraAds::SetupInterstitial() {
  auto& c = Mediation::Interstitial;
  callbacks.Add(c.OnAdLoaded.Subscribe([](const std::string&, const AdInfo& ad) {
    interstitialFetching = false;
    interstitialFetched = true;
    interstitialFetchCount = 0;
    AdEvent("int_loaded", "", ad, Contexts::Loaded(ad), false);
    PlainAdEvent("waterfall_info_int_loaded", "", Contexts::Waterfall(ad.waterfallInfo), true);
  }));
  callbacks.Add(c.OnAdLoadFailed.Subscribe([](const std::string&, const ErrorInfo& error) {
    // Lowering both flags is all the retry needs: the loop is still running, since nothing was
    // fetched, and its next wake-up sends a new request.
    interstitialFetching = false;
    interstitialFetched = false;
    PlainAdEvent("int_not_loaded", "", Contexts::Error(error), false);
    PlainAdEvent("waterfall_info_int_not_loaded", "", Contexts::Waterfall(error.waterfallInfo), true);
    interstitial_placement = "";
  }));
  // The fetch loop may have ended when this ad loaded, so it has to be started again here, as it
  // is after a close.
  callbacks.Add(c.OnAdDisplayFailed.Subscribe([this](const std::string&, const ErrorInfo&, const AdInfo&) {
    EndInterstitial();
    interstitialFetching = false;
    interstitialFetched = false;
    StartInterstitialFetchLoop();
  }));
  callbacks.Add(c.OnAdDisplayed.Subscribe([](const std::string&, const AdInfo& ad) {
    timeSinceLastInterstitial = engine::Time::time();
    // The context of this event is the bare placement text, not a JSON object as in the closed,
    // paid and clicked events.
    AdEvent("int_shown", interstitial_placement, ad, interstitial_placement, false);
  }));
  callbacks.Add(c.OnAdHidden.Subscribe([this](const std::string&, const AdInfo& ad) {
    EndInterstitial();
    AdEvent("int_closed", "", ad, Contexts::Impression(interstitial_placement, ad), false);
    timeSinceLastInterstitial = engine::Time::time();
    StartInterstitialFetchLoop();
  }));
  callbacks.Add(c.OnAdRevenuePaid.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("int_paid", interstitial_placement, ad, Contexts::Impression(interstitial_placement, ad), false);
    SendAdRevenueToAttribution(ad);
  }));
  callbacks.Add(c.OnAdClicked.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("int_clicked", "", ad, Contexts::Impression(interstitial_placement, ad), false);
  }));
  StartInterstitialFetchLoop();
}

// ---------------------------------------------------------------- rewarded ads

bool HalvoraAds::RewardedAvailable(const std::string& placement) {
  if (!adsSdkInitialized || rewardedFetching || IsPlacementOff(placement)) return false;
  return Mediation::IsAdReady(AdFormat::Rewarded, _rewardedVideoAdUnits);
}

void HalvoraAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
  // A request while a rewarded ad is on screen is refused: the first caller keeps its callback.
  if (adsSdkInitialized && !rewardedShowing && RewardedAvailable(placement)) {
    rewarded_placement = placement;
    rewardedShowing = true;
    PlainAdEvent("rew_start", placement, placement, false);
    ShowRewardedCallback = std::move(onRewardedCallback);
    // Clears the result of the previous show; without this, an ad closed early could pay out the
    // reward earned in the one before.
    rewarded = false;
    rewardedFetched = false;
    Mediation::ShowAd(AdFormat::Rewarded, _rewardedVideoAdUnits, placement);
    timeSinceLastRewarded = engine::Time::time();
    return;
  }
  if (onRewardedCallback) onRewardedCallback(false);
}

namespace {
/// Takes the kept rewarded callback (so that it runs once) and runs it with `earned`.
void EndRewarded(bool earned) {
  // Same order as in EndInterstitial, for the same reason: the callback may itself call
  // ShowRewarded. The earned value arrives as a copy, so the reset of rewarded in such a new show
  // does not change it.
  std::function<void(bool)> callback = std::move(HalvoraAds::ShowRewardedCallback);
  HalvoraAds::ShowRewardedCallback = nullptr;
  HalvoraAds::rewardedShowing = false;
  if (callback) engine::Guarded("rewarded callback", [&] { callback(earned); });
}
}  // namespace

void HalvoraAds::SetupRewarded() {
  auto& c = Mediation::Rewarded;
  callbacks.Add(c.OnAdLoaded.Subscribe([](const std::string&, const AdInfo& ad) {
    rewardedFetching = false;
    rewardedFetched = true;
    rewardedFetchCount = 0;
    AdEvent("rew_loaded", "", ad, Contexts::Loaded(ad), false);
    PlainAdEvent("waterfall_info_rew_loaded", "", Contexts::Waterfall(ad.waterfallInfo), true);
  }));
  callbacks.Add(c.OnAdLoadFailed.Subscribe([](const std::string&, const ErrorInfo& error) {
    rewardedFetching = false;
    rewardedFetched = false;
    PlainAdEvent("rew_not_loaded", "", Contexts::Error(error), false);
    PlainAdEvent("waterfall_info_rew_not_loaded", "", Contexts::Waterfall(error.waterfallInfo), true);
    rewarded_placement = "";
  }));
  callbacks.Add(c.OnAdDisplayFailed.Subscribe([this](const std::string&, const ErrorInfo&, const AdInfo&) {
    // The caller gets false even if something else went wrong first, and rewardedShowing is
    // lowered before the loop restarts, because FetchRewarded refuses to load while it is up.
    EndRewarded(false);
    rewardedFetched = false;
    StartRewardedFetchLoop();
  }));
  callbacks.Add(c.OnAdReceivedReward.Subscribe([](const std::string&, const Reward&, const AdInfo& ad) {
    // Only noted here; the game is told at the close. A reward counts if this event comes before
    // the hidden event.
    rewarded = true;
    AdEvent("rew_shown", rewarded_placement, ad, rewarded_placement, false);
  }));
  callbacks.Add(c.OnAdHidden.Subscribe([this](const std::string&, const AdInfo& ad) {
    EndRewarded(rewarded);
    AdEvent("rew_closed", "", ad, Contexts::Impression(rewarded_placement, ad), false);
    const float now = engine::Time::time();
    // Ends the start phase early when the pause after a rewarded ad would outlast the start delay.
    // With after_rewarded 30 and a delay of 60, a close at 50 gives 80 and the normal gaps take
    // over; a close at 20 gives 50 and the start delay stays in force.
    if (now + static_cast<float>(HalvoraRemoteConfig::adsConfig.after_rewarded) > AfterStartDelay()) {
      _skipStartInterstitialAds = true;
      MarkInstallationSeen();
    }
    timeSinceLastRewarded = now;
    StartRewardedFetchLoop();
  }));
  callbacks.Add(c.OnAdRevenuePaid.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("rew_paid", rewarded_placement, ad, Contexts::Impression(rewarded_placement, ad), false);
    SendAdRevenueToAttribution(ad);
  }));
  callbacks.Add(c.OnAdClicked.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("rew_clicked", "", ad, Contexts::Impression(rewarded_placement, ad), false);
  }));
  StartRewardedFetchLoop();
}

// ---------------------------------------------------------------- banner

bool HalvoraAds::IsBannerEnabled() { return HalvoraRemoteConfig::GetBannerSettings(); }

// The banner's shown event is sent from the paid handler, together with the paid event, so it
// stands for a paid impression. bannerInitialized is raised only after CreateBanner, since the
// show, hide and refresh calls rely on the banner existing.
void HalvoraAds::SetupBanner() {
  auto& c = Mediation::Banner;
  callbacks.Add(c.OnAdRevenuePaid.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("banner_shown", "banner", ad, "", true);
    AdEvent("banner_paid", "banner", ad, Contexts::Banner(ad), false);
    SendAdRevenueToAttribution(ad);
  }));
  callbacks.Add(c.OnAdLoadFailed.Subscribe([](const std::string&, const ErrorInfo& error) {
    PlainAdEvent("banner_not_loaded", "", Contexts::Error(error), true);
    PlainAdEvent("waterfall_info_banner_not_loaded", "", Contexts::Waterfall(error.waterfallInfo), true);
  }));
  callbacks.Add(c.OnAdClicked.Subscribe([](const std::string&, const AdInfo& ad) {
    AdEvent("banner_clicked", "", ad, Contexts::Banner(ad), true);
  }));
  PlainAdEvent("banner_init", "", "", true);
  Mediation::CreateBanner(_bannerAdUnits, engine::mediation::BannerPosition::BottomCenter);
  Mediation::SetBannerBackgroundColor(_bannerAdUnits, engine::Color::white);
  bannerInitialized = true;
  // A show asked for before the banner existed is carried out now rather than lost.
  if (shouldShowBanner) ShowBanner();
}

engine::Routine HalvoraAds::BannerRoutine() {
  co_await engine::WaitUntil(
      [] { return HalvoraManager::initialized && adsSdkInitialized && Mediation::IsInitialized(); });
  // Checked after the wait, because noAds may have been set meanwhile. bannerShowing keeps a
  // repeated request from showing the banner twice.
  if (_bannerAdUnits.empty() || bannerShowing || HalvoraManager::noAds) co_return;
  bannerShowing = true;
  shouldShowBanner = false;
  Mediation::ShowBanner(_bannerAdUnits);
}

// Before the banner exists, the request is only remembered in shouldShowBanner and SetupBanner
// carries it out. Afterwards, a routine still waiting is replaced, so at most one show is pending.
void HalvoraAds::ShowBanner() {
  if (HalvoraManager::noAds) return;
  if (bannerInitialized && adsInstance) {
    engine::StopRoutine(adsInstance->bannerShow);
    adsInstance->bannerShow = engine::StartRoutine(adsInstance->BannerRoutine(), adsInstance.Get());
  } else {
    shouldShowBanner = true;
  }
}

void HalvoraAds::HideBanner() {
  // A show still waiting for the SDK must not put the banner back after this hide.
  if (adsInstance) engine::StopRoutine(adsInstance->bannerShow);
  if (bannerInitialized && bannerShowing) {
    PlainAdEvent("banner_hide", "", "", true);
    bannerShowing = false;
    Mediation::HideBanner(_bannerAdUnits);
  } else {
    // Nothing is on screen, so the hide instead cancels a show remembered for later; SetupBanner
    // would otherwise bring the banner up.
    shouldShowBanner = false;
  }
}

// Has no effect unless the banner is showing, and the request is not remembered for a later show.
void HalvoraAds::StopBannerAutoRefresh() {
  if (bannerInitialized && bannerShowing) Mediation::StopBannerAutoRefresh(_bannerAdUnits);
}

void HalvoraAds::StartBannerAutoRefresh() {
  if (bannerInitialized && bannerShowing) Mediation::StartBannerAutoRefresh(_bannerAdUnits);
}

}  // namespace HalvoraSpace

/*
 * Loads app-open ads through the mediation SDK and shows them at game start, on return from a
 * pause and after an interstitial. Start runs StartupRoutine, which waits for the manager, copies
 * the remote record into the fields, subscribes the callbacks and hands over to StartShowRoutine.
 * From there the callbacks keep the cycle going: a failed load, a failed display or a close leads
 * to another FetchAppOpenAd. The show attempts meet in TryShowAppOpenAd, and the static
 * shownOrSkipped records that the start show is over or given up.
 */
#include "publisher_sdk/HalvoraAppOpenAds.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/mediation/Mediation.h"
#include "publisher_sdk/HalvoraAdContexts.h"
#include "publisher_sdk/HalvoraAds.h"
#include "publisher_sdk/HalvoraManager.h"

namespace HalvoraSpace {

namespace {
using engine::mediation::AdFormat;
using engine::mediation::AdInfo;
using engine::mediation::ErrorInfo;
using engine::mediation::Mediation;
using Contexts = HalvoraAdContexts;
}  // namespace

void HalvoraAppOpenAds::ResetState() {
  instance = nullptr;
  shownOrSkipped = false;
}

void HalvoraAppOpenAds::Initialize() {
  if (instance) return;
  engine::GameObject* go = engine::GameObject::Create("[HalvoraAppOpenAds]");
  engine::DontDestroyOnLoad(go);
  instance = go->AddComponent<HalvoraAppOpenAds>();
}

HalvoraAppOpenAds* HalvoraAppOpenAds::Instance() { return instance.Get(); }

void HalvoraAppOpenAds::Start() { engine::StartRoutine(StartupRoutine(), this); }

engine::Routine HalvoraAppOpenAds::StartupRoutine() {
  callbacks.Add(Mediation::OnSdkInitialized.Subscribe([this] { adsSdkInitialized = true; }));
  if (Mediation::IsInitialized()) adsSdkInitialized = true;  // ready before this object was made
  // Runs beside this routine and does not block it: after about 3 s the start show counts as given
  // up, yet the wait below goes on and a late start is still carried through.
  engine::StartRoutine(Watchdog([] { return HalvoraManager::initialized; }), this);
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });

  const std::string& text = HalvoraManager::remoteConfig.AppOpenAdsData;
  if (engine::Json::IsBlank(text)) co_return;
  std::optional<engine::JsonValue> value = engine::Json::Parse(text, "AppOpenAdsData: ");
  if (!value) co_return;
  if (!value->is_object()) {
    engine::Debug::LogError("AppOpenAdsData: the text is not a JSON object; app-open ads stay off.");
    co_return;
  }
  AppOpenAdsData data;
  engine::Json::Overlay(*value, data, "AppOpenAdsData: ");
  appOpenAdsEnabled = data.enabled;
  appOpenAdUnits = data.adUnitId;
  appOpenAdsOnPauseEnabled = data.onPauseEnabled;
  appOpenAdsOnPauseDelay = data.onPauseDelay;
  appOpenAdsAfterInterstitial = data.afterInterstitial;

  // With ads off nothing is subscribed or loaded, and the flag is set at once because no start
  // show will follow.
  if (HalvoraManager::noAds || !appOpenAdsEnabled) {
    shownOrSkipped = true;
    co_return;
  }
  // Subscribed before the first fetch, because StartShowRoutine waits for appOpenAdLoaded, which
  // the OnAdLoaded callback sets.
  RegisterCallbacks();
  if (!adsSdkInitialized) co_await engine::WaitUntil([this] { return adsSdkInitialized; });
  engine::StartRoutine(StartShowRoutine(), this);
}

engine::Routine HalvoraAppOpenAds::StartShowRoutine() {
  FetchAppOpenAd();
  engine::StartRoutine(Watchdog([this] { return appOpenAdLoaded; }), this);
  // This wait has no time limit. Failed loads are retried by the OnAdLoadFailed callback, so it
  // ends with the first load that succeeds, even after the watchdog has given up.
  if (!appOpenAdLoaded) co_await engine::WaitUntil([this] { return appOpenAdLoaded; });
  TryShowAppOpenAd("app_start");
  shownOrSkipped = true;
}

// Checks at about 0, 1 and 2 s of real time and sets the flag at 3 s. The condition is passed by
// value, so the coroutine keeps its own copy across the waits.
engine::Routine HalvoraAppOpenAds::Watchdog(std::function<bool()> condition) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (condition()) co_return;
    co_await engine::WaitForSecondsRealtime(1.0f);
  }
  shownOrSkipped = true;
}

engine::Routine HalvoraAppOpenAds::RetryFetch(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  FetchAppOpenAd();
}

void HalvoraAppOpenAds::FetchAppOpenAd() {
  Mediation::LoadAd(AdFormat::AppOpen, appOpenAdUnits);
  HalvoraManager::SendAdEvent("appopen_fetch", "", "", true);
}

bool HalvoraAppOpenAds::TryShowAppOpenAd(const std::string& placement) {
  if (HalvoraManager::noAds || !Mediation::IsAdReady(AdFormat::AppOpen, appOpenAdUnits)) return false;
  // Stored before ShowAd because the shown, closed and paid callbacks read it to name the
  // placement in their events.
  appopen_placement = placement;
  HalvoraManager::SendAdEvent("appopen_start", placement, placement, false);
  Mediation::ShowAd(AdFormat::AppOpen, appOpenAdUnits, placement);
  return true;
}

// Acts on the return, not on the pause. The enabling flags start out false, so a return before
// StartupRoutine has read the configuration does nothing.
void HalvoraAppOpenAds::OnApplicationPause(bool paused) {
  if (paused) return;
  const float now = engine::Time::time();
  if (adsSdkInitialized && appOpenAdsEnabled && appOpenAdsOnPauseEnabled && appOpenAdsCanShow &&
      now > appOpenAdsOnPauseNextTime) {
    // The delay counts from the attempt, whether or not an ad appears. With a delay of 30 and an
    // attempt at 100 s, a return at exactly 130 s is still refused because the comparison is
    // strict.
    appOpenAdsOnPauseNextTime = now + static_cast<float>(appOpenAdsOnPauseDelay);
    TryShowAppOpenAd("app_pause");
  }
}

void HalvoraAppOpenAds::RegisterCallbacks() {
  auto& c = Mediation::AppOpen;
  callbacks.Add(c.OnAdLoaded.Subscribe([this](const std::string&, const AdInfo& ad) {
    HalvoraAds::AdEvent("appopen_loaded", "", ad, Contexts::Loaded(ad), false);
    HalvoraManager::SendAdEvent("waterfall_info_appopen_loaded", "", Contexts::Waterfall(ad.waterfallInfo), true);
    appOpenRetryAttempt = 0;
    appOpenAdLoaded = true;
  }));
  callbacks.Add(c.OnAdLoadFailed.Subscribe([this](const std::string&, const ErrorInfo& error) {
    HalvoraManager::SendAdEvent("appopen_not_loaded", "", Contexts::Error(error), false);
    HalvoraManager::SendAdEvent("waterfall_info_appopen_not_loaded", "", Contexts::Waterfall(error.waterfallInfo),
                                true);
    appopen_placement = "";
    ++appOpenRetryAttempt;
    // The exponent is capped at 6: the first failure waits 2^1 = 2 s, the sixth 2^6 = 64 s and the
    // seventh 64 s again.
    engine::StartRoutine(RetryFetch(std::pow(2.0f, static_cast<float>(std::min(6, appOpenRetryAttempt)))), this);
    appOpenAdLoaded = false;
  }));
  // A display failure uses the loaded ad up: load the next one, as after a close.
  callbacks.Add(c.OnAdDisplayFailed.Subscribe(
      [this](const std::string&, const ErrorInfo&, const AdInfo&) { FetchAppOpenAd(); }));
  callbacks.Add(c.OnAdDisplayed.Subscribe([this](const std::string&, const AdInfo& ad) {
    HalvoraAds::AdEvent("appopen_shown", appopen_placement, ad, appopen_placement, false);
  }));
  callbacks.Add(c.OnAdHidden.Subscribe([this](const std::string&, const AdInfo& ad) {
    HalvoraAds::AdEvent("appopen_closed", "", ad, Contexts::Impression(appopen_placement, ad), false);
    FetchAppOpenAd();
  }));
  callbacks.Add(c.OnAdRevenuePaid.Subscribe([this](const std::string&, const AdInfo& ad) {
    HalvoraAds::AdEvent("appopen_paid", appopen_placement, ad, Contexts::Impression(appopen_placement, ad), false);
    HalvoraAds::SendAdRevenueToAttribution(ad);
  }));

  // An interstitial or rewarded ad that has paid blocks the app_pause show until it is hidden, so
  // a return to the game during that ad does not bring up an app-open ad as well.
  // OnApplicationPause checks this flag; TryShowAppOpenAd does not.
  callbacks.Add(Mediation::Interstitial.OnAdRevenuePaid.Subscribe(
      [this](const std::string&, const AdInfo&) { appOpenAdsCanShow = false; }));
  callbacks.Add(Mediation::Interstitial.OnAdHidden.Subscribe([this](const std::string&, const AdInfo&) {
    appOpenAdsCanShow = true;
    if (appOpenAdsAfterInterstitial) TryShowAppOpenAd("after_interstitial");
  }));
  callbacks.Add(Mediation::Rewarded.OnAdRevenuePaid.Subscribe(
      [this](const std::string&, const AdInfo&) { appOpenAdsCanShow = false; }));
  callbacks.Add(Mediation::Rewarded.OnAdHidden.Subscribe(
      [this](const std::string&, const AdInfo&) { appOpenAdsCanShow = true; }));
}

}  // namespace HalvoraSpace

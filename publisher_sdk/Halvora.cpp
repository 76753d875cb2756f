/*
 * Forwards the game's calls to HalvoraManager for events, saved settings and session flags, to
 * HalvoraPlatformManager for platform calls, and to the object behind Ads() for ads. The ads
 * object is the only state held here; flags such as noAds and _level_started are statics of
 * HalvoraManager that this code reads and writes directly. Where a level or stage call also
 * changes saved settings, it sends its event first, then sets the field and calls SaveSettings.
 */
#include "publisher_sdk/Halvora.h"

#include "platform/attribution/Attribution.h"
#include "platform/bridge/JavaClass.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "publisher_sdk/HalvoraAds.h"
#include "publisher_sdk/HalvoraManager.h"
#include "publisher_sdk/HalvoraPlatformManager.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"

namespace HalvoraSpace {

namespace {

/// A JSON string literal (quotes included) of `text`, escaped.
std::string Quoted(const std::string& text) {
  engine::JsonWriter w;
  w.String(text);
  return w.TakeText();
}

}  // namespace

bool Halvora::initialized() { return HalvoraManager::initialized; }
const std::string& Halvora::appVersion() { return HalvoraManager::appVersion; }
const RemoteGameConfig& Halvora::remoteConfig() { return HalvoraManager::remoteConfig; }
const HalvoraSavedSettings& Halvora::halvoraSavedSettings() { return HalvoraManager::halvoraSavedSettings; }
bool Halvora::debug() { return HalvoraRemoteConfig::debug; }
bool Halvora::noAds() { return HalvoraManager::noAds; }

void Halvora::Init() { HalvoraManager::Init(); }

void Halvora::SendEvent(const std::string& eventName, const std::string& context) {
  HalvoraManager::SendEvent(eventName, context);
}

void Halvora::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  HalvoraManager::SendEvent(eventName, level, stage, context);
}

void Halvora::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
  // The JSON is joined by hand, so the name goes through Quoted, which adds the quotes and the
  // escapes. A target named Foo gives {"promo_target_app_name":"Foo"}.
  HalvoraManager::SendAdEvent("promo_show", placement, "{\"promo_target_app_name\":" + Quoted(promoTargetAppName) + "}",
                              true);
}

void Halvora::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
  HalvoraManager::SendAdEvent("promo_click", placement, "{\"promo_target_app_name\":" + Quoted(promoTargetAppName) + "}",
                              true);
}

void Halvora::LevelStart(int level, const std::string& context) {
  // Set before the event and the save, so a crash during either is already reported with the new
  // level.
  CrashReportCustomKey("level_start", std::to_string(level));
  // Level events have no stage and pass 0 in its place.
  HalvoraManager::SendEvent("level_start", level, 0, context);
  HalvoraManager::halvoraSavedSettings.level = level;
  HalvoraManager::SaveSettings();
  HalvoraManager::_level_started = true;
}

void Halvora::LevelComplete(int level, const std::string& context) {
  HalvoraManager::SendEvent("level_complete", level, 0, context);
  HalvoraManager::_level_started = false;
  const HalvoraGameSettings& settings = HalvoraRemoteConfig::gameSettings;
  // Only the exact level matches: with adjust_level_end at 10, level 10 reports and levels 9 and
  // 11 do not. A setting of 0 or less, or an empty token, turns the milestone off. Nothing here
  // remembers a past report, so each completion of that level sends one.
  if (level == settings.adjust_level_end && settings.adjust_level_end > 0 && !settings.adjust_level_end_token.empty()) {
    engine::attribution::AttributionEvent milestone;
    milestone.token = settings.adjust_level_end_token;
    milestone.partnerParameters.emplace_back("level", std::to_string(level));
    engine::attribution::Attribution::TrackEvent(milestone);
  }
  const int firebaseLevel = HalvoraRemoteConfig::gameSettings.firebase_level_end;
  if (level == firebaseLevel && firebaseLevel > 0) {
    // A Java exception from the platform call is logged and goes no further, so it cannot
    // interrupt the game's level flow. The level_complete event and any attribution milestone have
    // gone out by this point.
    try {
      HalvoraPlatformManager::FirebaseLevelEnd(level);
    } catch (const engine::bridge::JavaException& e) {
      engine::Debug::LogError(std::string("firebaseLevelEnd failed: ") + e.what());
    }
  }
}

void Halvora::LevelFail(int level, const std::string& context) {
  HalvoraManager::SendEvent("level_fail", level, 0, context);
  HalvoraManager::_level_started = false;
}

void Halvora::StageStart(int level, int stage, const std::string& context) {
  HalvoraManager::SendEvent("stage_start", level, stage, context);
  HalvoraManager::halvoraSavedSettings.stage = stage;
  HalvoraManager::SaveSettings();
}

void Halvora::StageComplete(int level, int stage, const std::string& context) {
  HalvoraManager::SendEvent("stage_complete", level, stage, context);
}

void Halvora::StageFail(int level, int stage, const std::string& context) {
  HalvoraManager::SendEvent("stage_fail", level, stage, context);
}

void Halvora::CurrencyEvent(const std::string& eventName, int amount, int total, const std::string& place) {
  // Numbers go in bare and the place goes in quoted: amount 5, total 20 and place shop give
  // {"amount":5,"total":20,"place":"shop"}. Income and outcome differ only in the event name, and
  // the amount's sign is passed on as given.
  HalvoraManager::SendEvent(eventName, "{\"amount\":" + std::to_string(amount) + ",\"total\":" + std::to_string(total) +
                                           ",\"place\":" + Quoted(place) + "}");
}

void Halvora::SoftIncome(int amount, int total, const std::string& place) {
  CurrencyEvent("soft_income", amount, total, place);
}
void Halvora::SoftOutcome(int amount, int total, const std::string& place) {
  CurrencyEvent("soft_outcome", amount, total, place);
}
void Halvora::HardIncome(int amount, int total, const std::string& place) {
  CurrencyEvent("hard_income", amount, total, place);
}
void Halvora::HardOutcome(int amount, int total, const std::string& place) {
  CurrencyEvent("hard_outcome", amount, total, place);
}

void Halvora::NoAds() {
  // The manager's flag takes effect at once in this process, while the saved field carries the
  // choice to later launches; both have to be set.
  HalvoraManager::noAds = true;
  HalvoraManager::halvoraSavedSettings.noads = true;
  HalvoraManager::SaveSettings();
  // Takes down a banner that may already be on screen.
  Ads().HideBanner();
}

void Halvora::SendIAP(const HalvoraPurchase& purchaseEventArgs, bool valid) {
  HalvoraManager::SendIAP(purchaseEventArgs, valid);
}

void Halvora::ShowBanner() { Ads().ShowBanner(); }
void Halvora::HideBanner() { Ads().HideBanner(); }
void Halvora::StopBannerAutoRefresh() { Ads().StopBannerAutoRefresh(); }
void Halvora::StartBannerAutoRefresh() { Ads().StartBannerAutoRefresh(); }

bool Halvora::ShowInterstitial(const std::string& placement) { return ShowInterstitial(placement, nullptr); }

bool Halvora::ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback) {
  // With ads off the ads object is not touched, and the callback runs right here so a game waiting
  // on it can go on. It is tested first because calling an empty std::function throws; the
  // one-argument overload passes nullptr.
  if (HalvoraManager::noAds) {
    if (onInterstitialCallback) onInterstitialCallback();
    return false;
  }
  return Ads().ShowInterstitial(placement, std::move(onInterstitialCallback));
}

bool Halvora::InterstitialAvailable(const std::string& placement) {
  // The flag is tested first, so with ads off the ads object is neither asked nor created.
  return !HalvoraManager::noAds && Ads().InterstitialAvailable(placement);
}

// Does not look at noAds, which is how rewarded ads stay on offer after the player has turned the
// others off.
bool Halvora::RewardedAvailable(const std::string& placement) { return Ads().RewardedAvailable(placement); }

void Halvora::RewardedButtonActive(const std::string& placement) {
  // The event name records whether an ad was ready when the button was shown: rew_pre if so,
  // rew_nofill if not. The placement is also sent as the event's context.
  HalvoraManager::SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Halvora::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
  Ads().ShowRewarded(placement, std::move(onRewardedCallback));
}

void Halvora::GetServerTime(std::function<void(int64_t)> onAnswer) {
  HalvoraManager::GetServerTime(std::move(onAnswer));
}

void Halvora::ShowRatePopup() { HalvoraPlatformManager::ShowRatePopup(); }

void Halvora::ShowGDPRPopup() { HalvoraPlatformManager::ShowGoogleCMPPopup(); }

void Halvora::LogGameLoadTime() {
  if (HalvoraManager::isLoadTimeAlreadySent) return;
  // Set before the start time is read, so a failed read is not tried again and the process sends
  // no game_start event.
  HalvoraManager::isLoadTimeAlreadySent = true;
  CrashReportCustomKey("game_start", "");
  int64_t started = 0;
  try {
    started = HalvoraPlatformManager::GetApplicationStartTimestamp();
  } catch (const engine::bridge::JavaException& e) {
    engine::Debug::LogError(std::string("getApplicationStartTimestamp failed: ") + e.what());
    return;
  }
  const int64_t loadTime = HalvoraManager::CurrentTimestampInSeconds() - started;
  // Both values travel as JSON strings, the load time with a leading space: 7 seconds and a start
  // count of 3 give {"load_time": " 7","session_nr": "3"}.
  HalvoraManager::SendEvent("game_start", "{\"load_time\": \" " + std::to_string(loadTime) + "\"," +
                                              "\"session_nr\": \"" + std::to_string(HalvoraManager::gameStartCount) +
                                              "\"" + "}");
}

void Halvora::CrashReportCustomKey(const std::string& key, const std::string& value) {
  HalvoraManager::CrashReportCustomKey(key, value);
}

// Destroys the previous ads object, so a reference taken from Ads() must not be kept across this
// call.
void Halvora::SetAds(std::unique_ptr<IHalvoraAds> replacement) { ads = std::move(replacement); }

IHalvoraAds& Halvora::Ads() {
  // Created on first need, so a replacement set earlier means MediatedAds is never built for it.
  if (!ads) ads = std::make_unique<MediatedAds>();
  return *ads;
}

}  // namespace HalvoraSpace

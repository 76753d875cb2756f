/*
 * Puts the game's ad rules between callers and the publisher SDK. The static methods read the
 * rules through Remote(), which follows the registered instance, and the player's level and reward
 * flag from PersistentData. A request passes the rules, is wrapped in an end step that runs the
 * caller's callback and raises the end event, and then goes to the SDK.
 */
#include "core/ads/AdsProvider.h"

#include <utility>

#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "platform/mediation/Mediation.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Infrastructure::Services {

using HalvoraSpace::Halvora;

void AdsProvider::OnServiceCreated() {
  Instance = this;
  // A request stays pending while its interstitial is on screen (so a second one is refused
  // until it closes); a display failure, or the end step, clears it.
  interstitialDisplayFailed = engine::mediation::Mediation::Interstitial.OnAdDisplayFailed.Subscribe(
      [](const std::string&, const engine::mediation::ErrorInfo&, const engine::mediation::AdInfo&) {
        isInterstitialRequested = false;
      });
  // Run at creation so that the overlay, if switched on, is applied before callers read the rules
  // through Instance.
  HandleRemoteData();
}

void AdsProvider::OnServiceDestroyed() {
  interstitialDisplayFailed.Reset();
  // The test keeps a newer instance registered if this one is destroyed after it.
  if (Instance == this) Instance = nullptr;
}

void AdsProvider::HandleRemoteData(RemoteDataBase*) {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.AdsData, remoteData,
                      "AdsData");
}

// The reference points into the current instance, so read it afresh rather than keeping it past
// that instance's destruction.
const AdsProvider::RemoteData& AdsProvider::Remote() {
  static const RemoteData defaults;
  return Instance != nullptr ? Instance->remoteData : defaults;
}

bool AdsProvider::IsAutoRewardEnabled() {
  return Service::Get<PersistentData>().general->autoRvEnabled.value();
}

bool AdsProvider::IsInterstitialAvailable(const std::string& place) {
  if (!Halvora::InterstitialAvailable(place)) return false;
  if (!IsInterstitialEnabled) return false;
  if (isInterstitialRequested) return false;
  // With the default gate of 3, a stored level of 2 is refused and 3 is accepted.
  return Service::Get<PersistentData>().general->gameLevelIndex.value() >= Remote().completeLevelsToInterstitial;
}

void AdsProvider::ShowInterstitial(const std::string& place, std::function<void()> callback) {
  // Refused by the rules (debug switch, a pending request, the level gate, nothing loaded): the
  // caller's flow goes on at once, so nothing can stall on a refused interstitial.
  if (!IsInterstitialAvailable(place)) {
    if (callback) callback();
    return;
  }
  // The pending flag is cleared last, so in the timer path a request made from the callback or
  // from an end listener is still refused, and its own callback runs at once.
  std::function<void()> endStep = [callback = std::move(callback)] {
    if (callback) callback();
    OnInterstitialEnd();
    isInterstitialRequested = false;
  };
  if (Remote().isInterstitialTimerEnabled) {
    isInterstitialRequested = true;
    AdsUIProvider::ShowInterstitialTimer(
        [place, endStep = std::move(endStep)] { ShowInterstitialWithCallback(place, endStep); });
  } else {
    ShowInterstitialWithCallback(place, std::move(endStep));
  }
}

void AdsProvider::ShowInterstitialWithCallback(const std::string& place, std::function<void()> callback) {
  if (Halvora::ShowInterstitial(place, std::move(callback))) OnInterstitialStart();
}

bool AdsProvider::IsRewardedAvailable(const std::string& place) { return Halvora::RewardedAvailable(place); }

bool AdsProvider::TryShowRewarded(const std::string& place, std::function<void(bool)> callback) {
  // The place is captured by value because the SDK may finish after the caller's string is gone.
  auto endStep = [place, callback = std::move(callback)](bool result) {
    if (callback) callback(result);
    OnRewardedEnd(place);
  };
  // Auto-reward skips the availability test and OnRewardedStart, so listeners can get
  // OnRewardedEnd without a start.
  if (IsAutoRewardEnabled()) {
    endStep(true);
    return true;
  }
  if (!Halvora::RewardedAvailable(place)) return false;
  OnRewardedStart();
  Halvora::ShowRewarded(place, std::move(endStep));
  return true;
}

void AdsProvider::ShowBanner() {
  if (Remote().isBannerEnabled) Halvora::ShowBanner();
}

void AdsProvider::HideBanner() {
  if (Remote().isBannerEnabled) Halvora::HideBanner();
}

}  // namespace Infrastructure::Services

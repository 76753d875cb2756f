/*
 * Answers availability from two flags, logs show and banner calls as text, and keeps the callback
 * of an opened ad until a Close method runs it. Tests can so look at the state while an ad is up.
 */
#pragma once
// A scripted stand-in for the SDK's ads: what is available, and interstitials and rewarded ads
// that stay open until the test closes them.
#include <functional>
#include <string>
#include <vector>

#include "publisher_sdk/IHalvoraAds.h"

struct FakeAds : HalvoraSpace::IHalvoraAds {
  bool interstitialReady = true;
  bool rewardedReady = true;
  std::vector<std::string> calls;
  // Empty while no ad is open.
  std::function<void()> openInterstitial;
  std::function<void(bool)> openRewarded;

  void Init() override {}
  bool InterstitialAvailable(const std::string&) override { return interstitialReady; }
  bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
    calls.push_back("ShowInterstitial " + placement);
    // A refusal still runs the callback, before returning false.
    if (!interstitialReady) {
      if (onClosed) onClosed();
      return false;
    }
    openInterstitial = std::move(onClosed);
    return true;
  }
  bool RewardedAvailable(const std::string&) override { return rewardedReady; }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onDone) override {
    calls.push_back("ShowRewarded " + placement);
    openRewarded = std::move(onDone);
  }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void StopBannerAutoRefresh() override {}
  void StartBannerAutoRefresh() override {}

  void CloseInterstitial() {
    // Taken out and cleared before the call, so a callback that opens another ad does not have its
    // new callback wiped, and a second close does nothing.
    auto cb = std::move(openInterstitial);
    openInterstitial = nullptr;
    if (cb) cb();
  }
  void CloseRewarded(bool earned) {
    auto cb = std::move(openRewarded);
    openRewarded = nullptr;
    if (cb) cb(earned);
  }
};

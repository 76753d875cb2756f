/*
 * Carries the game's settings as flat members and exposes them to a visitor through Fields, each
 * under a key spelled like its member. The feature texts are held as undecoded strings, so a
 * malformed one is not noticed here. Only the app-open switches and delay and the notification
 * switch are typed as something other than text.
 */
#pragma once
// The game's part of the publisher configuration: one JSON text (or CSV text) per tunable game
// feature, each read by its feature. A member the configuration does not give stays empty.
#include <string>

namespace HalvoraSpace {

struct RemoteGameConfig {
  std::string AppOpenAdUnitId;
  // The switches start false and the delay at 0, so a configuration that omits them reads as
  // disabled.
  bool AppOpenAdsEnabled = false;
  bool AppOpenAdsOnPauseEnabled = false;
  int AppOpenAdsOnPauseDelay = 0;
  bool AppOpenAdsAfterInterstitial = false;
  std::string AdsData;
  std::string RateUsData;
  std::string LevelsData;
  std::string TalentsData;
  std::string TalentsUpgradesData;
  std::string ShopData;
  std::string InventoryData;
  std::string InventoryItemsCostData;
  std::string InventoryItemsUpgradesData;
  std::string InputTutorialData;
  std::string ControlsData;
  std::string BalanceData;
  std::string LevelsRewardsData;
  std::string ArtSettingsData;
  std::string OffersData;
  std::string InventoryHelpersTutorialData;
  // A separate text from the typed AppOpen members at the top; setting one does not change the
  // other.
  std::string AppOpenAdsData;
  std::string CrossPromoData;
  std::string DiscordData;
  bool NotificationEnabled = false;
  std::string NotificationData;

  // Adding a member takes two edits, the declaration and a call here. Without the call a visitor
  // can neither read nor fill it, and it keeps its default.
  template <class V>
  void Fields(V& v) {
    v("AppOpenAdUnitId", AppOpenAdUnitId);
    v("AppOpenAdsEnabled", AppOpenAdsEnabled);
    v("AppOpenAdsOnPauseEnabled", AppOpenAdsOnPauseEnabled);
    v("AppOpenAdsOnPauseDelay", AppOpenAdsOnPauseDelay);
    v("AppOpenAdsAfterInterstitial", AppOpenAdsAfterInterstitial);
    v("AdsData", AdsData);
    v("RateUsData", RateUsData);
    v("LevelsData", LevelsData);
    v("TalentsData", TalentsData);
    v("TalentsUpgradesData", TalentsUpgradesData);
    v("ShopData", ShopData);
    v("InventoryData", InventoryData);
    v("InventoryItemsCostData", InventoryItemsCostData);
    v("InventoryItemsUpgradesData", InventoryItemsUpgradesData);
    v("InputTutorialData", InputTutorialData);
    v("ControlsData", ControlsData);
    v("BalanceData", BalanceData);
    v("LevelsRewardsData", LevelsRewardsData);
    v("ArtSettingsData", ArtSettingsData);
    v("OffersData", OffersData);
    v("InventoryHelpersTutorialData", InventoryHelpersTutorialData);
    v("AppOpenAdsData", AppOpenAdsData);
    v("CrossPromoData", CrossPromoData);
    v("DiscordData", DiscordData);
    v("NotificationEnabled", NotificationEnabled);
    v("NotificationData", NotificationData);
  }
};

}  // namespace HalvoraSpace

/*
 * Checks when an in-game ad placement may stay in the scene and how the placement SDK is started.
 * A placement's object carries InGameAdPlacementDisabler, which weighs the purchases against the
 * provider's rules when it is enabled and switches the object off if ads are not allowed. The
 * spawner is separate: it brings up the SDK from a loader template when ManualStart is called.
 */
#include "core/ads/InGameAdPlacements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"
#include "platform/placements/InGameAds.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::InGameAdPlacementDisabler;
using Infrastructure::Services::InGameAdSdkSpawner;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::ServiceLocator;

// Boots saved data and the ads provider before each test, because the disabler's answer depends on
// both.
struct InGameAdPlacementsTest : ::testing::Test {
  engine::TestWorld world;
  std::unique_ptr<ServiceLocator> locator = engine::DataAsset::Create<ServiceLocator>("ServiceLocator");
  std::unique_ptr<PersistentData> persistent = engine::DataAsset::Create<PersistentData>("PersistentData");
  std::unique_ptr<AdsProvider> ads = engine::DataAsset::Create<AdsProvider>("AdsProvider");
  std::string folder;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    folder = engine::Application::UseTemporaryDataPath();
    locator->bootInitializationQueueServices = {{persistent.get()}, {ads.get()}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }
  void TearDown() override {
    // A static flag that would otherwise carry a purchase into the next test.
    HalvoraSpace::HalvoraManager::noAds = false;
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

TEST_F(InGameAdPlacementsTest, PlacementsAreRemovedForPayingPlayersAndByTheRules) {
  struct Case {
    const char* what;
    bool noAds, autoReward, inGameAds, noAdsDisables, noRvDisables;
    bool kept;
  };
  // A purchase removes the placement only together with its own rule: no-ads bought with the
  // no-ads rule off keeps it, and so does auto-reward with its rule off. Switching in-game ads off
  // removes it with nothing bought.
  const Case cases[] = {
      {"default rules, nothing bought", false, false, true, true, true, true},
      {"no-ads bought", true, false, true, true, true, false},
      {"auto-reward bought", false, true, true, true, true, false},
      {"no-ads bought, rule off", true, false, true, false, true, true},
      {"auto-reward bought, rule off", false, true, true, true, false, true},
      {"in-game ads switched off", false, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    HalvoraSpace::HalvoraManager::noAds = c.noAds;
    persistent->general->autoRvEnabled.SetValue(c.autoReward);
    ads->remoteData.isInGameAdEnabled = c.inGameAds;
    ads->remoteData.isNoAdsDisableInGameAd = c.noAdsDisables;
    ads->remoteData.isNoRvDisableInGameAd = c.noRvDisables;
    // A new board for each case, since the check happens on enabling. The settings above must be
    // in place before AddComponent, which enables the component on an active object.
    engine::GameObject* board = engine::GameObject::Create("Board");
    board->AddComponent<InGameAdPlacementDisabler>();
    EXPECT_EQ(InGameAdPlacementDisabler::IsInGameAdEnabled(), c.kept) << c.what;
    EXPECT_EQ(board->activeSelf(), c.kept) << c.what;
  }
}

TEST_F(InGameAdPlacementsTest, APurchaseTakesEffectTheNextTimeThePlacementIsEnabled) {
  engine::GameObject* board = engine::GameObject::Create("Board");
  board->AddComponent<InGameAdPlacementDisabler>();
  HalvoraSpace::HalvoraManager::noAds = true;
  // A running frame does not repeat the check, so the board stays visible after the purchase.
  world.Step();
  EXPECT_TRUE(board->activeSelf());
  board->SetActive(false);
  // Enabling runs the check again, and the object switches itself off within this call. Code that
  // activates a placement cannot assume it is active afterwards.
  board->SetActive(true);
  EXPECT_FALSE(board->activeSelf());
}

TEST_F(InGameAdPlacementsTest, SpawnerStartsTheSdkFromItsLoader) {
  auto loader = engine::GameObject::CreateTemplate("InGameAdLoader");
  loader->AddComponent<placements::InGameAdLoader>();
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<InGameAdSdkSpawner>();
  // A plain pointer to the template that loader owns, so loader has to stay alive until
  // ManualStart has used it.
  spawner->inGameAdLoader = loader.get();
  // Neither the template with its loader component nor adding the spawner starts the SDK; that
  // waits for ManualStart.
  EXPECT_FALSE(placements::InGameAdSdk::IsStarted());
  spawner->ManualStart();
  EXPECT_TRUE(placements::InGameAdSdk::IsStarted());
  EXPECT_NE(engine::GameObject::Find("InGameAdLoader"), nullptr);
}

}  // namespace

// The studio packages' rewards credited by the meta game: once per reward id, the credit and its
// paid mark committed together, through the shipped manager templates, across relaunches and a
// kill between the credit and the package's own record.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "meta/studio/HalvoraCrossPromoRewardHandler.h"
#include "meta/studio/HalvoraDiscordRewardHandler.h"
#include "meta/studio/OneTimeRewards.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Links.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"
#include "studio/crosspromo/HalvoraCrossPromoSaveLoadSystem.h"
#include "studio/discord/HalvoraDiscordManager.h"
#include "studio/discord/HalvoraDiscrodSaveLoadSystem.h"
#include "tests/meta/MetaFixture.h"
#include "tests/support/TestPng.h"

namespace {

using engine::bridge::FakeJava;
using Wexlor::HalvoraExternals::RewardPayment;
using CrossPromoManager = Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoManager;
using DiscordManager = Wexlor::HalvoraExternals::Discord::HalvoraDiscordManager;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

const char* PromoRecord =
    R"({"enabled":true,"showAfterLevel":0,"showCloseButtonAfterTime":1,"items":[)"
    R"({"packageName":"com.example.other","creativeName":"other_v1","reward":150,)"
    R"("promotedUrl":"https://store.example/details?id=com.example.other","title":"Other"}]})";
const char* InviteRecord =
    R"({"enabled":true,"showAfterLevel":0,"discordUrl":"https://invite.example/abc","reward":200})";

class StudioRewardsTest : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    engine::ContentLoader::SetRoot(CHAINCRAWL_SOURCE_DIR "/content");
    FakeJava::Reset();
    engine::Links::ClearRecord();
    Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoSaveLoadSystem::Initialize();
    Wexlor::HalvoraExternals::Discord::HalvoraDiscrodSaveLoadSystem::Initialize();
    HalvoraSpace::HalvoraManager::remoteConfig.CrossPromoData = PromoRecord;
    HalvoraSpace::HalvoraManager::remoteConfig.DiscordData = InviteRecord;
    HalvoraSpace::HalvoraManager::halvoraSavedSettings.level = 1;
    engine::Files::WriteAtomic(folder + "/other_v1_video.mp4", "video bytes");
  }
  void TearDown() override {
    world.reset();
    engine::ContentLoader::Clear();
    MetaFixture::TearDown();
  }
  /// Starts the frame loop and both packages from their shipped templates, as the start-up
  /// hooks do after the first scene, on a device with `installed` apps.
  void StartPackages(std::set<std::string> installed = {}) {
    // A new world resets the SDK and the Java side: the SDK has started again on the same
    // configuration.
    world.reset();
    world = std::make_unique<engine::TestWorld>(1.0 / 60.0);
    HalvoraSpace::HalvoraManager::initialized = true;
    HalvoraSpace::HalvoraManager::remoteConfig.CrossPromoData = PromoRecord;
    HalvoraSpace::HalvoraManager::remoteConfig.DiscordData = InviteRecord;
    HalvoraSpace::HalvoraManager::halvoraSavedSettings.level = 1;
    FakeJava::installedPackages = std::move(installed);
    CrossPromoManager::Init();
    DiscordManager::Init();
    world->RunFrames(5);
  }
  /// Ends the run (the objects go with the world), then a new launch of everything.
  void RelaunchAll(std::set<std::string> installed = {}) {
    world.reset();
    Relaunch();
    StartPackages(std::move(installed));
  }
  void LeaveAndReturn() {
    engine::World::SendApplicationPause(true);
    engine::World::SendApplicationPause(false);
  }
  /// Opens a package's window and presses its action button.
  void PressAction(const std::string& managerName, const std::string& buttonPath) {
    engine::GameObject* root = engine::GameObject::Find(managerName);
    ASSERT_NE(root, nullptr) << managerName;
    auto* content = root->FindChild("Window/Content")->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(world->RunUntil([content] { return content->interactable; }, 300)) << managerName;
    root->FindChild(buttonPath)->GetComponent<engine::Button>()->Press();
  }
  std::string Saved(const std::string& file) const { return engine::Files::ReadText(folder + "/" + file).value_or(""); }
  float Tally(const std::string& place) {
    for (const ConsumablesAnalyticsData& t : Resources().saveData.consumablesAnalyticsData)
      if (t.place == place) return t.consumable.value;
    return 0;
  }

  std::unique_ptr<engine::TestWorld> world;
};

TEST_F(StudioRewardsTest, EachRewardIdIsCreditedOnceTogetherWithItsPaidMark) {
  // Before the currency service is registered nothing is credited and nothing is marked.
  EXPECT_EQ(Meta::OneTimeRewards::Pay("discord:join", 200, "currency_income_discord"), RewardPayment::NotPaid);
  EXPECT_FALSE(Meta::OneTimeRewards::IsPaid("discord:join"));
  Boot();
  EXPECT_EQ(Meta::OneTimeRewards::Pay("discord:join", 200, "currency_income_discord"), RewardPayment::Paid);
  EXPECT_EQ(Meta::OneTimeRewards::Pay("discord:join", 200, "currency_income_discord"), RewardPayment::AlreadyPaid);
  EXPECT_EQ(Meta::OneTimeRewards::Pay("crosspromo:a", 50, "currency_cross_promo"), RewardPayment::Paid);
  EXPECT_EQ(Resources().GetValue(Soft), 250.0f);
  EXPECT_EQ(Stored("studio_reward_paid:discord:join"), "");  // an integer, not a text
  EXPECT_EQ(engine::Prefs::GetInt("studio_reward_paid:discord:join"), 1);
  // A reward of nothing credits nothing; a negative one is refused with a log. Both count paid.
  EXPECT_EQ(Meta::OneTimeRewards::Pay("crosspromo:zero", 0, "currency_cross_promo"), RewardPayment::Paid);
  EXPECT_EQ(Meta::OneTimeRewards::Pay("crosspromo:minus", -5, "currency_cross_promo"), RewardPayment::Paid);
  EXPECT_EQ(Resources().GetValue(Soft), 250.0f);
  Relaunch();
  EXPECT_EQ(Resources().GetValue(Soft), 250.0f);
  EXPECT_EQ(Meta::OneTimeRewards::Pay("discord:join", 200, "currency_income_discord"), RewardPayment::AlreadyPaid);
  EXPECT_EQ(Tally("currency_income_discord"), 200.0f);
}

TEST_F(StudioRewardsTest, TheShippedTemplatesCarryTheHandlersAndAnInstallPaysOnceAcrossRelaunches) {
  Boot();
  StartPackages();
  ASSERT_NE(CrossPromoManager::Instance(), nullptr);
  ASSERT_NE(DiscordManager::Instance(), nullptr);
  EXPECT_NE(dynamic_cast<Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoRewardHandler*>(
                CrossPromoManager::RewardHandler()),
            nullptr);
  EXPECT_NE(dynamic_cast<Wexlor::HalvoraExternals::Discord::HalvoraDiscordRewardHandler*>(DiscordManager::RewardHandler()),
            nullptr);
  ASSERT_TRUE(world->RunUntil([] { return CrossPromoManager::Instance()->isReadyToShow; }, 120));

  CrossPromoManager::Show(true);
  PressAction("[HalvoraCrossPromoManager]", "Window/Content/Panel/Bottom/PlayNowButton");
  ASSERT_EQ(engine::Links::Opened().size(), 1u);
  FakeJava::installedPackages = {"com.example.other"};
  LeaveAndReturn();
  EXPECT_EQ(Resources().GetValue(Soft), 150.0f);
  EXPECT_EQ(Tally("currency_cross_promo"), 150.0f);
  EXPECT_EQ(Saved("CrossPromoSaveData.json"),
            R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":true}]})");

  RelaunchAll({"com.example.other"});
  world->RunSeconds(2);
  EXPECT_EQ(Resources().GetValue(Soft), 150.0f);
}

TEST_F(StudioRewardsTest, AKillBetweenTheCreditAndThePackagesRecordPaysNothingMoreAtTheNextStart) {
  // The player tapped the link in an earlier run and has installed the app since.
  engine::Files::WriteAtomic(folder + "/CrossPromoSaveData.json",
                             R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":false}]})");
  engine::Files::WriteAtomic(folder + "/DiscordSaveData.json", R"({"clicked":true,"rewardReceived":false})");
  engine::Prefs::Close();
  // A run that credits both rewards and is killed before the packages write their records.
  pid_t child = ::fork();
  if (child == 0) {
    engine::Prefs::Open(folder);
    Boot();
    const bool paid = Meta::OneTimeRewards::Pay("crosspromo:com.example.other", 150, "currency_cross_promo") ==
                          RewardPayment::Paid &&
                      Meta::OneTimeRewards::Pay("discord:join", 200, "currency_income_discord") == RewardPayment::Paid;
    ::_exit(paid ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(engine::Prefs::Open(folder));

  Boot();
  EXPECT_EQ(Resources().GetValue(Soft), 350.0f);
  StartPackages({"com.example.other"});
  EXPECT_EQ(Resources().GetValue(Soft), 350.0f);
  EXPECT_EQ(Saved("CrossPromoSaveData.json"),
            R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":true}]})");
  EXPECT_EQ(Saved("DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":true})");
}

TEST_F(StudioRewardsTest, TheInviteTapPaysThroughTheCurrenciesOnReturnOrAtTheNextStart) {
  Boot();
  StartPackages();
  DiscordManager::Show(true);
  PressAction("[HalvoraDiscordManager]", "Window/Content/Panel/Bottom/DiscordButton");
  EXPECT_EQ(engine::Links::Opened().back(), "https://invite.example/abc");
  // Killed before the return: the next start pays.
  RelaunchAll();
  EXPECT_EQ(Resources().GetValue(Soft), 200.0f);
  EXPECT_EQ(Tally("currency_income_discord"), 200.0f);
  RelaunchAll();
  EXPECT_EQ(Resources().GetValue(Soft), 200.0f);
}

TEST_F(StudioRewardsTest, ARewardOwedBeforeTheCurrenciesAreRegisteredIsPaidOnceTheyAre) {
  engine::Files::WriteAtomic(folder + "/DiscordSaveData.json", R"({"clicked":true,"rewardReceived":false})");
  StartPackages();  // the packages start before the game has registered its services
  EXPECT_EQ(Saved("DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":false})");
  Boot();
  world->RunSeconds(1.2);
  EXPECT_EQ(Resources().GetValue(Soft), 200.0f);
  EXPECT_EQ(Saved("DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":true})");
}

}  // namespace

// The community invite: the level and time gates, the join tap and the reward on return or at
// the next start, once, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Files.h"
#include "studio/discord/HalvoraDiscord.h"
#include "studio/discord/HalvoraDiscordEvents.h"
#include "tests/studio/StudioFixture.h"

namespace {

using namespace studiotest;
using DC::HalvoraDiscordManager;

// Shared steps for the invite tests. Settings come from Remote, which has to run before Start, and
// Relaunch repeats the start with the save file and the reward handler's totals kept.
class DiscordTest : public DiscordFixture {
 protected:
  // `extra` is pasted in before the closing brace, so it must begin with a comma. A key given
  // there appears a second time in the text, and the tests rely on the later one winning.
  void Remote(const std::string& extra = "") {
    HalvoraManager::remoteConfig.DiscordData =
        R"({"enabled":true,"showCloseButtonAfterTime":1,"showAfterLevel":4,"delayBetweenShows":300,)"
        R"("showAfterGameStart":false,"delayAfterStart":0,"delayBeforeShow":1,)"
        R"("discordUrl":"https://invite.example/abc","reward":200)" + extra + "}";
  }
  void Start() {
    BuildDiscord();
    Frames(3);
  }
  /// A new launch of the game on the same data folder.
  void Relaunch() {
    // Events and log are emptied before the new start, so later checks see this launch alone. The
    // totals in `rewards` stay, which lets a test prove that a second launch pays nothing more.
    NewWorld();
    FakeJava::ClearCalls();
    engine::Debug::ClearCapture();
    Start();
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& e : EventNames()) n += e == name;
    return n;
  }
  std::string Saved() const { return engine::Files::ReadText(dataDir + "/DiscordSaveData.json").value_or(""); }
  void JoinThroughTheWindow() {
    HalvoraDiscordManager::Show(true);
    ASSERT_TRUE(world->RunUntil([this] { return discord.parts.content->interactable; }, 300));
    discord.parts.action->Press();
  }
};

TEST_F(DiscordTest, LevelUpsBelowTheLevelShowNothingAndTheTimeGateAllowsOneShowPerDelay) {
  Remote();
  SetLevel(2);
  Start();
  SetLevel(3);
  Seconds(1.2);
  EXPECT_EQ(Count("discord_shown"), 0);
  EXPECT_FALSE(engine::Debug::Contains("HalvoraDiscord:"));  // below the level: not even a log
  SetLevel(4);
  Seconds(1.2);
  EXPECT_EQ(Count("discord_shown"), 1);
  discord.ui->Hide();  // the player closes it
  SetLevel(5);
  Seconds(1.2);
  EXPECT_EQ(Count("discord_shown"), 1);
  EXPECT_TRUE(engine::Debug::Contains("HalvoraDiscord: Discord offer is not ready (time)."));
  // Asking directly is no way round the time gate either.
  discord.manager->TryShowDiscord(true);
  EXPECT_EQ(Count("discord_shown"), 1);
}

// Show(true) opens at once, while Show() waits the 1 second of delayBeforeShow: closed at 0.9,
// open at 1.1. Both ignore the 300 seconds between offers, so two shows are counted.
TEST_F(DiscordTest, ShowAtOnceOrAfterTheDelayOfRealTime) {
  Remote();
  Start();
  DC::HalvoraDiscord::Show(true);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  discord.ui->Hide();
  DC::HalvoraDiscord::Show();
  Seconds(0.9);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Seconds(0.2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Count("discord_shown"), 2);
}

TEST_F(DiscordTest, TheJoinTapOpensTheLinkAndTheReturnPaysOnceAndClosesWithTheRewardEnding) {
  Remote();
  SetLevel(4);
  Start();
  HalvoraDiscordManager::Show(true);
  ASSERT_TRUE(world->RunUntil([this] { return discord.parts.content->interactable; }, 300));
  discord.parts.action->Press();
  EXPECT_EQ(engine::Links::Opened(), std::vector<std::string>{"https://invite.example/abc"});
  // Saved at the tap, before the player leaves, so the claim survives the game being killed.
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":false})");
  LeaveAndReturn();
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":true})");
  // Time for the reward ending to play, after which the window gives the game its time back.
  Seconds(2.2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"discord_shown", "discord_join", "discord_reward"}));
  // Never offered again, never paid again.
  LeaveAndReturn();
  SetLevel(9);
  Seconds(2);
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_EQ(Count("discord_shown"), 1);
}

// The saved tap alone is enough to pay at the next start. The invite then stays off, so
// showAfterGameStart, still set, opens no window.
TEST_F(DiscordTest, ATapWhoseReturnWasNeverSeenPaysAtTheNextStartOnceAndIsNotOfferedAgain) {
  Remote(R"(,"showAfterGameStart":true)");
  SetLevel(4);
  Start();
  ASSERT_TRUE(world->RunUntil([this] { return discord.parts.content->interactable; }, 300));
  discord.parts.action->Press();
  // The game is killed before the player comes back.
  Relaunch();
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":true})");
  // The list holds the reward and no show, so the payment needed no window.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"discord_reward"});
  // Nothing is left to offer once the reward is received, so the manager does not stay
  // initialised.
  EXPECT_FALSE(HalvoraDiscordManager::Initialized);
  Relaunch();
  Seconds(2);
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_TRUE(EventNames().empty());
}

// Two halves of the same rule: a reward stays owed until a handler credits it, and a credit the
// handler already knows only brings the mark up to date.
TEST_F(DiscordTest, AnOwedRewardWaitsForAHandlerAndACreditWithoutItsMarkIsNotPaidAgain) {
  engine::Files::WriteAtomic(dataDir + "/DiscordSaveData.json", R"({"clicked":true,"rewardReceived":false})");
  Remote();
  HalvoraDiscordManager::SetRewardHandler(nullptr);
  Start();
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":false})");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "stays owed"));
  Seconds(1.5);
  HalvoraDiscordManager::SetRewardHandler(&rewards);
  // No frame is stepped in between: setting the handler settles the owed reward at once.
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":true})");

  // A credit made in a run killed before the mark reached the disk.
  engine::Files::WriteAtomic(dataDir + "/DiscordSaveData.json", R"({"clicked":true,"rewardReceived":false})");
  Relaunch();
  EXPECT_EQ(rewards.credited, 200);
  EXPECT_EQ(Saved(), R"({"clicked":true,"rewardReceived":true})");
  EXPECT_TRUE(EventNames().empty());
}

TEST_F(DiscordTest, ARefusedInviteLinkOpensNothingSavesNothingAndClosesTheWindow) {
  Remote();
  // Replaces the record just set by one whose link has the intent scheme. Show(true) opens the
  // window without the gates left out here, so the tap is what meets the refusal.
  HalvoraManager::remoteConfig.DiscordData =
      R"({"enabled":true,"discordUrl":"intent://evil#Intent;end","reward":200,"showCloseButtonAfterTime":1})";
  Start();
  JoinThroughTheWindow();
  Frames(2);
  EXPECT_TRUE(engine::Links::Opened().empty());
  // A refused link is not saved as a tap; otherwise the next start would pay for an invite that
  // never opened.
  EXPECT_EQ(Saved(), "");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "invite link"));
}

TEST_F(DiscordTest, AnUnreadableRecordOrNoRecordKeepsTheInviteOff) {
  engine::Files::WriteAtomic(dataDir + "/DiscordSaveData.json", "clicked=yes");
  // Level 0 and a show at the start remove the other gates, so the broken save file is what keeps
  // the window away.
  Remote(R"(,"showAfterGameStart":true,"showAfterLevel":0)");
  Start();
  Seconds(1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Discord save file was invalid!"));
  EXPECT_EQ(Count("discord_shown"), 0);
  // The broken text is left as found, not replaced by a fresh record that would offer the reward
  // again.
  EXPECT_EQ(Saved(), "clicked=yes");
  for (const char* text : {"", "null", R"({"enabled":false,"showAfterGameStart":true})"}) {
    HalvoraManager::remoteConfig.DiscordData = text;
    Relaunch();
    Seconds(1);
    EXPECT_FALSE(HalvoraDiscordManager::Initialized) << text;
    EXPECT_EQ(Count("discord_shown"), 0) << text;
  }
}

}  // namespace

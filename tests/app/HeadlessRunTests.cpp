// Whole headless runs of the game executable on a fresh data folder: what the run leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/support/Process.h"

using testsupport::ReadFile;
using testsupport::RunProcess;

namespace {

// Launches the game executable headless on a temporary data folder and judges each run by its exit
// status, its log text, the preferences store and an events file holding one JSON object per line.
// The fixture's run helper passes the same data folder every time, so a second launch in a test
// continues from what the first one saved. Events are reduced to a list of names whose positions
// are compared to prove order, while log lines are found by substring. The exit status is asserted
// first, because output of a failed run would only give misleading follow-up failures.
std::vector<nlohmann::json> ReadEvents(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Keeps one name per event in the same order, so an index found in the names also addresses the
// full event in the source list. An event without an "event" string makes the JSON library throw,
// which fails the test.
std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> names;
  for (auto& e : events) names.push_back(e.at("event").get<std::string>());
  return names;
}

// Gives the first occurrence, or -1 when the name is absent. As -1 is smaller than every real
// index, a bare "less than" check would accept a missing left-hand event; callers therefore also
// need a check that the event is there.
int IndexOf(const std::vector<std::string>& names, const std::string& n) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == n) return static_cast<int>(i);
  return -1;
}

// GoogleTest builds a new fixture object for each test, so tests never share a folder. `dir` has
// to stay declared before `data`, whose initializer reads it.
struct HeadlessRun : ::testing::Test {
  std::string dir = testsupport::MakeTempDir("chaincrawl-run");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }
  testsupport::ProcessResult Run(int frames, const std::string& events, const std::string& log) {
    return RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", std::to_string(frames), "--data-dir", data,
                                       "--events-file", events, "--log-file", log});
  }
  // Reads the counter straight from the store in the test's own process, so call it only after the
  // run has ended. A key that was never written counts as 0, and the store is closed again before
  // a later launch uses it.
  int StartCount() {
    engine::Prefs::Open(data);
    int n = engine::Prefs::GetInt("halvora_game_start_count", 0);
    engine::Prefs::Close();
    return n;
  }
};

TEST_F(HeadlessRun, PublisherStartEventsSettingsAndLaunchCount) {
  auto r = Run(600, dir + "/E1", dir + "/L1");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> events = ReadEvents(dir + "/E1");
  std::vector<std::string> names = Names(events);
  int start = IndexOf(names, "app_start"), store = IndexOf(names, "app_store"), fcm = IndexOf(names, "fcm_token");
  // With `start` known to be 0 or more, the two comparisons below also prove that the other events
  // exist: a missing one would be -1 and could not be greater than the one before it.
  ASSERT_GE(start, 0);
  EXPECT_LT(start, store);
  EXPECT_LT(store, fcm);
  for (auto& e : events) {
    EXPECT_TRUE(e.at("payload").is_object()) << e.dump();
    EXPECT_TRUE(e.contains("fps")) << e.dump();
  }
  auto settings = nlohmann::json::parse(ReadFile(data + "/HalvoraSettings.json"));
  EXPECT_FALSE(settings.at("deviceId").get<std::string>().empty());
  EXPECT_EQ(StartCount(), 1);

  // The second launch writes its own events and log files but reuses the data folder; a count of 2
  // shows that the first launch's counter was saved and read back.
  auto again = Run(60, dir + "/E2", dir + "/L2");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(StartCount(), 2);
}

TEST_F(HeadlessRun, AdUnitsFetchAndLoadOnTheDefaultNetwork) {
  auto r = Run(900, dir + "/E", dir + "/L");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names = Names(ReadEvents(dir + "/E"));
  int fcm = IndexOf(names, "fcm_token");
  for (const char* n : {"int_fetch", "int_loaded", "rew_fetch", "rew_loaded", "banner_init"}) {
    int at = IndexOf(names, n);
    // Checks presence as well as order: a missing event is at -1, which is greater than no index.
    EXPECT_GT(at, fcm) << n;
  }
  EXPECT_LT(IndexOf(names, "int_fetch"), IndexOf(names, "int_loaded"));
  EXPECT_LT(IndexOf(names, "rew_fetch"), IndexOf(names, "rew_loaded"));
}

}  // namespace

namespace {

// Lists the service names in the order the log reports them, keeping duplicates.
std::vector<std::string> RegisteredServices(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    size_t at = line.find("Service registered ");
    if (at == std::string::npos) continue;
    // 19 is the length of "Service registered " with its trailing space. The name then runs to the
    // next space, or to the end of the line when there is none, since `substr` accepts `npos` as a
    // length.
    std::string rest = line.substr(at + 19);
    out.push_back(rest.substr(0, rest.find(' ')));
  }
  return out;
}

TEST_F(HeadlessRun, BootsIntoLevelOneAndASecondLaunchStartsItAgain) {
  for (int launch = 1; launch <= 2; ++launch) {
    std::string events = dir + "/E" + std::to_string(launch), log = dir + "/L" + std::to_string(launch);
    auto r = Run(900, events, log);
    ASSERT_EQ(r.status, 0) << r.err;
    // The vectors are compared whole, so a service that is missing, added, registered twice or
    // moved fails the test. Changing the boot order means changing this list.
    EXPECT_EQ(RegisteredServices(ReadFile(log)),
              (std::vector<std::string>{"SceneLoader", "InternetConnection", "PersistentData", "AdsProvider",
                                        "AudioService", "GameLevelsManager", "BalanceConfig",
                                        "AllUnitsTypesData", "ArtSettingsService", "ResourcesData", "AllResourcesData",
                                        "InventoryService", "AllLevelsRewardsData", "TalentService", "TotalPowerService",
                                        "ShopService", "ShopPurchaseGrants", "OffersService", "RateUsService",
                                        "AllStatsInfo", "AllDamageEffectsData", "InputSystem", "CameraController",
                                        "PlayerFactory", "AllUpgradesData", "UpgradesService"}));
    std::vector<nlohmann::json> list = ReadEvents(events);
    std::vector<std::string> names = Names(list);
    int fcm = IndexOf(names, "fcm_token"), level = IndexOf(names, "level_start"), stage = IndexOf(names, "stage_start");
    // Must be fatal: the index is cast to `size_t` below, where -1 would become a huge position
    // outside the list.
    ASSERT_GE(level, 0) << "launch " << launch;
    EXPECT_GT(level, fcm);
    EXPECT_GT(stage, level);
    for (int i : {level, stage}) {
      EXPECT_EQ(list[static_cast<size_t>(i)]["payload"]["level"], 1) << "launch " << launch;
      EXPECT_EQ(list[static_cast<size_t>(i)]["payload"]["stage"], 0) << "launch " << launch;
    }
  }
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The bot sees the menu come up with the level and presses Play with a click through the UI: the
// click reaches the Play button and the level's start signal goes out, once per menu.
TEST_F(HeadlessRun, TheBotStartsTheLevelWithTheMenusPlayButton) {
  for (int launch = 1; launch <= 2; ++launch) {
    std::string log = dir + "/L" + std::to_string(launch);
    auto r = Run(600, dir + "/E" + std::to_string(launch), log);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = ReadFile(log);
    EXPECT_EQ(Count(text, "Autoplay: pressed Play at UIContainer/--- 5 ---/BattleTab/Content/PlayButton."), 1u)
        << "launch " << launch << "\n" << text;
    EXPECT_EQ(Count(text, "Autoplay: Play was pressed; the level starts."), 1u) << "launch " << launch;
    EXPECT_EQ(Count(text, "cannot be pressed"), 0u) << text;
    // A missing first line gives `npos`, the largest value, and fails the comparison; the second
    // line is already known to be there from the count above.
    EXPECT_LT(text.find("Service registered RateUsService"), text.find("Autoplay: pressed Play"));
  }
}

TEST_F(HeadlessRun, TheBotBuysATalentAndClaimsTheAdLootboxThroughTheMenuButNeverUsesTheStore) {
  // A player at level 5 (talents and shop open) with coins for a talent.
  ASSERT_TRUE(engine::Prefs::Open(data));
  engine::Prefs::SetString("game_level", R"({"currentValue":5,"uniqueID":"game_level"})");
  engine::Prefs::SetString("consumables_data", R"({"consumables":[{"type":1,"value":1000}],"consumablesAnalyticsData":[]})");
  engine::Prefs::Close();
  const std::string log = dir + "/L";
  auto r = Run(2400, dir + "/E", log);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = ReadFile(log);
  EXPECT_EQ(Count(text, "Autoplay: bought talent 0."), 1u) << text;
  EXPECT_EQ(Count(text, "Autoplay: claimed the ad lootbox."), 1u) << text;
  EXPECT_EQ(Count(text, "Autoplay: Play was pressed; the level starts."), 1u) << text;
  // Both menu actions belong to the time before Play, so the claim has to appear earlier in the
  // log than the press.
  EXPECT_LT(text.find("Autoplay: claimed the ad lootbox."), text.find("Autoplay: pressed Play"));
  EXPECT_EQ(Count(text, "InitiatePurchase"), 0u) << "the bot buys nothing from the store";
}

}  // namespace

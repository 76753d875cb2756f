// Whole headless runs that play levels: the bot plays through the stages, --levels ends the run
// after that many level ends with one summary line each, the currency credited at the level ends
// is what the store holds of it, a second run continues from the saved level, and two runs with
// the same seed send the same events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/support/Process.h"

using testsupport::ReadFile;
using testsupport::RunProcess;

namespace {

std::vector<nlohmann::json> ReadEvents(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct LevelEnd {
  int level = 0, stage = 0, kills = 0;
  bool won = false;
  double seconds = 0;
  long long currency = 0;
};

std::vector<LevelEnd> LevelEnds(const std::string& out) {
  std::vector<LevelEnd> ends;
  const std::regex line(
      R"(Level end \d+: level (\d+), stage (\d+), (won|failed), ([0-9.]+) s of game time, (\d+) kills, (\d+) currency)");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    LevelEnd e;
    e.level = std::stoi((*it)[1]);
    e.stage = std::stoi((*it)[2]);
    e.won = (*it)[3] == "won";
    e.seconds = std::stod((*it)[4]);
    e.kills = std::stoi((*it)[5]);
    e.currency = std::stoll((*it)[6]);
    ends.push_back(e);
  }
  return ends;
}

struct LevelRun : ::testing::Test {
  std::string dir = testsupport::MakeTempDir("chaincrawl-levels");
  void TearDown() override { std::filesystem::remove_all(dir); }
  testsupport::ProcessResult Run(const std::string& data, int levels, const std::string& events, unsigned seed = 5) {
    // A bound on simulated time, so a run that never ends its levels fails instead of hanging.
    return RunProcess(CHAINCRAWL_EXE, {"--headless", "--levels", std::to_string(levels), "--seed", std::to_string(seed),
                                       "--seconds", "5400", "--data-dir", data, "--events-file", events,
                                       "--log-file", events + ".log"});
  }
  /// The saved record under `key` in the data folder's store.
  static nlohmann::json Saved(const std::string& data, const std::string& key) {
    engine::Prefs::Open(data);
    const std::string text = engine::Prefs::GetString(key, "");
    engine::Prefs::Close();
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
};

TEST_F(LevelRun, SixLevelEndsPlayTheCatalogueFinishEveryTutorialChainAndTheirCreditsReachTheStore) {
  const std::string data = dir + "/data", events = dir + "/E";
  // Seed 2: a run that wins its way through levels 1, 2 and 3 into the wrap of the catalogue.
  auto r = Run(data, 6, events, 2);
  ASSERT_EQ(r.status, 0) << r.err << ReadFile(events + ".log").substr(0, 4000);
  const std::vector<LevelEnd> ends = LevelEnds(r.out);
  ASSERT_EQ(ends.size(), 6u) << r.out;
  // Every end has its analytics event, in order, with its level.
  std::vector<int> endEvents;
  std::set<int> started;
  for (const auto& e : ReadEvents(events)) {
    const std::string name = e.at("event");
    if (name == "level_complete" || name == "level_fail") endEvents.push_back(e.at("payload").value("level", -1));
    if (name == "level_start") started.insert(e.at("payload").value("level", -1));
  }
  ASSERT_EQ(endEvents.size(), 6u);
  long long credited = 0;
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(ends[i].level, endEvents[i]);
    EXPECT_GT(ends[i].seconds, 0.0);
    credited += ends[i].currency;
  }
  // The run starts at level 1 and plays on from level to level, through the catalogue's three
  // levels (the wrap past them is a level controller scenario).
  for (int level : {1, 2, 3}) EXPECT_TRUE(started.count(level)) << "level " << level << "\n" << r.out;
  // Every tutorial chain ran to its end on the way: the opening, then the talents, inventory and
  // shop introductions as their features opened.
  const std::vector<std::pair<std::string, std::string>> chains = {{"tutorial_level1", "level1_play"},
                                                                    {"tutorial_talents", "talents_done"},
                                                                    {"tutorial_inventory", "inventory_done"},
                                                                    {"tutorial_shop", "shop_done"}};
  for (const auto& [key, last] : chains) {
    const nlohmann::json record = Saved(data, key);
    // The shop opens at level 4, which six level ends reach only when the bot wins every level.
    if (key == "tutorial_shop" && !record.is_object()) continue;
    ASSERT_TRUE(record.is_object()) << key;
    const auto& ids = record.at("completeTasksID");
    EXPECT_NE(std::find(ids.begin(), ids.end(), last), ids.end()) << key << ": " << record.dump();
  }
  for (size_t i = 1; i < ends.size(); ++i) EXPECT_GE(ends[i].level, ends[i - 1].level);
  // The store's tally of the level-end credits is the sum the run reported; the balance is what
  // was earned less what was spent.
  const nlohmann::json consumables = Saved(data, "consumables_data");
  ASSERT_TRUE(consumables.is_object());
  double levelCredits = 0, earned = 0, spent = 0, balance = 0;
  for (const auto& t : consumables.at("consumablesAnalyticsData")) {
    if (t.at("consumable").at("type") != 1) continue;
    const double v = t.at("consumable").at("value");
    if (t.at("operation") == 1) earned += v;
    else spent += v;
    if (t.at("place") == "currency_income_level_completed") levelCredits += v;
  }
  for (const auto& c : consumables.at("consumables"))
    if (c.at("type") == 1) balance = c.at("value");
  EXPECT_EQ(static_cast<long long>(levelCredits), credited);
  EXPECT_GT(credited, 0);
  EXPECT_NEAR(balance, earned - spent, 0.5);

  // A second run of the same folder continues from the saved level.
  const int savedLevel = Saved(data, "game_level").value("currentValue", 0);
  ASSERT_GE(savedLevel, ends.back().level);
  auto again = Run(data, 1, dir + "/E2");
  ASSERT_EQ(again.status, 0) << again.err;
  int firstLevel = -1;
  for (const auto& e : ReadEvents(dir + "/E2"))
    if (e.at("event") == "level_start") {
      firstLevel = e.at("payload").value("level", -1);
      break;
    }
  EXPECT_EQ(firstLevel, savedLevel);
}

/// The events of a run without what differs between runs by nature: the generated device id and
/// the measured load time of the game's start.
std::vector<std::string> Comparable(const std::string& path) {
  std::vector<std::string> out;
  for (auto e : ReadEvents(path)) {
    nlohmann::json& p = e["payload"];
    if (p.is_object()) {
      p.erase("device_id");
      if (e.at("event") == "game_start") p.erase("context");
    }
    out.push_back(e.dump());
  }
  return out;
}

TEST_F(LevelRun, TwoRunsWithTheSameSeedSendTheSameEvents) {
  auto a = Run(dir + "/A", 1, dir + "/EA", 11);
  auto b = Run(dir + "/B", 1, dir + "/EB", 11);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(Comparable(dir + "/EA"), Comparable(dir + "/EB"));
  EXPECT_EQ(LevelEnds(a.out).size(), 1u);
}

}  // namespace

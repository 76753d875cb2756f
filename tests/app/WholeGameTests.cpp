// A whole game from a fresh install, played by the headless bot for 30 level ends: the run ends
// cleanly, every level end passes the run's invariants, every tutorial chain reaches its end, and
// the log and the analytics events show each thing the bot is meant to do.
//
// The session runs when CHAINCRAWL_SESSION_LEVELS is set. It plays the executable named by
// CHAINCRAWL_SESSION_EXE when that is set, else this build's: scripts/test builds the optimised
// game and plays 30 levels with it (under the sanitizers the game simulates only about ten seconds
// of play per wall second, so 30 levels take longer than an ordinary test may); scripts/soak plays
// 30 levels with the sanitizer build as well.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/support/Process.h"

using testsupport::ReadFile;
using testsupport::RunProcess;

namespace {

/// The number of level ends to play (CHAINCRAWL_SESSION_LEVELS), or 0 when it is not set.
int SessionLevels() {
  const char* v = std::getenv("CHAINCRAWL_SESSION_LEVELS");
  if (v == nullptr) return 0;
  const int n = std::atoi(v);
  return n > 0 && n <= 1000 ? n : 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

int CountMatching(const std::vector<std::string>& lines, const std::regex& pattern) {
  int n = 0;
  for (const std::string& line : lines)
    if (std::regex_search(line, pattern)) ++n;
  return n;
}

/// The game to play: CHAINCRAWL_SESSION_EXE when set, else the one built with these tests.
std::string SessionExecutable() {
  const char* v = std::getenv("CHAINCRAWL_SESSION_EXE");
  return v != nullptr && *v != '\0' ? std::string(v) : std::string(CHAINCRAWL_EXE);
}

bool Contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

/// Every tutorial chain of the content: its record key and the ids of the tasks it records (the
/// tasks whose component does not set "disableSaves"), in order.
struct Chain {
  std::string key;
  std::vector<std::string> tasks;
};

/// The component of the task object that `path` ("Chain/Tasks/3_Wait") names under `root`.
const nlohmann::json* TaskComponent(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* node = &root;
  std::string rest = path;
  if (rest.rfind(root.value("name", "") + "/", 0) != 0) return nullptr;
  rest = rest.substr(root.value("name", "").size() + 1);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string part = rest.substr(0, slash);
    rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    const nlohmann::json* next = nullptr;
    const auto children = node->find("children");
    if (children == node->end() || !children->is_array()) return nullptr;
    for (const nlohmann::json& child : *children)
      if (child.value("name", "") == part) next = &child;
    if (next == nullptr) return nullptr;
    node = next;
  }
  const auto components = node->find("components");
  if (components == node->end() || !components->is_array() || components->empty()) return nullptr;
  return &(*components)[0];
}

void FindChains(const nlohmann::json& root, const nlohmann::json& object, std::vector<Chain>& out) {
  if (!object.is_object()) return;
  if (object.contains("components")) {
    for (const nlohmann::json& c : object["components"]) {
      if (c.value("$type", "") != "Core.TaskSystem.TaskController") continue;
      Chain chain{c.value("uniqueID", ""), {}};
      for (const nlohmann::json& t : c.value("tasks", nlohmann::json::array())) {
        const nlohmann::json* task = t.contains("task") ? TaskComponent(root, t["task"].value("$ref", "")) : nullptr;
        if (task != nullptr && task->value("disableSaves", false)) continue;
        chain.tasks.push_back(t.value("uniqueID", ""));
      }
      out.push_back(chain);
    }
  }
  if (object.contains("children"))
    for (const nlohmann::json& child : object["children"]) FindChains(root, child, out);
}

std::vector<Chain> TutorialChains() {
  std::vector<Chain> chains;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(CHAINCRAWL_SOURCE_DIR) +
                                                                         "/content/prefabs/ui/tutorial")) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json root = nlohmann::json::parse(ReadFile(entry.path().string()));
    FindChains(root, root, chains);
  }
  return chains;
}

struct WholeGame : ::testing::Test {
  std::string dir = testsupport::MakeTempDir("chaincrawl-whole");
  std::string data = dir + "/data";
  std::string events = dir + "/events.jsonl";
  std::string log = dir + "/run.log";
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(WholeGame, ThirtyLevelsFromAFreshInstallKeepEveryInvariant) {
  const int Levels = SessionLevels();
  if (Levels == 0) GTEST_SKIP() << "set CHAINCRAWL_SESSION_LEVELS to play the session (scripts/test plays 30)";
  const std::string game = SessionExecutable();
  ASSERT_TRUE(std::filesystem::exists(game)) << game;
  std::cout << "Playing " << Levels << " level ends with " << game << "." << std::endl;
  const auto start = std::chrono::steady_clock::now();
  testsupport::ProcessResult r =
      RunProcess(game, {"--headless", "--levels", std::to_string(Levels), "--seed", "7", "--data-dir", data,
                                  "--events-file", events, "--log-file", log});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "The " << Levels << "-level run took " << seconds << " s of wall time." << std::endl;
  ASSERT_EQ(r.status, 0) << r.err;

  // One level-end line and one passed check per level end, then the run's summary.
  const std::vector<std::string> out = Lines(r.out);
  EXPECT_EQ(CountMatching(out, std::regex(R"(^Level end \d+: level \d+, stage \d+, (won|failed), )")), Levels) << r.out;
  EXPECT_EQ(CountMatching(out, std::regex(R"(^Invariants after level end \d+: ok$)")), Levels) << r.out;
  EXPECT_EQ(CountMatching(out, std::regex("FAILED")), 0) << r.out;
  EXPECT_TRUE(Contains(r.out, "Invariants over " + std::to_string(Levels) + " level ends: ok")) << r.out;

  // Every tutorial chain the run started recorded its last recorded task; the first level's opening and
  // the talents introduction are started by the levels every run reaches.
  const std::vector<Chain> chains = TutorialChains();
  ASSERT_FALSE(chains.empty());
  engine::Prefs::Open(data);
  EXPECT_TRUE(engine::Prefs::HasKey("tutorial_level1"));
  EXPECT_TRUE(engine::Prefs::HasKey("tutorial_talents"));
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.key);
    ASSERT_FALSE(chain.tasks.empty());
    if (!engine::Prefs::HasKey(chain.key)) continue;  // its unlock lies beyond the levels played
    const nlohmann::json record = nlohmann::json::parse(engine::Prefs::GetString(chain.key, "{}"), nullptr, false);
    ASSERT_TRUE(record.is_object());
    std::set<std::string> done;
    for (const nlohmann::json& id : record.value("completeTasksID", nlohmann::json::array())) done.insert(id.get<std::string>());
    EXPECT_TRUE(done.count(chain.tasks.back())) << "the chain did not reach " << chain.tasks.back();
  }
  engine::Prefs::Close();

  // What the bot did, from the log.
  const std::string text = ReadFile(log);
  for (const char* fragment : {
           "Autoplay: pressed tap-to-play at ",       // the first level's opening
           "Autoplay: pressed Play at ",              // every later level
           "Autoplay: followed the spotlight to ",    // the tutorial chains
           "Autoplay: revive taken.",                 // revives for a rewarded ad
           "Autoplay: revive declined.",
           "Autoplay: tap-time bar stopped for a rewarded ad.",  // level rewards
           "Autoplay: level-end screen closed.",
           "Autoplay: bought talent ",                // talents
           "Autoplay: selected the first upgrade card.",  // in-level upgrades
           "Autoplay: applied the upgrade.",
           "Autoplay: opened the settings panel.",    // the settings panel
           "Autoplay: toggled audio.",
           "Autoplay: toggled vibration.",
           "Autoplay: closed the settings panel.",
           "Autoplay: sent the app to the background",  // background and back
           "Autoplay: brought the app back to the foreground.",
       }) {
    EXPECT_TRUE(Contains(text, fragment)) << "the log lacks \"" << fragment << "\"";
  }
  // Every press went through the pointer's hit test, as a player's tap does (a button the bot
  // cannot reach is pressed directly, with this line), and no errand or press stood refused.
  EXPECT_FALSE(Contains(text, "; pressed directly.")) << "the bot pressed a button it could not tap";
  EXPECT_FALSE(Contains(text, "Warning: Autoplay: ")) << "the bot was held up";

  // Ads on the fake network, from the analytics events: every interstitial shown is closed, and
  // rewarded ads are shown.
  std::map<std::string, int> counts;
  std::istringstream in(ReadFile(events));
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_object()) ++counts[e.value("event", "")];
  }
  EXPECT_EQ(counts["int_shown"], counts["int_closed"]);
  EXPECT_GT(counts["rew_shown"], 0);
  EXPECT_EQ(counts["level_complete"] + counts["level_fail"], Levels);
}

}  // namespace

// The headless bot and the tutorial chains: a fresh player's data folder is launched once per
// level at which a chain opens (the saved level set between launches, as a finished level would
// set it); each launch's bot closes the unlock pop-up, follows the spotlight to the end of that
// level's chain and presses Play, and the chain's record ends with its last step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/support/Process.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

struct Launch {
  int level;
  std::string key;
  std::string lastStep;
  size_t spotlightPresses;  // presses on spotlighted elements other than Play
};

TEST(AutoplayTutorial, TheBotFollowsEachLevelsTutorialChainToItsEndAndThenPlays) {
  const std::string dir = testsupport::MakeTempDir("chaincrawl-tutorial");
  const std::string data = dir + "/data";
  const std::vector<Launch> launches = {{1, "tutorial_level1", "level1_play", 0},
                                        {2, "tutorial_talents", "talents_done", 4},
                                        {3, "tutorial_inventory", "inventory_done", 4},
                                        {4, "tutorial_shop", "shop_done", 2}};
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.key);
    ASSERT_TRUE(engine::Prefs::Open(data));
    engine::Prefs::SetString("game_level",
                             "{\"currentValue\":" + std::to_string(launch.level) + ",\"uniqueID\":\"game_level\"}");
    engine::Prefs::Close();
    const std::string log = dir + "/log" + std::to_string(launch.level);
    auto r = testsupport::RunProcess(CHAINCRAWL_EXE,
                                     {"--headless", "--frames", "3000", "--data-dir", data, "--log-file", log});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = testsupport::ReadFile(log);
    EXPECT_EQ(Count(text, "Autoplay: followed the spotlight to "), launch.spotlightPresses) << text;
    EXPECT_EQ(Count(text, "Autoplay: pressed "), 1u) << text;  // Play, or the first level's tap-to-play
    EXPECT_EQ(Count(text, "cannot be pressed"), 0u) << text;
    EXPECT_EQ(Count(text, "Something wrong"), 0u) << text;

    ASSERT_TRUE(engine::Prefs::Open(data));
    const nlohmann::json record = nlohmann::json::parse(engine::Prefs::GetString(launch.key, "{}"));
    engine::Prefs::Close();
    ASSERT_TRUE(record.contains("completeTasksID")) << text;
    ASSERT_FALSE(record["completeTasksID"].empty());
    EXPECT_EQ(record["completeTasksID"].back(), launch.lastStep) << record.dump();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

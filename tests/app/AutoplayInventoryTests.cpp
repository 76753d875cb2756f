// The bot's visit to the inventory in a whole headless run: with the inventory open and items in
// the save, it opens the heroes tab, wears the best items, merges what it can, closes the
// pop-ups and goes on to Play.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/support/Process.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(AutoplayInventory, TheBotWearsTheBestItemsAndMergesThroughTheScreensBeforePlay) {
  const std::string dir = testsupport::MakeTempDir("chaincrawl-bot");
  const std::string data = dir + "/data";
  ASSERT_TRUE(engine::Prefs::Open(data));
  engine::Prefs::SetString("game_level", "{\"currentValue\":3,\"uniqueID\":\"game_level\"}");
  nlohmann::json items = nlohmann::json::array();
  for (const char* id : {"a", "b", "c"})
    items.push_back({{"id", "helmet_01"}, {"uniqueID", id}, {"level", 1}, {"rarity", 1}, {"isEquipped", false}, {"isNew", false}});
  items.push_back({{"id", "boots_01"}, {"uniqueID", "d"}, {"level", 2}, {"rarity", 2}, {"isEquipped", false}, {"isNew", false}});
  // Pairs that cannot merge fill the grid under the pop-ups.
  int fillers = 0;
  for (const char* id : {"armor_01", "armor_02", "boots_02", "gloves_01", "gloves_02", "pads_01",
                         "pads_02", "pants_01", "pants_02", "gun_01", "gun_02"})
    for (int rarity : {0, 3})
      for (int copy = 0; copy < 2; ++copy, ++fillers)
        items.push_back({{"id", id}, {"uniqueID", "filler" + std::to_string(fillers)}, {"level", 1}, {"rarity", rarity},
                         {"isEquipped", false}, {"isNew", false}});
  engine::Prefs::SetString("inventory_data", nlohmann::json{{"items", items}}.dump());
  // Through the tutorials already (the bot follows those first; see the tutorial test).
  engine::Prefs::SetString("tutorial_talents", R"({"completeTasksID":["talents_done"]})");
  engine::Prefs::SetString("tutorial_inventory", R"({"completeTasksID":["inventory_done"]})");
  engine::Prefs::Close();

  auto r = testsupport::RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "900", "--data-dir", data, "--log-file",
                                                   dir + "/log"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string log = testsupport::ReadFile(dir + "/log");
  EXPECT_EQ(Count(log, "Autoplay: opened the inventory."), 1u) << log;
  EXPECT_EQ(Count(log, "Autoplay: equipped the best items."), 1u) << log;
  EXPECT_EQ(Count(log, "Autoplay: merged items."), 1u);
  EXPECT_LT(log.find("Autoplay: merged items."), log.find("Autoplay: pressed Play"));
  EXPECT_EQ(Count(log, "Autoplay: pressed Play"), 1u);
  // The merge-complete pop-up is closed by one tap: a tap while it closes would go through to a
  // card below and open the item's panel, which then covers the screen.
  EXPECT_EQ(Count(log, "closed the pop-up InventoryItemPanel"), 0u) << log;
  EXPECT_EQ(Count(log, "Warning: Autoplay: "), 0u) << log;

  ASSERT_TRUE(engine::Prefs::Open(data));
  const nlohmann::json saved = nlohmann::json::parse(engine::Prefs::GetString("inventory_data"));
  engine::Prefs::Close();
  int equipped = 0, uncommonHelmets = 0, wornHelmets = 0;
  for (const auto& i : saved.at("items")) {
    equipped += i.at("isEquipped").get<bool>() ? 1 : 0;
    if (i.at("id") == "helmet_01" && i.at("rarity") == 2) {
      ++uncommonHelmets;
      wornHelmets += i.at("isEquipped").get<bool>() ? 1 : 0;
    }
  }
  EXPECT_EQ(saved.at("items").size(), 2u + fillers);  // three helmets became one
  EXPECT_EQ(uncommonHelmets, 1);
  EXPECT_EQ(wornHelmets, 1);  // the merged helmet (one of its parts was worn)
  EXPECT_EQ(equipped, 7);     // one item in each of the seven slots
  std::filesystem::remove_all(dir);
}

}  // namespace

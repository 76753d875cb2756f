// The rarity generator as content authors it: loaded by its type name, drawing rarities.
#include "core/generation/Rarity_WeightedGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace {

using Core::InventorySystem::Inventory::InventoryRarity;

// The rolls sit on and just past each bound. Bounds are inclusive: 10 still draws Legendary, while
// 10.5 draws Rare.
TEST(RarityWeightedGenerator, LoadsFromContentAndDrawsByWeight) {
  engine::Debug::SetConsoleEnabled(false);
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("rarity_gen_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "data");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before Load reads it. Load takes the path without its extension.
  std::ofstream(root / "data/Rarity.json") << R"({"$type": "Rarity_WeightedGenerator", "default_DataToGeneration": [
      {"value": 1, "weight": 60}, {"value": 3, "weight": 30}, {"value": 5, "weight": 10}]})";
  engine::ContentLoader::SetRoot(root.string());
  auto* generator = engine::ContentLoader::Load<Rarity_WeightedGenerator>("data/Rarity");
  ASSERT_NE(generator, nullptr);
  // Sorted by weight: Legendary 10 (bound 10), Rare 30 (40), Common 60 (100).
  engine::Random::ScriptFloats({0.0f, 10.0f, 10.5f, 40.0f, 40.5f, 100.0f});
  std::vector<InventoryRarity> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(generator->GetGeneratedValue());
  EXPECT_EQ(drawn, (std::vector<InventoryRarity>{InventoryRarity::Legendary, InventoryRarity::Legendary, InventoryRarity::Rare,
                                                 InventoryRarity::Rare, InventoryRarity::Common, InventoryRarity::Common}));
  // The loader is cleared only after the last use of the generator, which was obtained from it as
  // a plain pointer.
  engine::ContentLoader::Clear();
  std::filesystem::remove_all(root);
}

}  // namespace

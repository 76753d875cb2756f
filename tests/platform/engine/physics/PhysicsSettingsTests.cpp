// Physics settings from content: the shipped file, a file that sets everything, faulty entries,
// and world resets going back to what was read.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Physics.h"

namespace {

using namespace engine;

TEST(PhysicsSettingsTest, TheShippedSettingsKeepChainPartsAndProjectilesApart) {
  // Read when the engine registered (the test executable registers as the host does).
  int unit = LayerMask::NameToLayer("ChainUnit"), shot = LayerMask::NameToLayer("Projectile");
  ASSERT_GE(unit, 0);
  ASSERT_GE(shot, 0);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(unit, unit));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(shot, shot));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(shot, unit));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Player"), unit));
  EXPECT_EQ(Physics::gravity, Vector3(0, -9.81f, 0));
  EXPECT_TRUE(Debug::Texts(LogType::Error).empty());
  EXPECT_TRUE(Physics::LoadSettings(Application::contentPath() + "/settings/physics.json"));
}

TEST(PhysicsSettingsTest, AFileSetsEverythingAndResetsGoBackToIt) {
  std::string dir = Application::UseTemporaryDataPath();
  std::string file = dir + "/physics.json";
  ASSERT_TRUE(Files::WriteAtomic(file, R"({"gravity":{"x":0,"y":-20,"z":0},"queriesHitTriggers":false,
      "broadPhaseCellSize":3.5,"ignoreLayerCollisions":[["Player","Enemy"],["Water","Nope"],["UI"]]})"));
  Debug::ClearCapture();
  EXPECT_FALSE(Physics::LoadSettings(file));  // two faulty pairs
  EXPECT_EQ(Debug::Texts(LogType::Error),
            (std::vector<std::string>{"Physics: " + file + ": ignoreLayerCollisions [Water, Nope] skipped: it names two known layers.",
                                      "Physics: " + file + ": ignoreLayerCollisions [UI] skipped: it names two known layers."}));
  int player = LayerMask::NameToLayer("Player"), enemy = LayerMask::NameToLayer("Enemy");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, player));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("ChainUnit"), LayerMask::NameToLayer("ChainUnit")));
  EXPECT_EQ(Physics::gravity, Vector3(0, -20, 0));
  EXPECT_FALSE(Physics::queriesHitTriggers);
  EXPECT_FLOAT_EQ(Physics::broadPhaseCellSize(), 3.5f);

  // A test changes them; a world reset puts back what the file said.
  Physics::IgnoreLayerCollision(player, enemy, false);
  Physics::gravity = Vector3::zero;
  Physics::queriesHitTriggers = true;
  World::Reset();
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, player));
  EXPECT_EQ(Physics::gravity, Vector3(0, -20, 0));
  EXPECT_FALSE(Physics::queriesHitTriggers);

  // A missing file: logged, and the defaults.
  Debug::ClearCapture();
  EXPECT_FALSE(Physics::LoadSettings(dir + "/none.json"));
  EXPECT_EQ(Debug::Texts(LogType::Error).size(), 1u);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(enemy, player));
  EXPECT_EQ(Physics::gravity, Vector3(0, -9.81f, 0));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

// The host's one registration call registers every library, lowest first, with what each
// brings: frame hooks in order, content types, start steps and the first scene.
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

TEST(Startup, TheHostsOneCallRegistersEveryLibraryLowestFirst) {
  app::RegisterLibraries();  // the test environment made the same call: nothing registers twice
  EXPECT_EQ(engine::Libraries::Registered(),
            (std::vector<std::string>{"engine", "http", "tween", "pool", "ui_effects", "haptics", "bridge",
                                      "mediation", "attribution", "placements", "ui_anim", "publisher_sdk", "studio",
                                      "core", "gameplay", "meta", "screens"}));
  // Input: input, UI pointer events, audio, particles, the Java side, HTTP, the ad network.
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Input), 7u);
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Tweens), 1u);
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::LateUpdate), 1u);
  // A content type of each library that has some.
  for (const char* component : {"Image", "UIEffects.Shine", "placements.AdPlacement",
                                "HalvoraSpace.HalvoraLocalizationText", "Wexlor.Helpers.SafeAreaLayout",
                                "Core.Infrastructure.GameLoader", "Core.MainMenu.MenuScreen"})
    EXPECT_NE(engine::TypeRegistry::FindComponent(component), nullptr) << component;
  for (const char* asset : {"AudioClip", "Infrastructure.Services.SceneLoader", "GameLevelsManager", "ShopService",
                            "Core.MainMenu.MenuUIProvider"})
    EXPECT_NE(engine::TypeRegistry::FindAsset(asset), nullptr) << asset;
  EXPECT_EQ(engine::Startup::FirstScene(), "Boot");
}

}  // namespace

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
            (std::vector<std::string>{"engine", "http", "tween", "spline", "pool", "camera_rig", "ui_effects",
                                      "joystick", "haptics", "bridge", "mediation", "attribution", "placements",
                                      "store", "notifications", "ui_anim", "publisher_sdk", "studio", "core", "combat",
                                      "gameplay", "meta", "screens", "debug"}));
  // Input: input, UI pointer events, audio, particles, the Java side, HTTP, the ad network, the
  // store, the local notifications.
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Input), 9u);
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Physics), 1u);
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Animation), 1u);
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::Tweens), 1u);
  // LateUpdate: canvases, then the camera brains.
  EXPECT_EQ(engine::World::HookCount(engine::FramePhase::LateUpdate), 2u);
  // A content type of each library that has some.
  for (const char* component : {"Image", "VideoPlayer", "SphereCollider", "Animator", "MeshRenderer", "Camera",
                                "Spline", "CameraRig.VirtualCamera", "UIEffects.Shine", "Joystick.Joystick",
                                "placements.AdPlacement", "HalvoraSpace.HalvoraLocalizationText",
                                "Wexlor.Helpers.SafeAreaLayout",
                                "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoManager",
                                "Core.Infrastructure.GameLoader", "Core.Weapons.Projectiles.Projectile",
                                "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoRewardHandler",
                                "Core.MainMenu.MenuScreen", "Wexlor.DeveloperUtilities.FPSCounterMarker",
                                "Core.Characters.EnemyActor", "Core.Weapons.RangeWeapon", "ChainUnitsController",
                                "Core.Characters.PlayerActor", "OnPlayerAttackShake"})
    EXPECT_NE(engine::TypeRegistry::FindComponent(component), nullptr) << component;
  for (const char* asset : {"AudioClip", "RenderTexture", "Material", "Mesh", "AnimatorController",
                            "Infrastructure.Services.SceneLoader", "Core.Stats.StatsConfig", "GameLevelsManager",
                            "ShopService", "Core.MainMenu.MenuUIProvider", "Core.Weapons.WeaponData",
                            "Core.Characters.Behaviors.RangeNonTargetAutoAttackBehavior", "ChainUnitsConfig",
                            "Core.Characters.PlayerFactory"})
    EXPECT_NE(engine::TypeRegistry::FindAsset(asset), nullptr) << asset;
  EXPECT_EQ(engine::Startup::FirstScene(), "Boot");
}

}  // namespace

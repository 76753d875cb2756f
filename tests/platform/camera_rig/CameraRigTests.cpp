// The camera rig: which virtual camera is live, blends as state, follow targets and lenses, and
// impulses with their decaying shake.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/ImpulseListener.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/camera_rig/Impulses.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/Camera.h"
#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using namespace camera_rig;
using engine::testing::Near;

struct CameraRigTest : ::testing::Test {
  TestWorld world{0.125};
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  void SetUp() override {
    GameObject* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    camera = g->AddComponent<Camera>();
    brain = g->AddComponent<CameraBrain>();
  }
  VirtualCamera* Virtual(const char* name, Vector3 at, float size = 5, bool active = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    auto* v = g->AddComponent<VirtualCamera>();
    v->orthographicSize = size;
    g->SetActive(active);
    return v;
  }
};

TEST_F(CameraRigTest, TheMostRecentlyActivatedActiveCameraIsLive) {
  VirtualCamera* menu = Virtual("Menu", {0, 10, 0});
  VirtualCamera* game = Virtual("Game", {0, 20, 0});
  VirtualCamera* failed = Virtual("Failed", {0, 30, 0}, 5, false);
  EXPECT_EQ(VirtualCamera::Live(), game);
  failed->gameObject()->SetActive(true);
  EXPECT_EQ(VirtualCamera::Live(), failed);
  menu->gameObject()->SetActive(false);  // not live: nothing changes
  EXPECT_EQ(VirtualCamera::Live(), failed);
  failed->gameObject()->SetActive(false);  // the live one off: back to the one before it
  EXPECT_EQ(VirtualCamera::Live(), game);
  menu->gameObject()->SetActive(true);
  EXPECT_EQ(VirtualCamera::Live(), menu);
  game->SetEnabled(false);
  game->SetEnabled(true);  // enabled again: live again, though it was active before
  EXPECT_EQ(VirtualCamera::Live(), game);
  EXPECT_EQ(VirtualCamera::Active().size(), 2u);
  Destroy(game->gameObject());
  world.Step();
  EXPECT_EQ(VirtualCamera::Live(), menu);
}

TEST_F(CameraRigTest, TheFirstCameraIsACutAndASwitchBlends) {
  brain->blendTime = 1;
  VirtualCamera* menu = Virtual("Menu", {0, 10, 0}, 4);
  world.Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), menu);
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 10, 0)));
  EXPECT_EQ(camera->orthographicSize, 4);

  VirtualCamera* game = Virtual("Game", {0, 20, 10}, 8);
  game->transform()->SetEulerAngles(Vector3(60, 0, 0));
  world.Step();
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveBlend()->to.Get(), game);
  EXPECT_FLOAT_EQ(brain->ActiveBlend()->duration, 1);
  world.RunFrames(3);  // half way: the eased weight is 0.5 too
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 15, 5), 1e-4f));
  EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
  world.RunFrames(4);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 20, 10), 1e-4f));
  EXPECT_TRUE(engine::testing::SameRotation(camera->transform()->rotation(), Quaternion::Euler(60, 0, 0)));
  EXPECT_EQ(camera->orthographicSize, 8);

  // No live camera: the rendering camera stays where it is.
  game->gameObject()->SetActive(false);
  menu->gameObject()->SetActive(false);
  world.RunFrames(2);
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 20, 10), 1e-4f));
  // A blend time of 0 cuts.
  brain->blendTime = 0;
  menu->gameObject()->SetActive(true);
  world.Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 10, 0)));
}

TEST_F(CameraRigTest, AFollowingCameraStandsAtItsTargetPlusItsOffset) {
  GameObject* player = GameObject::Create("Player");
  VirtualCamera* v = Virtual("Follow", {100, 100, 100});
  v->SetFollow(player->transform());
  v->followOffset = Vector3(0, 8, -6);
  world.Step();
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 8, -6)));
  player->transform()->localPosition = Vector3(3, 0, 4);
  world.Step();
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(3, 8, -2)));
  Destroy(player);
  world.Step();  // a target gone: the camera's own pose again
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(100, 100, 100)));
}

TEST_F(CameraRigTest, ImpulsesAreRecordedAndShakeTheListenerUntilTheyDieAway) {
  camera->gameObject()->AddComponent<ImpulseListener>();
  Virtual("Game", {0, 10, 0});
  GameObject* hit = GameObject::Create("Hit");
  hit->transform()->localPosition = Vector3(2, 0, 0);
  auto* source = hit->AddComponent<ImpulseSource>();
  source->definition.amplitude = 2;
  source->definition.frequency = 2;  // a quarter period is 0.125 s: one frame
  source->definition.duration = 0.5f;
  world.Step();
  source->GenerateImpulse();
  ASSERT_EQ(Impulses::GeneratedCount(), 1u);
  EXPECT_EQ(Impulses::Last()->velocity, Vector3(0, -1, 0));
  EXPECT_EQ(Impulses::Last()->position, Vector3(2, 0, 0));
  source->GenerateImpulse(Vector3(0.05f, 0, 0.1f));  // the projectile's form: a velocity of its own
  EXPECT_EQ(Impulses::Last()->velocity, Vector3(0.05f, 0, 0.1f));
  source->GenerateImpulse(3.0f);
  EXPECT_EQ(Impulses::Last()->velocity, Vector3(0, -3, 0));
  EXPECT_EQ(Impulses::GeneratedCount(), 3u);

  // Only the first one from here on: offset(t) = v a (1 - t/d) cos(2 pi f t).
  Impulses::Reset();
  source->GenerateImpulse();  // at t = 0.125 s
  struct Frame {
    float y;  // the camera's height after the frame
  } frames[] = {
      {10 - 2 * (1 - 0.25f) * std::cos(3.14159265f * 0.5f)},  // t 0.125: a quarter period, 0
      {10 + 2 * (1 - 0.5f)},                                   // t 0.25: half a period, pushed up
      {10 - 2 * (1 - 0.75f) * std::cos(3.14159265f * 1.5f)},   // t 0.375: 0 again
      {10},                                                    // t 0.5: over
  };
  for (const Frame& f : frames) {
    world.Step();
    EXPECT_NEAR(camera->transform()->position().y, f.y, 1e-4f);
  }
  EXPECT_EQ(Impulses::ActiveCount(), 0u);
  world.RunFrames(3);
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(0, 10, 0)));  // no drift
}

TEST_F(CameraRigTest, AListenerWithoutABrainShakesItsOwnObject) {
  GameObject* plain = GameObject::Create("Plain");
  plain->transform()->localPosition = Vector3(5, 5, 5);
  auto* listener = plain->AddComponent<ImpulseListener>();
  listener->gain = 0.5f;
  GameObject* g = GameObject::Create("Source");
  auto* source = g->AddComponent<ImpulseSource>();
  source->definition.duration = 1;
  source->definition.frequency = 0;  // no oscillation: a plain decay
  world.Step();
  source->GenerateImpulse(Vector3(4, 0, 0));
  world.Step();  // 0.125 s in: 4 x (1 - 0.125) x 0.5
  EXPECT_TRUE(Near(plain->transform()->position(), Vector3(5 + 1.75f, 5, 5), 1e-4f));
  world.RunFrames(8);
  EXPECT_TRUE(Near(plain->transform()->position(), Vector3(5, 5, 5), 1e-4f));
}

}  // namespace

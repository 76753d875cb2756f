// The process-wide camera rig: switching between its virtual cameras and the game-loop pose each
// stage sets.
#include <gtest/gtest.h>

#include "gameplay/cameras/CameraController.h"
#include "gameplay/cameras/CameraHolder.h"
#include "gameplay/cameras/LevelCamera.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/World.h"

namespace {

using engine::GameObject;

// SetUp builds a rig with one main and four virtual cameras, hands it to the controller as its
// prefab, and boots the controller through a service locator. Tests then drive the controller and
// read the result from Holder(), the active rig.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    rig = GameObject::CreateTemplate("Rig");
    auto* holder = rig->AddComponent<CameraHolder>();
    auto* main = GameObject::Create("Main", rig->transform());
    main->tag = "MainCamera";
    holder->mainCamera = main->AddComponent<engine::Camera>();
    auto virtualCamera = [&](const char* name) {
      GameObject* g = GameObject::Create(name, rig->transform());
      // Switched off before the component is added, so all four virtual cameras start inactive and
      // one that is on later was turned on by the controller.
      g->SetActive(false);
      return g->AddComponent<camera_rig::VirtualCamera>();
    };
    holder->gameLoopCamera = virtualCamera("GameLoop");
    holder->menuCamera = virtualCamera("Menu");
    holder->levelFailedCamera = virtualCamera("Failed");
    holder->levelCompleteCamera = virtualCamera("Complete");
    controller = engine::DataAsset::Create<CameraController>("CameraController");
    controller->cameraHolderPrefab = holder;
    // The boot queue is filled before Init and registration, and holds the camera controller
    // alone.
    locator->bootInitializationQueueServices = {{controller.get()}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }
  CameraHolder* Holder() const { return controller->ActiveCameraHolder(); }
  // Reads the object's own active flag, which is what tells the cameras apart, since all four
  // share one parent.
  static bool On(camera_rig::VirtualCamera* c) { return c->gameObject()->activeSelf(); }

  // Members are destroyed in reverse order, so the world, declared first, outlives the rig, the
  // controller and the locator.
  engine::TestWorld world;
  std::unique_ptr<GameObject> rig;
  std::unique_ptr<CameraController> controller;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator =
      engine::DataAsset::Create<Infrastructure::Services::ServiceLocator>("ServiceLocator");
};

TEST_F(CameraTest, OneCameraAtATimeAndARepeatedRequestChangesNothing) {
  ASSERT_NE(Holder(), nullptr);
  GameObject* player = GameObject::Create("Player");
  GameObject* other = GameObject::Create("Other");
  controller->SetMenuCamera(player->transform());
  // The menu camera is already on, so this second request is ignored along with its target: the
  // camera still follows the first player.
  controller->SetMenuCamera(other->transform());
  EXPECT_TRUE(On(Holder()->MenuCamera()));
  EXPECT_EQ(Holder()->MenuCamera()->Follow(), player->transform());
  controller->SetGameLoopCamera();
  EXPECT_FALSE(On(Holder()->MenuCamera()));
  EXPECT_TRUE(On(Holder()->GameLoopCamera()));
  // The checks around each switch look at both sides, the camera that was on and the one asked
  // for, because a switch has to turn the former off as well.
  controller->SetLevelFailedCamera(player->transform());
  EXPECT_FALSE(On(Holder()->GameLoopCamera()));
  controller->SetGameLoopCamera();  // revive
  EXPECT_FALSE(On(Holder()->LevelFailedCamera()));
  EXPECT_TRUE(On(Holder()->GameLoopCamera()));
  controller->SetLevelCompleteCamera(player->transform());
  EXPECT_TRUE(controller->IsCameraEnabled(Holder()->LevelCompleteCamera()));
  controller->DisableActiveCamera();
  EXPECT_FALSE(On(Holder()->LevelCompleteCamera()));
  // The rig outlives scenes and is not made twice.
  CameraHolder* first = Holder();
  // Passing the holder that is already active must leave it in place.
  controller->ActivateCameraHolder(first);
  EXPECT_EQ(Holder(), first);
}

TEST_F(CameraTest, EachStageSetsTheGameLoopPose) {
  // The lens starts at 5 and the stage camera has 12. A perspective stage leaves the 5 alone,
  // while an orthographic one copies its 12. Position and rotation are taken over in both cases.
  struct Case {
    LevelCamera::CameraType type;
    float size;  // the game-loop lens afterwards
  } cases[] = {{LevelCamera::CameraType::Perspective, 5.0f}, {LevelCamera::CameraType::Orthographic, 12.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Both cases share one rig, so the lens is reset to keep a case from seeing the size set by
    // the one before.
    Holder()->GameLoopCamera()->orthographicSize = 5;
    // The stage scene wakes with its placed camera.
    GameObject* placed = GameObject::Create("StageCamera");
    // Kept inactive until the camera, pose and type are set, because LevelCamera applies them when
    // the object wakes. Activating it earlier would wake it with those fields unset.
    placed->SetActive(false);
    auto* cam = placed->AddComponent<engine::Camera>();
    cam->orthographicSize = 12;
    placed->transform()->SetPosition({1, 15, -8});
    placed->transform()->SetEulerAngles({50, 30, 0});
    auto* level = placed->AddComponent<LevelCamera>();
    level->cam = cam;
    level->cameraType = c.type;
    // Read before activation, so the expected position doesn't depend on anything the waking
    // component does.
    engine::Vector3 at = placed->transform()->position();
    placed->SetActive(true);
    EXPECT_EQ(Holder()->GameLoopCamera()->transform()->position(), at);
    EXPECT_NEAR(Holder()->GameLoopCamera()->transform()->eulerAngles().y, 30.0f, 0.01f);
    EXPECT_EQ(Holder()->GameLoopCamera()->orthographicSize, c.size);
  }
}

}  // namespace

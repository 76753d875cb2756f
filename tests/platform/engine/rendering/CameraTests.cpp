// Cameras: world to screen and back, perspective and orthographic, screen rays, the viewport
// rectangle, and which camera is the main one.
#include "platform/engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;

// The fixture gives the camera tests a new world and a screen of known size, so expected pixels
// can be worked out by hand. The tests build cameras through Make, project world points to pixels
// with the depth kept in z, and use that depth to find the way back.
struct CameraTest : ::testing::Test {
  TestWorld world;
  // Set again before each test, because one of them changes the resolution. The aspect is 1000 /
  // 500 = 2.
  void SetUp() override { Screen::SetResolution(1000, 500); }
  Camera* Make(const char* name = "Camera", bool mainTag = true) {
    GameObject* g = GameObject::Create(name);
    if (mainTag) g->tag = "MainCamera";
    return g->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, PerspectiveProjectsByTheVerticalFieldOfViewAndTheAspect) {
  Camera* c = Make();
  c->fieldOfView = 90;  // tan(45) = 1: at depth 10 the view is 20 high and 40 wide
  struct Case {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 10}, {500, 250, 10}},   {{10, 0, 10}, {750, 250, 10}}, {{-20, 0, 10}, {0, 250, 10}},
      {{0, 10, 10}, {500, 500, 10}},  {{0, -5, 10}, {500, 125, 10}}, {{4, 2, 2}, {1000, 500, 2}},
      {{0, 0, -10}, {500, 250, -10}},  // behind: the centre, with a negative depth
  };
  // At depth 10 half the view is 20 wide, so (10, 0, 10) lands at x = 500 + 10 / 20 * 500 = 750.
  // The pairs also run backwards, which needs the depth in z: a pixel alone stands for a whole
  // ray.
  for (const Case& k : cases) {
    EXPECT_TRUE(Near(c->WorldToScreenPoint(k.world), k.screen, 1e-3f)) << k.world;
    EXPECT_TRUE(Near(c->ScreenToWorldPoint(k.screen), k.world, 1e-3f)) << k.screen;
  }
}

TEST_F(CameraTest, WorldToScreenAndBackFromAnyPoseAndLens) {
  Camera* c = Make();
  struct Pose {
    Vector3 position;
    Vector3 euler;
    bool orthographic;
  } poses[] = {{{0, 0, 0}, {0, 0, 0}, false},
               {{3, 12, -8}, {50, 20, 0}, false},
               {{-4, 1, 2}, {10, 200, 15}, false},
               {{0, 20, 0}, {90, 0, 0}, true},
               {{5, 5, 5}, {30, 45, 0}, true}};
  Vector3 points[] = {{0, 0, 5}, {2, -1, 7}, {-3, 4, 12}, {1, 1, 1}};
  for (const Pose& p : poses) {
    c->transform()->SetPosition(p.position);
    c->transform()->SetEulerAngles(p.euler);
    c->orthographic = p.orthographic;
    c->orthographicSize = 7;
    c->fieldOfView = 55;
    for (Vector3 local : points) {
      Vector3 world = c->transform()->TransformPoint(local);  // in front of the camera
      Vector3 screen = c->WorldToScreenPoint(world);
      // The camera is moved and turned but not scaled, so the depth must equal the local z with
      // either lens.
      EXPECT_NEAR(screen.z, local.z, 1e-3f);
      EXPECT_TRUE(Near(c->ScreenToWorldPoint(screen), world, 2e-3f)) << p.position << " " << local;
    }
    // Many points at once: each exactly as alone.
    Vector3 world[std::size(points)], screen[std::size(points)];
    for (size_t i = 0; i < std::size(points); ++i) world[i] = c->transform()->TransformPoint(points[i]);
    c->WorldToScreenPoints(world, screen, static_cast<int>(std::size(points)));
    for (size_t i = 0; i < std::size(points); ++i) {
      const Vector3 alone = c->WorldToScreenPoint(world[i]);
      // Compared with == and no tolerance: a batch call that rounded differently from the single
      // call would fail here.
      EXPECT_TRUE(screen[i].x == alone.x && screen[i].y == alone.y && screen[i].z == alone.z) << i;
    }
  }
}

TEST_F(CameraTest, OrthographicUsesHalfTheViewHeight) {
  Camera* c = Make();
  c->orthographic = true;
  c->orthographicSize = 5;  // 10 high, 20 wide
  // x is 5 of the 10 units of half width, 500 + 0.5 * 500 = 750; y is 2.5 of 5, 250 + 0.5 * 250 =
  // 375.
  EXPECT_TRUE(Near(c->WorldToScreenPoint(Vector3(5, 2.5f, 3)), Vector3(750, 375, 3)));
  EXPECT_TRUE(Near(c->WorldToScreenPoint(Vector3(-10, -5, 40)), Vector3(0, 0, 40)));
  // Depth does not change where an orthographic point lands.
  EXPECT_TRUE(Near(c->WorldToScreenPoint(Vector3(5, 2.5f, 300)), Vector3(750, 375, 300), 1e-2f));
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughThePoint) {
  Camera* c = Make();
  c->transform()->SetPosition(Vector3(0, 10, -10));
  c->transform()->SetEulerAngles(Vector3(45, 0, 0));
  Vector3 target(3, 0, 2);
  Vector3 screen = c->WorldToScreenPoint(target);
  Ray ray = c->ScreenPointToRay(screen);
  // The origin lies on a plane, so away from the centre its distance is nearClipPlane /
  // cos(angle). This target makes it about 2% longer, which the tolerance has to cover.
  EXPECT_NEAR((ray.origin - c->transform()->position()).magnitude(), c->nearClipPlane, 0.05f);
  // With a unit direction the dot product is the distance along the ray to the point nearest the
  // target. That point is the target itself only if the ray passes through it.
  float along = Vector3::Dot(target - ray.origin, ray.direction);
  EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-3f));
  // The centre of the screen looks along the camera's forward axis.
  EXPECT_TRUE(Near(c->ScreenPointToRay(Vector2(500, 250)).direction, c->transform()->forward(), 1e-5f));

  // Orthographic rays are parallel, so the direction is the forward axis even for this pixel off
  // the centre. The 30 units below are arbitrary, since depth does not move the pixel.
  c->orthographic = true;
  Ray flat = c->ScreenPointToRay(Vector2(screen.x, screen.y));
  EXPECT_TRUE(Near(flat.direction, c->transform()->forward(), 1e-5f));
  EXPECT_NEAR(c->WorldToScreenPoint(flat.GetPoint(30)).x, screen.x, 1e-2f);
}

TEST_F(CameraTest, TheViewportRectangleOffsetsAndScalesScreenPoints) {
  Camera* c = Make();
  c->rect = Rect(0.5f, 0, 0.5f, 1);  // the right half: 500 x 500
  EXPECT_EQ(c->pixelWidth(), 500);
  EXPECT_FLOAT_EQ(c->aspect(), 1.0f);
  // The rectangle starts at pixel 500 and is 500 wide, so its centre is 500 + 250 = 750.
  EXPECT_TRUE(Near(c->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(750, 250, 4)));
  EXPECT_TRUE(Near(c->ScreenToWorldPoint(Vector3(750, 250, 4)), Vector3(0, 0, 4)));
  // The existing camera must follow the new size: the rectangle now starts at 1000 and is 1000
  // wide, with its centre at 1500.
  Screen::SetResolution(2000, 1000);
  EXPECT_EQ(c->pixelWidth(), 1000);
  EXPECT_TRUE(Near(c->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(1500, 500, 4)));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = Make("Untagged", false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = Make("First");
  Camera* second = Make("Second");
  EXPECT_EQ(Camera::main(), first);
  // Disabling takes the camera out of the order and enabling puts it at the end, so creation order
  // alone does not decide.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);  // enabled again: now after the second
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  // Changing the tag of an enabled camera counts at the next call, without a step or enabling it
  // again.
  first->gameObject()->tag = "Untagged";
  EXPECT_EQ(Camera::main(), nullptr);
  untagged->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), untagged);
  Destroy(untagged->gameObject());
  world.Step();
  EXPECT_EQ(Camera::main(), nullptr);
  // The one left is First, enabled but no longer tagged. Second still has the tag, but its object
  // is inactive.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace

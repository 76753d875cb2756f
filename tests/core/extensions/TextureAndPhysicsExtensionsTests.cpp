/*
 * Checks texture pixel access, the cropping resize and the point-in-collider query against
 * hand-computed results. The resize tests paint each source pixel with its own coordinates, so a
 * result pixel shows which source pixel it was taken from. The parameterised test works out the
 * expected source pixel from a crop rectangle given with each case, and a separate test pins two
 * corners to literal numbers. The collider test places three shapes in a world, asks about points
 * on both sides of their boundaries, then moves one shape and asks again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions/PhysicsExtensions.h"
#include "core/extensions/TextureExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/ui/Texture2D.h"

namespace {

using engine::Color;
using engine::Texture2D;
using engine::Vector3;

// A pixel that tells where it came from: red = x, green = y.
Color Coded(int x, int y) { return Color(static_cast<float>(x), static_cast<float>(y), 0, 1); }

// Small whole numbers are exact in a float, so colours read back from this texture can be compared
// for equality without a tolerance.
Texture2D CodedTexture(int w, int h) {
  Texture2D t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, Coded(x, y));
  return t;
}

TEST(TexturePixelsTest, WrittenPixelsReadBackAndBlocksOutsideAreRefused) {
  Texture2D t(4, 3);
  EXPECT_EQ(t.GetPixel(1, 1), Color());  // never written: clear
  t.SetPixel(1, 2, Color::red);
  t.SetPixel(9, 9, Color::red);  // outside: ignored
  EXPECT_EQ(t.GetPixel(1, 2), Color::red);
  EXPECT_EQ(t.GetPixels().size(), 12u);
  // Columns 3 and 4 are asked for, but the last column is 3. A block that sticks out is refused
  // whole, not clipped.
  EXPECT_TRUE(t.GetPixels(3, 0, 2, 1).empty());
  // A 2 x 2 block needs four colours; with three the call reports false.
  EXPECT_FALSE(t.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::blue)));
  // This block covers columns 2 to 3 and rows 1 to 2, so it just touches the far corner. The red
  // pixel at (1, 2) lies directly beside it and must survive.
  EXPECT_TRUE(t.SetPixels(2, 1, 2, 2, std::vector<Color>(4, Color::blue)));
  EXPECT_EQ(t.GetPixel(3, 2), Color::blue);
  EXPECT_EQ(t.GetPixel(1, 2), Color::red);
  t.Apply();
  EXPECT_EQ(t.applyCount(), 1);
}

// The crop fields are expected values in source pixels: the origin and size of the part that
// should remain after the cut. They are never passed to MyResize.
struct ResizeCase {
  int w, h, newWidth, newHeight;
  int cropX, cropY, cropWidth, cropHeight;
};

class MyResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(MyResizeTest, CropsAboutTheCentreAndSamplesEachPixelCentre) {
  const ResizeCase c = GetParam();
  const Texture2D source = CodedTexture(c.w, c.h);
  auto result = Extensions::MyResize(source, c.newWidth, c.newHeight);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->width(), c.newWidth);
  EXPECT_EQ(result->height(), c.newHeight);
  EXPECT_GE(result->applyCount(), 1);
  for (int y = 0; y < c.newHeight; ++y)
    for (int x = 0; x < c.newWidth; ++x) {
      // The half puts the sample at the centre of the target pixel, and the cast drops the
      // fraction. In the 101 x 50 case, x = 1 gives 1.5 * 50 / 60 = 1.25, so source column 25 + 1
      // = 26.
      const int sx = c.cropX + static_cast<int>((x + 0.5) * c.cropWidth / c.newWidth);
      const int sy = c.cropY + static_cast<int>((y + 0.5) * c.cropHeight / c.newHeight);
      // ASSERT leaves the test at the first wrong pixel, so a bad crop doesn't report every pixel
      // of the image.
      ASSERT_EQ(result->GetPixel(x, y), Coded(sx, sy)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MyResizeTest,
                         ::testing::Values(
                             // Wider than square: the middle 100 x 100, every second pixel.
                             ResizeCase{200, 100, 50, 50, 50, 0, 100, 100},
                             // Taller: full width, the middle rows.
                             ResizeCase{100, 200, 50, 50, 0, 50, 100, 100},
                             // Same ratio: nothing cropped, only scaled.
                             ResizeCase{64, 32, 16, 8, 0, 0, 64, 32},
                             // Odd sizes: integer halves of the cut, enlarging.
                             ResizeCase{101, 50, 60, 60, 25, 0, 50, 50}));

// One bad dimension is enough for null, whether it is zero or negative.
TEST(MyResizeEdgeTest, TargetSizeBelowOneGivesNothing) {
  const Texture2D source = CodedTexture(8, 8);
  EXPECT_EQ(Extensions::MyResize(source, 0, 4), nullptr);
  EXPECT_EQ(Extensions::MyResize(source, 4, -1), nullptr);
}

TEST(MyResizeEdgeTest, CornersOfTheCropLandInTheCorners) {
  const Texture2D source = CodedTexture(200, 100);
  auto result = Extensions::MyResize(source, 50, 50);
  ASSERT_NE(result, nullptr);
  // Pixel 0 samples 50 + 0.5 * 2 = 51 across and 1 up; pixel 49 samples 50 + 49.5 * 2 = 149 across
  // and 99 up.
  EXPECT_EQ(result->GetPixel(0, 0), Coded(51, 1));
  EXPECT_EQ(result->GetPixel(49, 49), Coded(149, 99));
}

struct ContainsCase {
  std::string name;
  Vector3 point;
  bool inside;
};

class ContainsPointTest : public ::testing::Test {
 protected:
  engine::TestWorld world;
};

TEST_F(ContainsPointTest, SphereBoxAndCapsuleAsPlacedNow) {
  engine::GameObject* ball = engine::GameObject::Create("ball");
  ball->transform()->SetPosition({10, 0, 0});
  auto* sphere = ball->AddComponent<engine::SphereCollider>();
  sphere->radius = 1;

  engine::GameObject* crate = engine::GameObject::Create("crate");
  crate->transform()->SetPosition({0, 0, 10});
  // Turned by 45 degrees about y, the box reaches 1.414 along x and z, and a point is inside when
  // its x and z distances from the centre add up to no more than that. For example 1.2 + 0 is
  // inside and 0.95 + 0.95 is outside.
  crate->transform()->SetRotation(engine::Quaternion::Euler({0, 45, 0}));
  auto* box = crate->AddComponent<engine::BoxCollider>();
  box->size = {2, 2, 2};

  engine::GameObject* pill = engine::GameObject::Create("pill");
  pill->transform()->SetPosition({0, 0, -10});
  auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 4;  // core segment from y -1.5 to 1.5

  // Boundary points count as inside, as the sphere surface case shows. The capsule ends at y 2,
  // its 1.5 segment plus the 0.5 radius, so 1.9 is inside and 2.1 is not.
  const std::vector<std::pair<const engine::Collider*, ContainsCase>> cases = {
      {sphere, {"sphere centre", {10, 0, 0}, true}},
      {sphere, {"sphere surface", {11, 0, 0}, true}},
      {sphere, {"sphere just outside", {11.01f, 0, 0}, false}},
      {box, {"box centre", {0, 0, 10}, true}},
      // Turned 45 degrees: a corner of the unturned box is outside, a point along the turned
      // diagonal 1.3 from the centre is inside.
      {box, {"box unturned corner", {0.95f, 0, 10.95f}, false}},
      {box, {"box past an unturned face, inside the turned box", {1.2f, 0, 10}, true}},
      {box, {"box inside turned", {0.6f, 0.9f, 10.6f}, true}},
      {box, {"box above", {0, 1.2f, 10}, false}},
      {capsule, {"capsule top cap", {0, 1.9f, -10}, true}},
      {capsule, {"capsule beyond top", {0, 2.1f, -10}, false}},
      {capsule, {"capsule side", {0.49f, 0, -10}, true}},
      {capsule, {"capsule beside", {0.6f, 0, -10}, false}},
  };
  for (const auto& [collider, c] : cases) EXPECT_EQ(Extensions::ContainsPoint(collider, c.point), c.inside) << c.name;

  // The shape is read as it is now: moved away, the old centre is outside.
  ball->transform()->SetPosition({20, 0, 0});
  // No world step runs between the move and this query, so the answer can't come from a position
  // refreshed once per frame.
  EXPECT_FALSE(Extensions::ContainsPoint(sphere, {10, 0, 0}));
  EXPECT_TRUE(Extensions::ContainsPoint(sphere, {20.5f, 0, 0}));
}

}  // namespace

// The broad-phase grid's cell arithmetic: cells are floor(coordinate / size), clamped to the
// grid's coordinate range (NaN to its low end); a box is large past kLargeCells cells or when it
// is not finite; a planned grid holds nothing and tells which boxes a build would refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/physics/BroadPhaseGrid.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using engine::physics::BroadPhaseGrid;

TEST(BroadPhaseGridTest, CellsAreTheFloorOfCoordinateOverSizeWithinTheRange) {
  constexpr int kRange = (1 << 20) - 1;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float size, v;
    int cell;
  } cases[] = {
      {2, 0, 0},          {2, -0.0f, 0},       {2, 1.999f, 0},       {2, 2, 1},
      {2, -0.001f, -1},   {2, -2, -1},         {2, -2.001f, -2},     {0.5f, 3.25f, 6},
      {0.5f, -3.25f, -7}, {1.5f, 4.5f, 3},     {1.5f, -4.5f, -3},    {2, 1e-30f, 0},
      {2, -1e-30f, -1},   {1, 1048574.5f, 1048574}, {1, 1048575, kRange}, {1, 1048576, kRange},
      {1, -1048574, -1048574}, {1, -1048574.5f, -kRange}, {1, -1048575, -kRange},
      {1, 3e9f, kRange},  {1, -3e9f, -kRange}, {1, inf, kRange},     {1, -inf, -kRange},
      {1, nan, -kRange},
  };
  for (const Case& c : cases) {
    BroadPhaseGrid grid;
    grid.SetCellSize(c.size);
    EXPECT_EQ(grid.CellOf(Vector3(c.v, 0, 0)).x, c.cell) << c.v << " / " << c.size;
    EXPECT_EQ(grid.CellOf(Vector3(0, c.v, 0)).y, c.cell) << c.v << " / " << c.size;
    EXPECT_EQ(grid.CellOf(Vector3(0, 0, c.v)).z, c.cell) << c.v << " / " << c.size;
  }
  // Against the plain floor over a sweep of values, negative and positive, at a few cell sizes.
  for (float size : {0.25f, 1.0f, 2.0f, 3.3f}) {
    BroadPhaseGrid grid;
    grid.SetCellSize(size);
    const float inverse = 1.0f / size;
    for (float v = -50; v < 50; v += 0.0137f) {
      const float c = std::floor(v * inverse);
      ASSERT_EQ(grid.CellOf(Vector3(v, v, v)).x, static_cast<int>(c)) << v << " / " << size;
    }
  }
}

TEST(BroadPhaseGridTest, APlannedGridHoldsNothingAndKnowsWhatABuildWouldRefuse) {
  BroadPhaseGrid grid;
  grid.SetCellSize(2);
  const Bounds region(Vector3::zero, Vector3(10, 2, 10));  // an array grid: few cells
  const Bounds inside(Vector3(1, 0, 1), Vector3::one), outside(Vector3(30, 0, 0), Vector3::one),
      large(Vector3(100, 0, 0), Vector3(40, 1, 1)),
      lost(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0), Vector3::one),
      beyond(Vector3(0, std::numeric_limits<float>::infinity(), 0), Vector3::one);
  grid.Begin(region, 4);
  ASSERT_TRUE(grid.Dense());
  ASSERT_TRUE(grid.Insert(0, 1, inside));
  ASSERT_GE(grid.Head(grid.CellOf(inside.center)), 0);

  grid.Plan(region, 4);
  EXPECT_TRUE(grid.Planned());
  EXPECT_TRUE(grid.Empty());
  EXPECT_EQ(grid.Head(grid.CellOf(inside.center)), -1);  // the last build's cells are not read
  EXPECT_FALSE(grid.Insert(1, 2, inside));                // and not added to
  struct Case {
    const char* what;
    Bounds box;
    bool isLarge, fits;
  } cases[] = {
      {"inside the region", inside, false, true},
      {"outside the region", outside, false, false},
      {"large, anywhere", large, true, true},
      {"at NaN: no cells, so large", lost, true, true},
      {"at infinity: no cells, so large", beyond, true, true},
  };
  for (const Case& c : cases) {
    bool isLarge = !c.isLarge, fits = !c.fits;
    grid.Classify(c.box, isLarge, fits);
    EXPECT_EQ(isLarge, c.isLarge) << c.what;
    EXPECT_EQ(fits, c.fits) << c.what;
    EXPECT_EQ(grid.IsLarge(c.box), c.isLarge) << c.what;
    EXPECT_EQ(grid.Fits(c.box), c.fits) << c.what;
  }
  // A build after the plan takes what the plan said it would.
  grid.Begin(region, 4);
  EXPECT_FALSE(grid.Planned());
  EXPECT_TRUE(grid.Insert(0, 1, inside));
  EXPECT_FALSE(grid.Insert(1, 2, outside));
  EXPECT_TRUE(grid.Insert(2, 3, large));
  EXPECT_EQ(grid.Large().size(), 1u);
  // Boxes that are not finite join the large list and leave the extent (which queries clamp
  // to) as it was.
  const Vector3 lo = grid.Extent().min(), hi = grid.Extent().max();
  EXPECT_TRUE(grid.Insert(3, 4, lost));
  EXPECT_TRUE(grid.Insert(4, 5, beyond));
  EXPECT_EQ(grid.Large().size(), 3u);
  EXPECT_EQ(grid.Extent().min(), lo);
  EXPECT_EQ(grid.Extent().max(), hi);
}

}  // namespace

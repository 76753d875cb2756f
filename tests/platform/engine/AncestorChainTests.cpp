// Reading and setting world poses through a taken chain of ancestors: bit for bit what the
// transforms' own functions give, on every kind of level (plain, turned, scaled, turned and
// scaled, zero parts of either sign, a zero scale), above and below the taken transform; and the
// cases it leaves to the transforms (nothing taken, a transform elsewhere or too far below, a
// hierarchy too deep to take).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/engine/AncestorChain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

using namespace engine;

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

const Pose kPlain{{0, 0, 0}, Quaternion::identity, Vector3::one};
const Pose kMoved{{3.5f, -0.0f, 1e-3f}, Quaternion::identity, Vector3::one};
const Pose kSignedZeros{{-0.0f, 2, -0.0f}, {-0.0f, 0.0f, -0.0f, 1}, Vector3::one};
const Pose kTurned{{1, 2, 3}, Quaternion::Euler(10, 75, -30), Vector3::one};
const Pose kScaled{{-4, 0.25f, 9}, Quaternion::identity, {2, 0.5f, 1}};
const Pose kTurnedScaled{{0.1f, 0.2f, -0.3f}, Quaternion::Euler(-80, 5, 170), {1.5f, 1.5f, 0.75f}};
const Pose kFlat{{5, 5, 5}, Quaternion::Euler(0, 90, 0), {1, 0, 1}};  // a zero scale

bool SameBits(Vector3 a, Vector3 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
bool SameBits(Quaternion a, Quaternion b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) &&
         std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w);
}

Transform* Level(const char* name, Transform* parent, const Pose& pose) {
  Transform* t = GameObject::Create(name, parent)->transform();
  t->localPosition = pose.position;
  t->localRotation = pose.rotation;
  t->localScale = pose.scale;
  return t;
}

/// A chain of levels from the root down; returns the deepest.
Transform* Chain(const std::vector<Pose>& poses, Transform* parent = nullptr) {
  Transform* t = parent;
  for (const Pose& p : poses) t = Level("level", t, p);
  return t;
}

const std::vector<Vector3> kPoints = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {1, -2, 3.25f}, {-1e4f, 7e-5f, 2e3f}};
const std::vector<Quaternion> kTurns = {Quaternion::identity, Quaternion::Euler(0, 37, 0), Quaternion::Euler(-90, 12, 45)};

struct AncestorChainTest : ::testing::Test {
  TestWorld world;
};

// For each shape of the taken part and of the levels below it: the position of a transform one to
// four levels below, and placing it, against its own position() and SetPositionAndRotation.
TEST_F(AncestorChainTest, AnswersBitForBitWhatTheTransformsGive) {
  const std::vector<std::vector<Pose>> above = {
      {kPlain},
      {kMoved, kPlain, kTurned},  // a chain's spline holders and its turned controller
      {kTurned, kScaled},
      {kSignedZeros, kTurnedScaled, kMoved},
      {kFlat, kTurned},
      {kTurned, kTurnedScaled, kTurned},
  };
  const std::vector<std::vector<Pose>> below = {
      {kPlain},
      {kPlain, kTurned},  // a unit and its part
      {kMoved, kTurned, kScaled},
      {kTurnedScaled, kSignedZeros, kTurned, kFlat},
  };
  for (size_t a = 0; a < above.size(); ++a)
    for (size_t b = 0; b < below.size(); ++b) {
      Transform* top = Chain(above[a]);
      Transform* deepest = Chain(below[b], top);
      AncestorChain taken;
      taken.Take(top);
      ASSERT_TRUE(taken.Taken());
      for (Transform* t = deepest; t != top; t = t->parent()) {
        EXPECT_TRUE(SameBits(taken.Position(t), t->position())) << a << " " << b;
        // The same placement through the chain and directly, on two transforms of one pose.
        Transform* twin = Level("twin", t->parent(), Pose{t->localPosition, t->localRotation, t->localScale});
        for (Vector3 p : kPoints)
          for (Quaternion r : kTurns) {
            taken.Place(*twin, p, r);
            t->SetPositionAndRotation(p, r);
            EXPECT_TRUE(SameBits(twin->localPosition, t->localPosition)) << a << " " << b;
            EXPECT_TRUE(SameBits(twin->localRotation, t->localRotation)) << a << " " << b;
          }
      }
      // The taken transform itself and its ancestors are read as they are.
      for (Transform* t = top; t; t = t->parent()) EXPECT_TRUE(SameBits(taken.Position(t), t->position()));
      World::Reset();
    }
}

TEST_F(AncestorChainTest, LeavesToTheTransformsWhatItDidNotTake) {
  Transform* top = Chain({kMoved, kTurned});
  Transform* elsewhere = Chain({kTurnedScaled, kTurned});
  Transform* farBelow = Chain({kTurned, kPlain, kScaled, kTurned, kMoved}, top);  // five levels down
  AncestorChain taken;
  // Nothing taken yet: the transforms' own answers, and placing works as SetPositionAndRotation.
  EXPECT_FALSE(taken.Taken());
  EXPECT_TRUE(SameBits(taken.Position(farBelow), farBelow->position()));
  taken.Take(top);
  ASSERT_TRUE(taken.Taken());
  for (Transform* t : {elsewhere, farBelow}) {
    EXPECT_TRUE(SameBits(taken.Position(t), t->position()));
    taken.Place(*t, {1, 2, 3}, kTurned.rotation);
    EXPECT_TRUE(SameBits(t->position(), taken.Position(t)));
    Transform* twin = Level("twin", t->parent(), Pose{});
    twin->SetPositionAndRotation({1, 2, 3}, kTurned.rotation);
    EXPECT_TRUE(SameBits(twin->localPosition, t->localPosition));
    EXPECT_TRUE(SameBits(twin->localRotation, t->localRotation));
  }
  // A root placed through the chain takes the pose as its local one.
  taken.Place(*elsewhere->parent(), {4, 5, 6}, kTurned.rotation);
  EXPECT_TRUE(SameBits(elsewhere->parent()->localPosition, Vector3(4, 5, 6)));
  // A copy and a cleared chain hold nothing.
  AncestorChain copy = taken;
  EXPECT_FALSE(copy.Taken());
  taken.Clear();
  EXPECT_FALSE(taken.Taken());
  // A hierarchy deeper than the chain holds is not taken.
  Transform* deep = Chain(std::vector<Pose>(AncestorChain::kLevels + 1, kTurned));
  taken.Take(deep);
  EXPECT_FALSE(taken.Taken());
  taken.Take(deep->parent());
  EXPECT_TRUE(taken.Taken());
  taken.Take(nullptr);
  EXPECT_FALSE(taken.Taken());
}

}  // namespace

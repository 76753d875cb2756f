// Spacing along the spline, the room test and the temporary speed, on parts placed by hand.
#include <gtest/gtest.h>

#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

// Drives a mover directly, with no controller or factory, so each test decides exactly where the
// parts stand. With the null curve given in SetUp the speed is a plain 1.5.
struct ChainMovement : ChainFixture {
  ChainUnitsSplineMovement* movement = nullptr;
  std::vector<ChainUnitPart*> parts;

  void SetUp() override {
    ChainFixture::SetUp();
    movement = GameObject::Create("Mover")->AddComponent<ChainUnitsSplineMovement>();
    movement->baseLerpFactor = 1000.0f;  // every part snaps to its place in one step
    movement->Initialize(path, 1.5f, nullptr);
    world.Step();  // a frame has passed: the easing uses its delta
  }
  /// Parts of the given lengths (head first), standing at the given distances.
  void Parts(std::vector<float> lengths, std::vector<float> at) {
    // The two lists are read by the same index, so `at` needs a distance for each length.
    for (size_t i = 0; i < lengths.size(); ++i) {
      // Each part gets its own template, because the length is fixed in the template's bounds.
      auto* part = engine::Instantiate(PartTemplate<ChainUnitPart>("P", lengths[i]));
      part->Initialize();
      part->transform()->SetPosition({0, 0, at[i]});
      parts.push_back(part);
    }
  }
  std::vector<float> Distances() {
    std::vector<float> out;
    for (auto* p : parts) out.push_back(DistanceOf(p->transform()));
    return out;
  }
};

TEST_F(ChainMovement, ForwardSpacingCountsFromTheLastPartWithAGapBehindTheHead) {
  Parts({1, 2, 1, 1}, {30, 20, 15, 10});
  movement->UpdatePartsPositionsFromEnd(parts);
  // Each part stands ahead of the one behind by that rear part's length: 10 + 1 = 11, then 11 + 1
  // = 12, then 12 + 2 = 14. The head gets 0.5 more and ends at 14.5. Only the last part's given
  // distance counts.
  const std::vector<float> expected{14.5f, 12.0f, 11.0f, 10.0f};
  const auto got = Distances();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-3f) << "part " << i;
}

TEST_F(ChainMovement, BackwardSpacingGathersPartsBeforeTheStartAtTheStart) {
  Parts({2, 2, 2, 2}, {3, 10, 20, 30});
  movement->UpdatePartsPositionsFromStart(parts);
  // Only the first part's distance counts here: 3 - 2 = 1, then 1 - 2 would be -1 and is held at
  // 0, as is the part after it.
  const std::vector<float> expected{3.0f, 1.0f, 0.0f, 0.0f};
  const auto got = Distances();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-3f) << "part " << i;
}

TEST_F(ChainMovement, AOnePartChainAdvancesBySpeedTimesDeltaAndFacesAlongTheSpline) {
  Parts({1}, {5});
  world.Step();
  movement->MoveChain(parts);
  // One frame at speed 1.5 adds 1.5 / 60 = 0.025, so the part stands at 5.025. The backward move
  // uses the same delta and brings it back to 5.
  EXPECT_NEAR(DistanceOf(parts[0]->transform()), 5.0f + 1.5f / 60.0f, 1e-4f);
  EXPECT_NEAR(parts[0]->transform()->forward().z, 1.0f, 1e-4f);
  movement->MoveChainBackwards(parts);
  EXPECT_NEAR(DistanceOf(parts[0]->transform()), 5.0f, 1e-4f);
}

TEST_F(ChainMovement, AMoverBelowItsSplineSeesTheSplineMovedBetweenMoves) {
  // The mover under the spline's object: a move holds the spline, and lets it go at its end.
  movement->transform()->SetParent(path->transform(), false);
  Parts({1}, {5});
  world.Step();
  movement->MoveChain(parts);
  EXPECT_NEAR(parts[0]->transform()->position().x, 0.0f, 1e-4f);
  // The spline and the part are shifted by the same amount. If the mover still used the spline's
  // old place, the next move would pull x back to 0.
  path->transform()->localPosition = Vector3(3, 0, 0);
  parts[0]->transform()->SetPosition({3, 0, 5});
  movement->MoveChain(parts);
  EXPECT_NEAR(parts[0]->transform()->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(parts[0]->transform()->position().z, 5.0f + 1.5f / 60.0f, 1e-3f);
  // Repeats the check for the backward move: one move before the shift and one after it, so a
  // spline held over from the first would show.
  movement->MoveChainBackwards(parts);
  path->transform()->localPosition = Vector3(-2, 0, 0);
  parts[0]->transform()->SetPosition({-2, 0, 5});
  movement->MoveChainBackwards(parts);
  EXPECT_NEAR(parts[0]->transform()->position().x, -2.0f, 1e-4f);
}

TEST_F(ChainMovement, SpeedFollowsTheCurveAtTheHeadUnlessATemporarySpeedRuns) {
  const engine::AnimationCurve half = engine::AnimationCurve::Constant(0, 1, 0.5f);
  movement->Initialize(path, 1.5f, &half);
  Parts({1, 1}, {30, 20});
  world.Step();
  movement->MoveChain(parts);
  // The curve is 0.5 everywhere, so the speed is 1.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(movement->MoveSpeed(), 0.75f);

  movement->SetTemporaryMoveSpeed(50.0f, 2.0f, 1000.0f);
  EXPECT_TRUE(movement->IsTemporarySpeed());
  world.RunSeconds(1.0);
  movement->MoveChain(parts);
  // Halfway through the two seconds the speed is (50 + 1.5) / 2 = 25.75. It falls by about 0.4 a
  // frame, so the tolerance allows for one frame of difference.
  EXPECT_NEAR(movement->MoveSpeed(), 25.75f, 0.5f);  // a straight line from 50 to 1.5
  world.RunSeconds(1.1);
  EXPECT_FALSE(movement->IsTemporarySpeed());
  // No move has run since the temporary speed ended, so this is the base speed without the curve's
  // half.
  EXPECT_FLOAT_EQ(movement->MoveSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(movement->LerpFactor(), 1000.0f);  // the base rate of this mover
}

TEST_F(ChainMovement, AUnitJoinsOnlyWhenTheLastPartsCentreIsFartherThanItsLength) {
  ChainUnitsController* chain = engine::Instantiate(controllerTemplate, path->transform());
  // An empty configuration keeps the chain free of units, so the test adds each one by hand.
  ChainUnitsConfig* config = Config({});
  chain->Initialize(path, config, engine::AnimationCurve::Constant(0, 1, 1));
  ChainUnitBuilder builder;
  ChainUnit* head = builder.Create(ChainUnitType::Start, chain->transform()).AddUnitParts(1).Get();
  ChainUnit* unit = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(3).Get();
  // Three parts of length 1 each; the cases below are chosen around this 3.0.
  ASSERT_DOUBLE_EQ(unit->Lenght(), 3.0);
  EXPECT_TRUE(chain->HasAvailablePlaceForUnit(*head));  // an empty chain always has room
  chain->AddUnit(*head);
  const struct {
    float centre;
    // The comparison is strict: a centre at exactly 3.0 leaves no room, while 3.01 does.
    bool joins;
  } cases[] = {{3.0f, false}, {2.0f, false}, {3.01f, true}};
  for (auto c : cases) {
    head->UnitParts().front()->transform()->SetPosition({0, 0, c.centre});
    EXPECT_EQ(chain->HasAvailablePlaceForUnit(*unit), c.joins) << c.centre;
  }
  // Relies on the loop's last case, which leaves the head at 3.01.
  EXPECT_TRUE(chain->TryAddUnit(*unit));
  EXPECT_EQ(chain->Units().size(), 2u);
  // One head part and three parts of the joined unit.
  EXPECT_EQ(chain->UnitsParts().size(), 4u);
  EXPECT_FALSE(unit->IsDisabled());
}

}  // namespace

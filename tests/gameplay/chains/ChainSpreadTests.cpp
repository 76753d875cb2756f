// The spread outward from a unit along its chain, retyping, shuffling and the unit conditions.
#include <gtest/gtest.h>

#include "gameplay/chains/UnitsShuffleHelper.h"
#include "gameplay/states/ChainUnitTypeCondition.h"
#include "gameplay/states/behaviors/ChainSetTypeBehavior.h"
#include "gameplay/states/behaviors/ChainSpread.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using B::ChainSpread;

// Exercises the outward spread along a chain, first on its own with a callback and then through
// the behaviour that retypes units, followed by the type condition, a failed context lookup and
// group shuffling. The fixture feeds seven units in a fixed order and holds the chain, so indices
// and step times can be written down in advance. The spread calls back for each unit it reaches,
// and the returned bool decides whether that step is followed by a delay. Behaviours and
// conditions are cloned from an asset and initialised with a state machine before they are
// entered.
struct Spread : ChainFixture {
  ChainUnitsController* chain = nullptr;
  void SetUp() override {
    ChainFixture::SetUp();
    balance->remoteData.shuffleUnitsBeforeCycling = false;
    balance->OnServiceCreated();
    chain = Build(Config(Middles(5)));  // 7 units with head and tail
    FeedUntil(chain, 7);
    chain->DisableChain("level_controller", false);
  }
  // Gives the unit's current position, which shifts when units die; a unit no longer in the list
  // yields the list's size.
  int IndexOf(ChainUnit& u) {
    const auto& units = chain->Units();
    return static_cast<int>(std::find(units.begin(), units.end(), &u) - units.begin());
  }
};

TEST_F(Spread, HandlesPairsOutwardWithADelayAfterEachStepThatChangedSomething) {
  std::vector<std::pair<int, double>> handled;
  std::vector<ChainUnit*> seen;
  const double start = engine::Time::timeAsDouble();
  auto handle = ChainSpread::StartFromIndex(*chain, 2, 0.5f, [&](ChainUnit& u) {
    // Returning false for a unit already handled reports no change, so meeting it again does not
    // by itself cost a delay.
    if (std::find(seen.begin(), seen.end(), &u) != seen.end()) return false;
    seen.push_back(&u);
    handled.emplace_back(IndexOf(u), engine::Time::timeAsDouble() - start);
    return true;
  });
  ASSERT_TRUE(world.RunUntil([&] { return !engine::IsRunning(handle); }, 1000));
  const double ended = engine::Time::timeAsDouble() - start;
  // From index 2 the pairs are 1 and 3, then 0 and 4, with the lower index first. After that only
  // the upper side is left, so 5 and 6 take a step each.
  const std::vector<std::pair<int, double>> expected{{2, 0.0}, {1, 0.5}, {3, 0.5}, {0, 1.0}, {4, 1.0}, {5, 1.5}, {6, 2.0}};
  ASSERT_EQ(handled.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(handled[i].first, expected[i].first) << i;
    // The routine advances with frames, so a time may be off by about one; the tolerance is one
    // and a half frames at 60 per second.
    EXPECT_NEAR(handled[i].second, expected[i].second, 1.5 / 60.0) << i;
  }
  // Five steps changed something and each is followed by 0.5 s, the last one included, so the
  // routine ends at 2.5 s and not at 2.0.
  EXPECT_NEAR(ended, 2.5, 1.5 / 60.0);
}

TEST_F(Spread, UnitsDyingDuringTheDelaysNeverTakeItPastTheLiveList) {
  std::vector<ChainUnit*> seen;
  bool killed = false;
  auto handle = ChainSpread::StartFromIndex(*chain, 5, 0.5f, [&](ChainUnit& u) {
    if (std::find(seen.begin(), seen.end(), &u) != seen.end()) return false;
    seen.push_back(&u);
    if (!killed) {
      // Set before the hits, so the killing happens in the first callback only.
      killed = true;
      // Three units die at once: the list shrinks below the spread's positions.
      std::vector<ChainUnit*> victims{chain->Units()[1], chain->Units()[2], chain->Units()[3]};
      chain->EnableChain("level_controller");
      // The victims were collected beforehand, because indices into the live list shift as each
      // one dies.
      for (ChainUnit* v : victims) HitPart(v, HealthOf(v));
    }
    return true;
  });
  ASSERT_TRUE(world.RunUntil([&] { return !engine::IsRunning(handle); }, 1000));
  // Seven less three leaves four, so the starting index 5 now lies beyond the end of the list.
  EXPECT_EQ(chain->Units().size(), 4u);
  // The origin and at least one more unit: the spread has to carry on over the shortened list, not
  // just stop without failing.
  EXPECT_GE(seen.size(), 2u);
}

TEST_F(Spread, ChainSetTypeRetypesOutwardAndRevertsEachUnitToItsOwnType) {
  ChainUnit* origin = chain->Units()[3];
  // One unit gets a different type beforehand, so a revert that gave the whole chain a single type
  // would be noticed.
  chain->Units()[4]->SetType(ChainUnitType::Ghost);
  std::vector<ChainUnitType> before;
  for (ChainUnit* u : chain->Units()) before.push_back(u->Type());
  auto* behavior = Asset<B::ChainSetTypeBehavior>("SetType");
  behavior->type = ChainUnitType::Frost;
  behavior->behaviorType = B::ChainSetTypeBehavior::BehaviorType::SpreadFromUnit;
  behavior->delay = 0.1f;
  behavior->revertOnExit = true;
  auto copy = engine::CloneAsset(*behavior);
  copy->Initialize(origin->stateMachine.Get());
  copy->OnEnter();
  EXPECT_EQ(origin->Type(), ChainUnitType::Frost);
  // The origin is in the middle of seven units, so three steps of 0.1 s reach both ends well
  // within the second.
  world.RunSeconds(1.0);
  for (ChainUnit* u : chain->Units()) EXPECT_EQ(u->Type(), ChainUnitType::Frost);
  copy->OnExit();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(chain->Units()[i]->Type(), before[i]) << i;
}

TEST_F(Spread, TypeConditionOnEventCountsOnlyChangesWhileCurrent) {
  ChainUnit* unit = chain->Units()[2];
  auto* asset = Asset<C::ChainUnitTypeCondition>("Type");
  asset->unitType = ChainUnitType::Middle;
  asset->validationType = C::ChainUnitTypeCondition::ValidationType::OnEvent;
  auto condition = engine::CloneAsset(*asset);
  condition->Initialize(unit->stateMachine.Get());
  condition->OnEnter();
  EXPECT_FALSE(condition->IsDone()) << "the type at entry does not count";
  // Setting the type the unit already has still counts as an event, and it satisfies the
  // condition.
  unit->SetType(ChainUnitType::Middle);
  EXPECT_TRUE(condition->IsDone());
  unit->SetType(ChainUnitType::Frost);
  EXPECT_FALSE(condition->IsDone());
  // After the exit the condition stops listening, so the matching change that follows leaves it
  // unsatisfied.
  condition->OnExit();
  unit->SetType(ChainUnitType::Middle);
  EXPECT_FALSE(condition->IsDone());

  asset->validationType = C::ChainUnitTypeCondition::ValidationType::OnUpdate;
  // Inverted makes the condition hold when the type is not the configured one, here anything but
  // Middle.
  asset->conditionType = C::ChainUnitTypeCondition::ConditionType::Inverted;
  auto inverted = engine::CloneAsset(*asset);
  inverted->Initialize(unit->stateMachine.Get());
  inverted->OnEnter();
  unit->SetType(ChainUnitType::Frost);
  // In this mode the type is checked on update, so the change alone is not relied on.
  inverted->OnUpdate();
  EXPECT_TRUE(inverted->IsDone());
}

TEST_F(Spread, AFailedContextLookupLogsOnceAndTheBehaviourDoesNothing) {
  auto* machineObject = GameObject::Create("Bare");
  auto* machine = machineObject->AddComponent<Core::Characters::States::UnitStateMachine>();
  engine::Debug::ClearCapture();
  auto behavior = engine::CloneAsset(*Asset<BC::ChainUnitHitBehavior>("Hit"));
  // The machine is initialised with no context, on an object that has no chain unit, so the
  // behaviour's lookup has nothing to find.
  machine->Initialize(nullptr);
  behavior->Initialize(machine);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "StateMachine cannot find property <"));
  // Counted after Initialize, so the comparison below covers only what entering and leaving might
  // add.
  const size_t errors = engine::Debug::Count(engine::LogType::Error);
  behavior->OnEnter();
  behavior->OnExit();
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), errors);
}

TEST(UnitsShuffle, GroupsAreShuffledOnlyAmongThemselves) {
  // A fixed seed makes the shuffles repeat from run to run.
  engine::Random::InitState(3);
  struct Case {
    int count, groups;
    std::vector<int> sizes;
  };
  // Group size is the count divided by the groups, rounded up: 22 in 5 gives groups of 5 with 2
  // left for the last, and 3 in 5 gives three groups of one.
  const Case cases[] = {{20, 5, {4, 4, 4, 4, 4}}, {22, 5, {5, 5, 5, 5, 2}}, {3, 5, {1, 1, 1}}, {0, 5, {}}, {6, 1, {6}}};
  for (const Case& c : cases) {
    std::vector<int> list(static_cast<size_t>(c.count));
    // Each value equals its starting index, so a value found in the wrong group reveals itself.
    for (int i = 0; i < c.count; ++i) list[static_cast<size_t>(i)] = i;
    const auto out = UnitsShuffleHelper::ShuffleByGroups(list, c.groups);
    ASSERT_EQ(out.size(), list.size());
    size_t at = 0;
    for (int size : c.sizes) {
      std::vector<int> group(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at) + size);
      // Order inside a group is random, so the slice is sorted and must then be exactly the run of
      // values starting at its offset.
      std::sort(group.begin(), group.end());
      for (int k = 0; k < size; ++k) EXPECT_EQ(group[static_cast<size_t>(k)], static_cast<int>(at) + k) << c.count;
      at += static_cast<size_t>(size);
    }
    if (c.count == 3) {
      // Groups of one have nothing to swap, so the order must come back unchanged.
      EXPECT_EQ(out, list);
    }
  }
  engine::Debug::SetConsoleEnabled(false);
  const std::vector<int> some{1, 2, 3};
  EXPECT_EQ(UnitsShuffleHelper::ShuffleByGroups(some, 0).size(), 3u) << "a bad group count keeps every unit";
}

}  // namespace

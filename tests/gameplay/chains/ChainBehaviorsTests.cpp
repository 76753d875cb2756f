// The unit behaviours on a built chain: damage arithmetic, damage multipliers, healing, retyping
// and holding the chain from a state.
#include <gtest/gtest.h>

#include "gameplay/states/behaviors/ChainDisableBehavior.h"
#include "gameplay/states/behaviors/ChainEnableBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDamageableBehavior.h"
#include "gameplay/states/behaviors/ChainUnitRestoreHealthBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSetTypeBehavior.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;

// Three Middle presets plus head and tail give five units: U(0) is the head, U(1) to U(3) are the
// Middle units and U(4) is the tail. Tests pick from the middle three, because hits on the ends
// are passed on to neighbours.
struct Behaviors : ChainFixture {
  ChainUnitsController* chain = nullptr;
  void SetUp() override {
    // The base SetUp has to come first, as the balance service configured next belongs to it.
    // Shuffling is then turned off before the chain is built.
    ChainFixture::SetUp();
    balance->remoteData.shuffleUnitsBeforeCycling = false;
    balance->OnServiceCreated();
    chain = Build(Config(Middles(3)));
    FeedUntil(chain, 5);
  }
  ChainUnit* U(size_t i) { return chain->Units().at(i); }
  // Clones the asset and binds the clone to one unit's state machine, so units sharing an asset
  // keep separate state. Fields must be set on the asset before this call, since later changes
  // don't reach the clone. The caller owns the result and calls OnEnter and OnExit itself.
  template <class T>
  std::unique_ptr<T> Bound(T* asset, ChainUnit* unit) {
    auto copy = engine::CloneAsset(*asset);
    copy->Initialize(unit->stateMachine.Get());
    return copy;
  }
};

// Critical multiplies the base damage, while other effects add their own amount: 10 x 2 + 3 = 23,
// and 10 + 30 = 40 without a critical.
TEST_F(Behaviors, AHitTakesItsCriticalDamagePlusEveryOtherEffect) {
  const struct {
    float damage;
    std::vector<DamageEffect> effects;
    float taken;
  } cases[] = {
      {10, {{DamageEffectType::Critical, 2}, {DamageEffectType::Frost, 3}}, 23},
      {10, {{DamageEffectType::Fire, 30}}, 40},
      {7, {}, 7},
  };
  for (const auto& c : cases) {
    DamageData data(nullptr, c.damage);
    data.damageEffects = c.effects;
    EXPECT_FLOAT_EQ(BC::ChainUnitHitBehavior::DamageOf(data), c.taken);
  }
  const float before = HealthOf(U(2));
  // The first case again, this time as a real hit on a unit, to show that the live path takes the
  // same 23.
  HitPart(U(2), 10, {{DamageEffectType::Critical, 2}, {DamageEffectType::Frost, 3}});
  EXPECT_FLOAT_EQ(HealthOf(U(2)), before - 23);
}

TEST_F(Behaviors, AZeroMultiplierStopsPlainDamageButNotEffectsAndHealingRestoresAll) {
  auto* asset = Asset<BC::ChainUnitDamageableBehavior>("Shielded");
  // Set before Bound, so that the clone carries it. It scales just the plain part of a hit: 10 x 0
  // + 4 from poison = 4.
  asset->damageMultiplier = 0;
  auto shield = Bound(asset, U(2));
  shield->OnEnter();
  const float full = HealthOf(U(2));
  HitPart(U(2), 10);
  EXPECT_FLOAT_EQ(HealthOf(U(2)), full);
  HitPart(U(2), 10, {{DamageEffectType::Poison, 4}});
  EXPECT_FLOAT_EQ(HealthOf(U(2)), full - 4);
  auto heal = Bound(Asset<BC::ChainUnitRestoreHealthBehavior>("Heal"), U(2));
  // The shield has not been exited, so healing is shown to work while the multiplier is still in
  // force.
  heal->OnEnter();
  EXPECT_FLOAT_EQ(HealthOf(U(2)), full);
}

// Each entry adds its own record of the shared source name, so two units leave two equal entries.
// A single enable clears them both, even though it comes from a third unit that never stopped the
// chain.
TEST_F(Behaviors, StatesHoldTheChainUnderOneSourceHeldOncePerEntry) {
  auto* disable = Asset<B::ChainDisableBehavior>("Stop");
  auto* enable = Asset<B::ChainEnableBehavior>("Go");
  auto a = Bound(disable, U(1));
  auto b = Bound(disable, U(2));
  a->OnEnter();
  b->OnEnter();
  EXPECT_EQ(chain->DisableChainSources(), (std::vector<std::string>{"state_behavior", "state_behavior"}));
  EXPECT_FALSE(chain->IsMoving());
  Bound(enable, U(3))->OnEnter();
  EXPECT_TRUE(chain->DisableChainSources().empty());
  EXPECT_TRUE(chain->IsMoving());
}

TEST_F(Behaviors, RetypingSavesAndRestoresTheTypeOrGoesBackToTheBuiltOne) {
  auto* asset = Asset<B::ChainUnitSetTypeBehavior>("Frost");
  asset->type = ChainUnitType::Frost;
  asset->revertOnExit = true;
  auto frost = Bound(asset, U(2));
  frost->OnEnter();
  EXPECT_EQ(U(2)->Type(), ChainUnitType::Frost);
  frost->OnExit();
  EXPECT_EQ(U(2)->Type(), ChainUnitType::Middle);

  // The frost clone above is unaffected by these changes. In the new clone useStartType takes
  // precedence over the type field, which still says Frost.
  asset->useStartType = true;
  asset->revertOnExit = false;
  auto start = Bound(asset, U(2));
  // Gives the unit a type that is neither the built one nor the asset's, so a return to Middle
  // can't be mistaken for no change.
  U(2)->SetType(ChainUnitType::Ghost);
  start->OnEnter();
  EXPECT_EQ(U(2)->Type(), ChainUnitType::Middle) << "the type it was built with";
}

// The centre part is the one at index count / 2, rounded down: 0 for one part, and 1 for both two
// and three. Length grows by one per part.
TEST_F(Behaviors, ChainUnitGeometryAndTypeEvents) {
  ChainUnitBuilder builder;
  ChainUnit* three = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(3).Get();
  ChainUnit* two = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(2).Get();
  ChainUnit* one = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(1).Get();
  EXPECT_EQ(one->GetCenterPart(), one->UnitParts()[0]);
  EXPECT_EQ(two->GetCenterPart(), two->UnitParts()[1]);
  EXPECT_EQ(three->GetCenterPart(), three->UnitParts()[1]);
  EXPECT_DOUBLE_EQ(three->Lenght(), 3.0);
  EXPECT_TRUE(one->IsDisabled()) << "built units wait disabled";
  ChainUnitType seen = ChainUnitType::None;
  // The listener ignores the type it is passed and reads the unit instead, which proves the order:
  // store first, then notify. The subscription is held in a local so that it is still alive when
  // SetType runs.
  engine::Subscription typed = one->OnTypeChanged.Subscribe([&](ChainUnit& u, ChainUnitType) { seen = u.Type(); });
  one->SetType(ChainUnitType::Frost);
  EXPECT_EQ(seen, ChainUnitType::Frost) << "listeners see the new type already stored";
  Core::Stats::Stat* armor = nullptr;
  // An armour of 0.05 is treated as none and adds no stat, while 3 does. Code that needs armour
  // must therefore use TryGetStat and handle false.
  ChainUnit* plain = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(1).AddArmor(0.05f).Get();
  EXPECT_FALSE(plain->StatsProvider()->TryGetStat(Core::Stats::StatType::Armor, armor));
  ChainUnit* armoured = builder.Create(ChainUnitType::Middle, chain->transform()).AddUnitParts(1).AddArmor(3).Get();
  EXPECT_TRUE(armoured->StatsProvider()->TryGetStat(Core::Stats::StatType::Armor, armor));
  EXPECT_FLOAT_EQ(armor->Value(), 3.0f);
  Core::Stats::Stat* health = nullptr;
  EXPECT_FALSE(chain->Units().front()->StatsProvider()->TryGetStat(Core::Stats::StatType::Health, health))
      << "the head carries no health stat";
}

}  // namespace

// The obstacles as the level 3 stages place them: the prefabs load without errors, sit near the
// chain paths, take their health from the stage's balance, break, and the barrel's blast reaches
// the real chain units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/obstacles/DestroyableObstacle.h"
#include "gameplay/obstacles/ExplosiveObstacle.h"
#include "gameplay/obstacles/FracturedObstacle.h"
#include "gameplay/obstacles/RewardableObstacle.h"
#include "gameplay/obstacles/RewardsUIProvider.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/physics/Physics.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using engine::ContentLoader;

// Loads the shipped data and scene files in place of hand-built objects, so a broken reference in
// the content fails here. Prepare must run before the level state changes, because the obstacles
// take their health from the balance it sets up.
struct ObstacleContent : ChainFixture {
  LevelConfig* config = nullptr;
  void SetUp() override {
    ChainFixture::SetUp();
    // No boot queue creates the units catalogue in this fixture, so the test loads it and calls
    // its creation hook by hand. A fatal failure in SetUp makes the test body be skipped.
    auto* units = dynamic_cast<AllUnitsTypesData*>(ContentLoader::LoadAsset("data/chains/AllUnitsTypesData"));
    ASSERT_NE(units, nullptr);
    units->OnServiceCreated();
    config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level3Config"));
    ASSERT_NE(config, nullptr);
    engine::Debug::ClearCapture();  // the fixture's boot runs without a level sequence
  }
  /// The splines of a stage scene, built from its "Splines" object.
  std::vector<spline::Spline*> SplinesOf(const engine::JsonValue& scene) {
    // The scene itself is not loaded: each child of "Splines" becomes a new object in the test
    // world, with the points of its first component.
    std::vector<spline::Spline*> out;
    for (const auto& object : scene["objects"]) {
      // The default value lets objects without a name pass by instead of throwing.
      if (object.value("name", std::string()) != "Splines") continue;
      for (const auto& child : object["children"]) {
        auto* s = GameObject::Create(child["name"].get<std::string>())->AddComponent<spline::Spline>();
        std::vector<Vector3> points;
        for (const auto& p : child["components"][0]["points"]) points.push_back({p["x"], p["y"], p["z"]});
        s->SetPoints(points);
        out.push_back(s);
      }
    }
    return out;
  }
  /// Copies of the obstacle prefabs the scene places, where it places them.
  std::vector<GameObject*> ObstaclesOf(const engine::JsonValue& scene) {
    std::vector<GameObject*> out;
    for (const auto& object : scene["objects"]) {
      const std::string prefab = object.value("$prefab", std::string());
      // Only prefabs from the obstacles folder count; other placed objects, and those with no
      // prefab, are skipped.
      if (prefab.rfind("prefabs/obstacles/", 0) != 0) continue;
      GameObject* model = ContentLoader::LoadPrefab(prefab);
      EXPECT_NE(model, nullptr) << prefab;
      // A prefab that fails to load is reported and passed over, so the other obstacles are still
      // built.
      if (!model) continue;
      // The test damages and destroys a copy and leaves the loaded prefab as it was.
      GameObject* copy = engine::Instantiate(model);
      const auto& p = object["transform"]["localPosition"];
      copy->transform()->SetPosition({p["x"], p["y"], p["z"]});
      out.push_back(copy);
    }
    return out;
  }
  /// Stage `stage` (1-based) of level 3: its scene, its splines and the balance prepared for it.
  engine::JsonValue Prepare(int stage, std::vector<spline::Spline*>& splines) {
    auto json = ContentLoader::ReadJson("scenes/Level3_Stage" + std::to_string(stage) + ".json");
    EXPECT_TRUE(json.has_value());
    splines = SplinesOf(*json);
    EXPECT_FALSE(splines.empty());
    // Stages count from 1 and the list from 0, so stage 2 reads levelStages[1]. A stage outside
    // the list throws.
    HealthBalanceCalculator::Construct(splines.front(), &config->levelStages.at(static_cast<size_t>(stage - 1)));
    return *json;
  }
  static float NearestPathDistance(const std::vector<spline::Spline*>& splines, Vector3 point) {
    // Samples each spline in steps of a thousandth, so the result is never below the true distance
    // and lies slightly above it at most points. Without splines it stays at 1e9, which fails
    // every "close enough" check.
    float best = 1e9f;
    for (spline::Spline* s : splines)
      for (float t = 0; t <= 1.0f; t += 0.001f) best = std::min(best, Vector3::Distance(s->EvaluatePosition(t), point));
    return best;
  }
  // Goes straight to the damage handler, with no shot or collision needed.
  static void Hit(Damageable* damageable, float damage) {
    DamageData data(nullptr, damage);
    damageable->HandleDamage(data);
  }
};

TEST_F(ObstacleContent, TheFirstStagesCrateSitsByThePathTakesItsBalancedHealthAndBreaksApart) {
  std::vector<spline::Spline*> splines;
  const auto scene = Prepare(1, splines);
  const auto obstacles = ObstaclesOf(scene);
  ASSERT_EQ(obstacles.size(), 1u);
  auto* crate = obstacles.front()->GetComponent<Core::Obstacles::DestroyableObstacle>();
  auto* fractured = obstacles.front()->GetComponent<FracturedObstacle>();
  ASSERT_NE(crate, nullptr);
  ASSERT_NE(fractured, nullptr);
  EXPECT_EQ(fractured->destroyableObstacle.Get(), crate);
  EXPECT_EQ(fractured->parts.size(), 4u);
  EXPECT_LT(NearestPathDistance(splines, crate->transform()->position()), 8.0f) << "within reach of the shots at the chain";
  EXPECT_GT(NearestPathDistance(splines, crate->transform()->position()), 1.5f) << "not in the chain's way";

  // The state change gives the crate its health, which has to happen before the health is read or
  // a hit can count.
  GameLevelsManager::ChangeLevelState(LevelState::Started);
  const float expected = HealthBalanceCalculator::GetDestroyableObstacleHealth();
  EXPECT_GT(expected, 0.0f);
  EXPECT_FLOAT_EQ(crate->health->MaxValue(), expected);
  // The shots reach it: its trigger is on the obstacle's own object, with its damageable.
  ASSERT_NE(crate->trigger.Get(), nullptr);
  EXPECT_EQ(crate->trigger->gameObject(), crate->gameObject());
  EXPECT_TRUE(crate->trigger->isTrigger);
  EXPECT_EQ(crate->damageable->gameObject(), crate->gameObject());

  // Hits of 50 go on until the crate reports its end: a health of 120 would take three. The object
  // outlives the loop, because it is removed only after its pieces have shrunk. This reference
  // then shows the removal.
  engine::Ref<GameObject> object(crate->gameObject());
  while (!crate->IsDestroyedObstacle()) Hit(crate->damageable.Get(), 50);
  EXPECT_FALSE(fractured->staticModel->activeSelf());
  EXPECT_TRUE(fractured->dynamicModel->activeSelf());
  ASSERT_TRUE(world.RunUntil([&] { return !object.Get(); }, 60 * 3));
  world.RunSeconds(2.0);  // the burst removes itself
  EXPECT_EQ(engine::GameObject::Find("ObstacleBurst"), nullptr);
  // SetUp cleared the log, so any error counted here came from loading the content or from the
  // test's own steps. The texts are printed on failure.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(ObstacleContent, TheSecondStagesBarrelBlastsTheChainUnitsPassingIt) {
  std::vector<spline::Spline*> splines;
  const auto scene = Prepare(2, splines);
  const auto obstacles = ObstaclesOf(scene);
  ASSERT_EQ(obstacles.size(), 1u);
  auto* barrel = obstacles.front()->GetComponent<ExplosiveObstacle>();
  ASSERT_NE(barrel, nullptr);
  // One animation entry for each state a hit can lead to; a state added without its animation
  // fails here.
  EXPECT_EQ(barrel->animationData.size(), static_cast<size_t>(barrel->MaxStateIndex()));
  // The blast reaches the layer the chain parts are on.
  auto* part = AllUnitsTypesData::GetChainUnitPartPrefab(ChainUnitType::Middle);
  ASSERT_NE(part, nullptr);
  // A mask without this layer would let the barrel explode with no effect on the chain.
  EXPECT_TRUE(barrel->collisionMask.Contains(part->gameObject()->layer));
  const Vector3 at = barrel->transform()->position();
  // The path must run at least one unit inside the radius, so that parts passing by are well
  // within reach and not just at its edge.
  EXPECT_LT(NearestPathDistance(splines, at), barrel->explosionRadius - 1.0f) << "the blast reaches the path";

  const LevelStageData& stage = config->levelStages.at(1);
  // The fixture's list owns the factory and keeps it alive while the chain it creates is running.
  factories.push_back(std::make_unique<ChainUnitsFactory>(splines.front(), &stage));
  ChainUnitsController* chain = factories.back()->Create(*stage.unitsData.front().unit.Get());
  ASSERT_NE(chain, nullptr);
  // Wait until a unit behind the head is close, then set the barrel off.
  auto nearUnit = [&]() -> ChainUnit* {
    // Skips the head and the last unit: with 8 units, i runs from 1 to 6. Writing i + 1 < size
    // also keeps an empty chain from wrapping around below zero.
    for (size_t i = 1; i + 1 < chain->Units().size(); ++i)
      for (ChainUnitPart* p : chain->Units()[i]->UnitParts())
        if (Vector3::Distance(p->transform()->position(), at) < barrel->explosionRadius - 0.5f) return chain->Units()[i];
    return nullptr;
  };
  // The chain crawls in from its start, so the limit is generous. On failure the message tells how
  // far the head came.
  ASSERT_TRUE(world.RunUntil([&] { return nearUnit() != nullptr; }, 60 * 120))
      << chain->Units().size() << " units, head at " << chain->Units().front()->UnitParts().front()->transform()->position().x << ", "
      << chain->Units().front()->UnitParts().front()->transform()->position().z;
  // The blast may destroy units, so references are kept with the health; a plain pointer could be
  // left dangling.
  std::vector<std::pair<engine::Ref<ChainUnit>, float>> before;
  for (ChainUnit* u : chain->Units()) before.emplace_back(u, HealthOf(u));
  engine::Ref<GameObject> object(barrel->gameObject());
  // As many hits as there are states, each of 1, bring the barrel to its last state and set it
  // off.
  for (int i = 0; i < barrel->MaxStateIndex(); ++i) Hit(barrel->damageable.Get(), 1);
  EXPECT_TRUE(barrel->IsExploding());
  ASSERT_TRUE(world.RunUntil([&] { return !object.Get(); }, 60 * 3));
  int damaged = 0;
  // The chain keeps moving during the scale-out and the delay, so it is not known beforehand which
  // units will be hit. A unit counts when it lost health or died; one that is already gone is not
  // counted.
  for (auto& [unit, health] : before)
    if (unit.Get() && (HealthOf(unit.Get()) < health || unit->IsDead())) ++damaged;
  EXPECT_GE(damaged, 1) << "the blast took Fire off the units around it";
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(ObstacleContent, TheThirdStagesChestOffersACatalogueUpgradeAndEveryLevel3StageAwakesTheRewardProvider) {
  std::vector<spline::Spline*> splines;
  const auto scene = Prepare(3, splines);
  const auto obstacles = ObstaclesOf(scene);
  ASSERT_EQ(obstacles.size(), 1u);
  auto* chest = obstacles.front()->GetComponent<RewardableObstacle>();
  ASSERT_NE(chest, nullptr);
  ASSERT_NE(chest->upgradeData, nullptr);
  // Ties the chest to a real upgrade of the catalogue, and the check on the modifiers makes sure
  // that picking it would change something.
  EXPECT_EQ(chest->upgradeData->id, "upgrade_damage");
  EXPECT_FALSE(chest->upgradeData->modifiers.empty());
  // The same bounds as for the crate: near enough for shots at the chain, far enough not to stand
  // in its way.
  const float reach = NearestPathDistance(splines, chest->transform()->position());
  EXPECT_LT(reach, 8.0f);
  EXPECT_GT(reach, 1.5f);
  GameLevelsManager::ChangeLevelState(LevelState::Started);
  // The chest takes its health from the rewardable formula, not from the one for plain destroyable
  // obstacles.
  EXPECT_FLOAT_EQ(chest->health->MaxValue(), HealthBalanceCalculator::GetRewardableObstacleHealth());

  auto* provider = dynamic_cast<RewardsUIProvider*>(ContentLoader::LoadAsset("data/ui/RewardsUIProvider"));
  ASSERT_NE(provider, nullptr);
  EXPECT_NE(provider->rewardsScreenPrefab, nullptr);
  EXPECT_EQ(provider->GeneralOrder(), 3);
  for (int stage = 1; stage <= 3; ++stage) {
    auto json = ContentLoader::ReadJson("scenes/Level3_Stage" + std::to_string(stage) + ".json");
    ASSERT_TRUE(json.has_value());
    // Counted anew for each stage: a scene that forgets the provider gives 0 and one that lists it
    // twice gives 2, and both fail.
    int listed = 0;
    // The empty array stands in for objects that have no components of their own, so the inner
    // loops simply do nothing for them.
    for (const auto& object : (*json)["objects"])
      for (const auto& component : object.value("components", engine::JsonValue::array()))
        if (component.value("$type", std::string()) == "Core.Infrastructure.InitializationQueue")
          for (const auto& owner : component["manualAwakeScriptableOwnersEditor"])
            if (owner.value("$asset", std::string()) == "data/ui/RewardsUIProvider") ++listed;
    EXPECT_EQ(listed, 1) << "stage " << stage;
  }
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace

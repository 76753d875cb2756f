// The chain content as the game loads it: the unit catalogue, the state graphs, the balance and
// theme services, and every stage's chains on the splines of its scene, fed, crawled and killed.
#include <gtest/gtest.h>

#include "combat/actors/IActor.h"
#include "gameplay/environment/ArtSettingsService.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/ContentLoader.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using engine::ContentLoader;

// Works on loaded content in place of hand-made data. SetUp starts the unit catalogue, whose
// static lookups serve the tests, then empties the log so that errors counted later belong to the
// test itself.
struct ChainContent : ChainFixture {
  void SetUp() override {
    ChainFixture::SetUp();
    auto* units = dynamic_cast<AllUnitsTypesData*>(ContentLoader::LoadAsset("data/chains/AllUnitsTypesData"));
    // A missing asset and one of another type both end up null here. A fatal failure in SetUp also
    // keeps the test body from running.
    ASSERT_NE(units, nullptr);
    units->OnServiceCreated();
    engine::Debug::ClearCapture();  // the fixture's boot runs without a level sequence
  }
  /// The splines of a stage scene, built from its "Splines" object.
  std::vector<spline::Spline*> SplinesOf(const std::string& scene) {
    std::vector<spline::Spline*> out;
    auto json = ContentLoader::ReadJson("scenes/" + scene + ".json");
    // An unreadable scene gives an empty list and no failure, so callers check the size before
    // using it.
    if (!json) return out;
    for (const auto& object : (*json)["objects"]) {
      if (object.value("name", std::string()) != "Splines") continue;
      for (const auto& child : object["children"]) {
        auto* s = GameObject::Create(child["name"].get<std::string>())->AddComponent<spline::Spline>();
        std::vector<Vector3> points;
        // Reads the points from the child's first component, so the spline has to be listed first
        // in the scene data. The returned pointers belong to their game objects, not to the
        // vector.
        for (const auto& p : child["components"][0]["points"]) points.push_back({p["x"], p["y"], p["z"]});
        s->SetPoints(points);
        out.push_back(s);
      }
    }
    return out;
  }
};

TEST_F(ChainContent, EveryTypeHasItsTemplatesAndTheServicesLoadWithoutErrors) {
  for (ChainUnitType type : {ChainUnitType::Start, ChainUnitType::End, ChainUnitType::Middle, ChainUnitType::Armored,
                             ChainUnitType::Explosive}) {
    EXPECT_NE(AllUnitsTypesData::GetChainUnitPrefab(type), nullptr) << static_cast<int>(type);
    ChainUnitPart* part = AllUnitsTypesData::GetChainUnitPartPrefab(type);
    // Fatal, unlike the check above it, because the part is dereferenced next.
    ASSERT_NE(part, nullptr) << static_cast<int>(type);
    // Parts are on the chain units' layer, whose pairs the physics settings leave out: a chain's
    // touching parts raise no trigger events among themselves.
    const int layer = part->gameObject()->layer;
    EXPECT_EQ(layer, engine::LayerMask::NameToLayer("ChainUnit")) << static_cast<int>(type);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, layer)) << static_cast<int>(type);
  }
  EXPECT_EQ(AllUnitsTypesData::GetUnitPartsMeshes().size(), 3u);
  // The head's part has to be of its own derived class, which a plain non-null check would not
  // show.
  EXPECT_NE(dynamic_cast<ChainUnitStartPart*>(AllUnitsTypesData::GetChainUnitPartPrefab(ChainUnitType::Start)), nullptr);
  auto* themes = dynamic_cast<Core::EnvironmentSettings::ArtSettingsService*>(
      ContentLoader::LoadAsset("data/services/ArtSettingsService"));
  ASSERT_NE(themes, nullptr);
  // Turns the remote overwrite off, so the three orders checked below come from the asset alone.
  themes->isOverwriteDataFromRemote = false;
  themes->OnServiceCreated();
  EXPECT_EQ(Core::EnvironmentSettings::ArtSettingsService::Remote().settingsOrders.size(), 3u);
  auto* balanceAsset = dynamic_cast<BalanceConfig*>(ContentLoader::LoadAsset("data/services/BalanceConfig"));
  ASSERT_NE(balanceAsset, nullptr);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(ChainContent, EveryStageSplineEndsAtThePlayerAndNeverLetsAProjectionJumpArms) {
  for (const char* scene : {"Level1_Stage1", "Level2_Stage1", "Level2_Stage2", "Level3_Stage1", "Level3_Stage2", "Level3_Stage3"}) {
    const auto splines = SplinesOf(scene);
    ASSERT_FALSE(splines.empty()) << scene;
    for (spline::Spline* s : splines) {
      // Parameter 1 is the far end of the spline. It has to lie at the origin, where the contact
      // test further down leaves its player.
      EXPECT_LT(Vector3::Distance(s->EvaluatePosition(1.0), Vector3::zero), 1e-3f) << scene;
      const float length = s->Length();
      // A part pushed a unit sideways or along still projects near where it was.
      for (float d = 0; d <= length; d += 0.5f) {
        // Travel turns a distance from the start into the spline parameter that Evaluate expects,
        // so the samples are half a unit apart along the path whatever its shape.
        const spline::SplineSample at = s->Evaluate(s->Travel(0.0, d));
        // Perpendicular to the path and level with the ground, so the point is pushed sideways and
        // not up.
        const Vector3 side = Vector3::Cross(at.forward, Vector3::up).normalized();
        // At distance 10, points one unit to either side must project to between 8.5 and 11.5. If
        // another arm of the path ran closer to the moved point, the projection would land there
        // and the distance would jump far outside that range.
        for (Vector3 moved : {at.position + side, at.position - side})
          EXPECT_NEAR(ChainSplineHelper::GetDistanceOnPath(*s, moved), d, 1.5f) << scene << " at " << d;
      }
    }
  }
}

TEST_F(ChainContent, EachStagesChainsAreFedCrawlAndDieUnderFire) {
  for (int level = 1; level <= 3; ++level) {
    auto* config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level" + std::to_string(level) + "Config"));
    ASSERT_NE(config, nullptr);
    for (size_t s = 0; s < config->levelStages.size(); ++s) {
      // Scene names count stages from 1 and the vector from 0: level 2 with s = 0 is
      // Level2_Stage1.
      const std::string scene = "Level" + std::to_string(level) + "_Stage" + std::to_string(s + 1);
      const LevelStageData& stage = config->levelStages[s];
      const auto splines = SplinesOf(scene);
      // Chain c runs on spline c, so a scene needs at least as many splines as the stage has
      // chains. Extra splines are allowed.
      ASSERT_GE(splines.size(), stage.unitsData.size()) << scene;
      // Has to come before the factories build units, since their health is taken from this
      // balance. It is given the first spline, even for chains that run on another.
      HealthBalanceCalculator::Construct(splines.front(), &stage);
      std::vector<ChainUnitsController*> chains;
      std::vector<int> deaths(stage.unitsData.size());
      // Holds the subscriptions until the counts have been checked. The vector of counts is sized
      // beforehand because the listeners refer to it.
      std::vector<engine::Subscription> subs;
      for (size_t c = 0; c < stage.unitsData.size(); ++c) {
        const ChainUnitsConfig* chainConfig = stage.unitsData[c].unit.Get();
        ASSERT_NE(chainConfig, nullptr) << scene;
        ASSERT_FALSE(chainConfig->presets.empty()) << scene;
        // Kept in the fixture because a factory goes on feeding its chain frame by frame after
        // Create returns.
        factories.push_back(std::make_unique<ChainUnitsFactory>(splines[c], &stage));
        ChainUnitsController* chain = factories.back()->Create(*chainConfig);
        ASSERT_NE(chain, nullptr);
        subs.push_back(chain->OnDeath.Subscribe([&deaths, c](ChainUnitsController&) { ++deaths[c]; }));
        chains.push_back(chain);
      }
      // Waits for the presets plus head and tail. The limit is 7200 frames, or 120 s at 60 frames
      // a second.
      for (ChainUnitsController* chain : chains) FeedUntil(chain, chain->Config()->presets.size() + 2, 60 * 120);
      // Fire at every chain's head until all are dead.
      ASSERT_TRUE(world.RunUntil([&] {
        bool all = true;
        for (ChainUnitsController* chain : chains) {
          if (chain->IsDead()) continue;
          all = false;
          HitPart(chain->Units().front(), 25.0f);
        }
        return all;
      }, 60 * 300)) << scene;
      for (size_t c = 0; c < chains.size(); ++c) {
        // Exactly one death event per chain: none would leave a dead chain unreported, and two
        // would report it twice.
        EXPECT_EQ(deaths[c], 1) << scene << " chain " << c;
        EXPECT_EQ(chains[c]->DeadUnitsCount(), static_cast<int>(chains[c]->MaxUnitsCount())) << scene;
      }
    }
  }
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace

namespace {

/// The player's actor as the head sees it.
class FakePlayer : public engine::Behaviour, public Core::Characters::IActor {
 public:
  // Lets the head recognise the object as the player through the IActor interface, without a real
  // player being built.
  Core::Characters::ActorType Type() const override { return Core::Characters::ActorType::Player; }
  engine::Transform* Owner() override { return transform(); }
};

TEST_F(ChainContent, TheHeadReachingThePlayerStopsTheChainAndReportsTheContactOnce) {
  const auto splines = SplinesOf("Level1_Stage1");
  ASSERT_FALSE(splines.empty());
  auto* config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level1Config"));
  ASSERT_NE(config, nullptr);
  const LevelStageData& stage = config->levelStages.front();
  HealthBalanceCalculator::Construct(splines.front(), &stage);
  // No position is set, so the player stands at the origin, where the stage's spline ends.
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  player->AddComponent<FakePlayer>();
  // Has a collider but no IActor, and sits halfway along the path, so the head meets it before the
  // player.
  GameObject* stranger = GameObject::Create("Rock");
  stranger->transform()->SetPosition(splines.front()->EvaluatePosition(0.5));
  stranger->AddComponent<engine::SphereCollider>()->radius = 0.5f;

  factories.push_back(std::make_unique<ChainUnitsFactory>(splines.front(), &stage));
  ChainUnitsController* chain = factories.back()->Create(*stage.unitsData.front().unit.Get());
  int contacts = 0;
  engine::Subscription contact = chain->OnPlayerCollision.Subscribe([&](ChainUnitsController&) { ++contacts; });
  // Allows up to 36000 frames, ten minutes of game time, for the head to crawl the whole spline.
  ASSERT_TRUE(world.RunUntil([&] { return contacts > 0; }, 60 * 600)) << "the head never reached the player";
  EXPECT_TRUE(chain->IsDisabled());
  // Head and player are left together for another second, so a contact reported again on a later
  // frame would raise the count above 1.
  world.RunSeconds(1.0);
  EXPECT_EQ(contacts, 1);
  EXPECT_FALSE(chain->IsMoving());
}

}  // namespace

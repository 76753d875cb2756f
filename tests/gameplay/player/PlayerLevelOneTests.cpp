// The authored player against level 1's real chain: spawned where the chain's spline ends, with
// the real unit catalogue and balance, and steered by a player who keeps the stick pointed
// roughly at the chain's head. Without any upgrade its weapon takes health off the chain at the
// balance's target rate and kills the weak units as they pass.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "combat/actors/IInputSystem.h"
#include "combat/player/PlayerActor.h"
#include "combat/player/PlayerFactory.h"
#include "core/boot/ILevelsManager.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/pool/ObjectPool.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using engine::ContentLoader;

struct ScriptedStick : IInputSystem {
  static void Set(engine::Vector2 value) {
    reader = [value] { return value; };
  }
  static void Clear() { reader = nullptr; }
};

struct PlayerLevelOne : ChainFixture {
  void SetUp() override {
    ChainFixture::SetUp();
    auto* units = dynamic_cast<AllUnitsTypesData*>(ContentLoader::LoadAsset("data/chains/AllUnitsTypesData"));
    ASSERT_NE(units, nullptr);
    units->OnServiceCreated();
    engine::Debug::ClearCapture();
  }
  void TearDown() override {
    ScriptedStick::Clear();
    IInputSystem::InputType = ::InputType::None;
    engine::Input::ReleaseMouse();
    pool::ObjectPool::Clear();
    ChainFixture::TearDown();
  }
  std::vector<spline::Spline*> SplinesOf(const std::string& scene) {
    std::vector<spline::Spline*> out;
    auto json = ContentLoader::ReadJson("scenes/" + scene + ".json");
    if (!json) return out;
    for (const auto& object : (*json)["objects"]) {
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
};

TEST_F(PlayerLevelOne, ThePlayerAimingAtTheHeadWearsTheChainDownAtItsBalancedRate) {
  const auto splines = SplinesOf("Level1_Stage1");
  ASSERT_FALSE(splines.empty());
  auto* config = dynamic_cast<LevelConfig*>(ContentLoader::LoadAsset("data/levels/Level1Config"));
  ASSERT_NE(config, nullptr);
  const LevelStageData& stage = config->levelStages.front();
  HealthBalanceCalculator::Construct(splines.front(), &stage);

  GameObject* camera = GameObject::Create("Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0, 12, -10});
  GameObject* spawn = GameObject::Create("PlayerSpawnPoint");
  IInputSystem::InputType = ::InputType::Joystick;
  auto* playerFactory = dynamic_cast<Core::Characters::PlayerFactory*>(ContentLoader::LoadAsset("data/services/PlayerFactory"));
  ASSERT_NE(playerFactory, nullptr);
  Core::Characters::PlayerActor* player = playerFactory->Create(spawn->transform());
  ASSERT_NE(player, nullptr);
  player->Initialize();
  world.RunSeconds(1.0);

  // Play: the level starts, the chain is made and fed in, the meta stats (none here) are added.
  Core::Level::ILevelsManager::OnLevelStateChanged.Invoke(LevelState::Started);
  factories.push_back(std::make_unique<ChainUnitsFactory>(splines.front(), &stage));
  ChainUnitsController* chain = factories.back()->Create(*stage.unitsData.front().unit.Get());
  ASSERT_NE(chain, nullptr);
  player->TryAddAdditionalStats();
  int contacts = 0;
  engine::Subscription contact = chain->OnPlayerCollision.Subscribe([&](ChainUnitsController&) { ++contacts; });

  // The stick follows the head roughly: its direction on the ground, rounded to 10 degrees.
  engine::Input::PressMouse({200, 200});
  const double start = engine::Time::timeAsDouble();
  ASSERT_TRUE(world.RunUntil(
      [&] {
        if (chain->IsDead() || contacts > 0) return true;
        // The head is the part nearest to the player.
        const engine::Transform* head = nullptr;
        float nearest = 1e9f;
        for (const ChainUnit* unit : chain->Units()) {
          for (const ChainUnitPart* part : unit->UnitParts()) {
            if (!part->gameObject()->activeInHierarchy()) continue;
            const float d = Vector3::Distance(part->transform()->position(), player->transform()->position());
            if (d < nearest) nearest = d, head = part->transform();
          }
        }
        if (head != nullptr) {
          Vector3 to = head->position() - player->transform()->position();
          float angle = std::atan2(to.x, to.z);
          angle = std::round(angle / 0.0349f) * 0.0349f;
          ScriptedStick::Set({std::sin(angle), std::cos(angle)});
        }
        return false;
      },
      60 * 150));
  const double seconds = engine::Time::timeAsDouble() - start;
  engine::Input::ReleaseMouse();
  // What the chain has lost: the health its living units lack, and the whole of the dead ones.
  float total = 0, left = 0;
  for (int k = 1; k <= chain->MaxUnitsCount(); ++k) total += HealthBalanceCalculator::GetUnitHealth(splines.front(), &stage, k);
  for (const ChainUnit* u : chain->Units())
    if (u->Type() == ChainUnitType::Middle) left += u->health->Value();
  const float dps = (total - left) / static_cast<float>(seconds);
  std::cout << "Level 1: " << chain->DeadUnitsCount() << " of " << chain->MaxUnitsCount() << " units killed, "
            << total - left << " of " << total << " health taken in " << seconds << " s of game time ("
            << dps << " per second); the head " << (contacts > 0 ? "reached the player" : "never arrived") << "\n";
  // The shots land on the chain at the weapon's balanced rate (18 per second at level 1) and kill
  // the weak units; the whole chain is balanced for the in-level upgrades on top.
  EXPECT_GE(dps, 14.0f);
  EXPECT_LE(dps, 24.0f);
  EXPECT_GE(chain->DeadUnitsCount(), 1);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace

// The enemy actor's death, the enemy factory's picks and cap, and the skin holder.
#include <gtest/gtest.h>

#include <set>

#include "combat/enemies/EnemyActor.h"
#include "combat/enemies/EnemyFactory.h"
#include "combat/enemies/SkinHolder.h"
#include "combat/interactions/DamageData.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using Core::Characters::EnemyActor;
using Core::Characters::EnemyFactory;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;

class EnemyTest : public ActorFixture {
 protected:
  // Builds the enemy as a template that the tests instantiate. It has 10 health and one state
  // without behaviours, so an enemy does nothing that a test did not ask for. The two hit points
  // are named so that a test can tell by name which one was picked.
  void SetUp() override {
    ActorFixture::SetUp();
    enemyStats = Asset<StatsConfig>("EnemyStats");
    enemyStats->AddStat(std::make_shared<Stat>(StatType::Health, 10.0f));
    auto* idle = State("Idle");
    enemyModel = GameObject::CreateTemplate("Enemy");
    auto* enemy = enemyModel->AddComponent<EnemyActor>();
    enemy->stats = enemyStats;
    enemy->detectionTrigger = enemyModel->AddComponent<engine::SphereCollider>();
    enemy->health = enemyModel->AddComponent<Health>();
    auto* machine = enemyModel->AddComponent<ActorStateMachine>();
    machine->startState = idle;
    machine->statesData = {idle};
    enemy->stateMachine = machine;
    auto* points = enemyModel->AddComponent<Core::Characters::HitPoints>();
    points->defaultHitPoint = GameObject::Create("Chest", enemyModel->transform())->transform();
    points->criticalHitPoint = GameObject::Create("Head", enemyModel->transform())->transform();
    enemy->hitPoints = points;
  }
  // The pointer belongs to enemyModel and is good only as long as the fixture holds the template.
  EnemyActor* Prefab() { return enemyModel->GetComponent<EnemyActor>(); }

  StatsConfig* enemyStats = nullptr;
  std::unique_ptr<GameObject> enemyModel;
};

// Health loses whole points while listeners are told the full amount: 7.9 takes 7 and leaves 3,
// yet the event says 7.9. The next hit of 5 brings it to 0, and there the order matters: the enemy
// becomes undetectable, then dies, and only then is the hit reported. The third hit adds no event
// at all.
TEST_F(EnemyTest, AnEnemyDiesOnceAndTakesNoMoreDamage) {
  EnemyActor* e = engine::Instantiate(Prefab());
  ASSERT_TRUE(e->IsInitialized());
  // Health is read from a copy of the stats made for each enemy. Sharing the asset would let one
  // enemy's changes reach the others, which the last check of this test guards against.
  EXPECT_NE(e->StatsProvider(), enemyStats);  // its own copy
  EXPECT_EQ(e->HealthProvider()->Value(), 10.0f);
  std::vector<std::string> seen;
  subs += e->OnDetectionAvailable().Subscribe([&](auto&, bool available) { seen.push_back(available ? "available" : "unavailable"); });
  subs += e->OnDeath().Subscribe([&](auto&) { seen.push_back("death"); });
  subs += e->OnHit().Subscribe([&](auto&, auto& d) { seen.push_back("hit " + engine::ToString(d.GetDamageValue())); });
  DamageData first(nullptr, 7.9f);
  e->HandleDamage(first);
  EXPECT_EQ(e->HealthProvider()->Value(), 3.0f);
  DamageData second(nullptr, 5.0f);
  e->HandleDamage(second);
  e->HandleDamage(second);
  EXPECT_TRUE(e->IsDead());
  EXPECT_FALSE(e->detectionTrigger->enabled());
  EXPECT_EQ(seen, (std::vector<std::string>{"hit 7.9", "unavailable", "death", "hit 5"}));
  EXPECT_EQ(enemyStats->GetStat(StatType::Health)->baseValue, 10.0f);  // the asset is untouched
}

TEST_F(EnemyTest, HitPointsAndTheFollowTarget) {
  EnemyActor* e = engine::Instantiate(Prefab());
  DamageData plain(nullptr, 1);
  DamageData critical(nullptr, 1);
  critical.damageEffects.emplace_back(DamageEffectType::Critical, 1.5f);
  EXPECT_EQ(e->GetHitPoint(critical)->gameObject()->name, "Chest");
  EXPECT_EQ(e->GetHitPoint(plain)->gameObject()->name, "Head");
  EXPECT_EQ(e->GetInteractionPoint()->gameObject()->name, "Head");
  GameObject* way = GameObject::Create("Way");
  e->SetTarget(way->transform());
  EXPECT_EQ(e->FollowTarget(), way->transform());
}

class FactoryTest : public EnemyTest {
 protected:
  // The factory is returned switched off, so that it spawns nothing while it is being filled; a
  // test then calls Spawn itself or switches the factory on. With maxAlive left at 0, forty direct
  // spawns in a row go through in the test below.
  EnemyFactory* Factory(int setupCount, float cooldown = 1.0f, int maxAlive = 0) {
    GameObject* g = GameObject::Create("Spawner");
    g->SetActive(false);
    auto* f = g->AddComponent<EnemyFactory>();
    f->enemyPrefab = Prefab();
    f->cooldown = cooldown;
    f->maxAlive = maxAlive;
    for (int i = 0; i < setupCount; ++i) {
      // Spawn point and way point of one setup carry the same number. The tests rely on this to
      // check that an enemy got both from the same setup.
      auto* point = GameObject::Create("Spawn" + std::to_string(i))->AddComponent<Core::Characters::EnemySpawnPoint>();
      point->transform()->SetPosition({static_cast<float>(i), 0, 10});
      auto* way = GameObject::Create("Way" + std::to_string(i))->AddComponent<Core::Characters::WayPoint>();
      f->setups.push_back({point, way});
    }
    return f;
  }
  // An enemy is made as a child of its spawn point, so the parent's name tells which setup was
  // picked.
  static std::string SetupOf(EnemyActor* e) { return e->transform()->parent()->gameObject()->name; }
};

TEST_F(FactoryTest, PicksNeverRepeatWithinTheWindow) {
  // A fixed seed makes the picks the same in each run, so a failure can be repeated.
  engine::Random::InitState(7);
  struct Case {
    int setups;
    // With 5 setups and a window of 5 the order becomes a fixed cycle: the sixth pick must differ
    // from the four before it and from the fifth, which leaves only the first. With 6 and 4 there
    // is still a choice, and 2 setups must alternate.
    size_t window;  // consecutive spawns that must all differ
  } cases[] = {{5, 5}, {6, 4}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setups);
    EnemyFactory* f = Factory(c.setups);
    std::vector<std::string> picks;
    for (int i = 0; i < 40; ++i) {
      EnemyActor* e = f->Spawn();
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->transform()->localPosition, engine::Vector3::zero);
      // Dropping the five letters of "Spawn" leaves the number, so an enemy under "Spawn3" must
      // follow "Way3".
      EXPECT_EQ(e->FollowTarget()->gameObject()->name, "Way" + SetupOf(e).substr(5));
      picks.push_back(SetupOf(e));
    }
    // Slides the window over the 40 picks one at a time, 36 positions for a window of 5. A set
    // drops duplicates, so its size falls below the window as soon as one pick repeats.
    for (size_t i = 0; i + c.window <= picks.size(); ++i) {
      std::set<std::string> distinct(picks.begin() + i, picks.begin() + i + c.window);
      EXPECT_EQ(distinct.size(), c.window) << i;
    }
    if (c.setups == 2) {
      for (size_t i = 2; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << i;
    }
    engine::Destroy(f->gameObject());
    world.Step();
  }
}

// The timeline is one enemy on activation, the second after one cooldown of 1 s, and then none for
// three more cooldowns because the cap of 2 is reached.
TEST_F(FactoryTest, SpawnsOnACooldownWhileActiveUpToItsCap) {
  EnemyFactory* f = Factory(3, 1.0f, 2);
  f->gameObject()->SetActive(true);
  EXPECT_EQ(f->AliveCount(), 1);  // the first at once
  world.RunSeconds(1.0);
  EXPECT_EQ(f->AliveCount(), 2);
  world.RunSeconds(3.0);
  EXPECT_EQ(f->AliveCount(), 2);  // capped
  // A death frees a place for the next cooldown.
  std::vector<EnemyActor*> living;
  // The living enemies are found through the scene, as children of the three spawn points. Two of
  // the points have one each and the third is empty.
  for (int i = 0; i < 3; ++i) {
    engine::Transform* point = GameObject::Find("Spawn" + std::to_string(i))->transform();
    for (size_t c = 0; c < point->childCount(); ++c)
      if (auto* e = point->GetChild(c)->gameObject()->GetComponent<EnemyActor>()) living.push_back(e);
  }
  ASSERT_EQ(living.size(), 2u);
  DamageData kill(nullptr, 100);
  living[0]->HandleDamage(kill);
  // Checked without a step in between: the place is free as soon as the enemy dies, not when its
  // object is gone.
  EXPECT_EQ(f->AliveCount(), 1);
  world.RunSeconds(1.0);
  EXPECT_EQ(f->AliveCount(), 2);
  // Switched off, it spawns no more.
  f->gameObject()->SetActive(false);
  // Destroyed without dying, and it must leave the count all the same. The one that remains is the
  // enemy that replaced the killed one, and three cooldowns pass without another.
  engine::Destroy(living[1]->gameObject());
  world.RunSeconds(3.0);
  EXPECT_EQ(f->AliveCount(), 1);
}

TEST_F(FactoryTest, WithoutSetupsItLogsAndMakesNothing) {
  EnemyFactory* f = Factory(0);
  // Empties the captured log first, so that the message found below can only come from this Spawn.
  engine::Debug::ClearCapture();
  EXPECT_EQ(f->Spawn(), nullptr);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "It's impossible to get a random element from empty list."));
}

TEST(SkinHolderTest, AnEmptyMeshHidesThePartAndKeepsItsMaterials) {
  // This test has no fixture, so it makes its own world, and it must do so before the first object
  // is created.
  engine::TestWorld world;
  engine::Debug::SetConsoleEnabled(false);
  GameObject* g = GameObject::Create("Hero");
  auto* holder = g->AddComponent<Core::Characters::Skins::SkinHolder>();
  auto* head = GameObject::Create("Head", g->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  holder->partsSlots.push_back({Core::Characters::Skins::SkinPartType::Head, head});
  auto helmet = engine::DataAsset::Create<engine::Mesh>("Helmet");
  auto steel = engine::DataAsset::Create<engine::Material>("Steel");
  holder->SetSkinPart(Core::Characters::Skins::SkinPartType::Head, helmet.get(), {steel.get()});
  EXPECT_EQ(head->sharedMesh, helmet.get());
  ASSERT_EQ(head->materials().size(), 1u);
  // With a null mesh the material list is not applied: the empty list passed here would otherwise
  // leave 0 materials. The part keeps its one material from before.
  holder->SetSkinPart(Core::Characters::Skins::SkinPartType::Head, nullptr, {});
  EXPECT_EQ(head->sharedMesh, nullptr);
  EXPECT_EQ(head->materials().size(), 1u);
  engine::Debug::ClearCapture();
  // Only a Head slot exists, so asking for Boots has to be reported. The message names the part by
  // its number, not by its name.
  holder->SetSkinPart(Core::Characters::Skins::SkinPartType::Boots, helmet.get(), {});
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "has no part of type 6"));
}

}  // namespace
}  // namespace actors_test

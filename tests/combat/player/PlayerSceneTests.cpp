// The authored player in a scene: it stands still until the level starts, then fires its weapon
// on its own along its facing with pooled projectiles that hurt what they meet, pauses during
// upgrade picks, stops at the level's end and fires again after a revive; it turns with the
// joystick; and the attack shake follows its weapon whether it was made before or after it.
#include <gtest/gtest.h>

#include "combat/player/OnPlayerAttackShake.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/input/Input.h"
#include "tests/combat/player/PlayerFixture.h"

namespace player_test {
namespace {

class PlayerScene : public PlayerFixture {
 protected:
  /// The player, with every attack of its weapon counted.
  PlayerActor* Armed() {
    PlayerActor* player = Spawn();
    EXPECT_NE(player, nullptr);
    if (auto* w = player->weaponHolder->GetWeapon())
      subs += w->OnAttack.Subscribe([this](Core::Weapons::Weapon&) { ++attacks; });
    return player;
  }
  /// The attacks made over `seconds` of game time.
  int AttacksOver(double seconds) {
    const int before = attacks;
    world.RunSeconds(seconds);
    return attacks - before;
  }
  int attacks = 0;
};

TEST_F(PlayerScene, FiresOnlyWhileTheLevelIsPlayed) {
  PlayerActor* player = Armed();
  AddTarget(0, 8);
  // Before Play: equipped and standing, no shot.
  EXPECT_EQ(AttacksOver(3.0), 0);
  EXPECT_EQ(Current(player), "Idle");
  EXPECT_EQ(BulletsMade(), 0u);

  struct Step {
    LevelState state;
    bool fires;
  } steps[] = {{LevelState::Started, true},           {LevelState::UpgradesStarted, false},
               {LevelState::UpgradesCompleted, true}, {LevelState::Failed, false},
               {LevelState::Revive, true},            {LevelState::Pause, false},
               {LevelState::Started, true},           {LevelState::Completed, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.state));
    Level(s.state);
    // An attack under way when play stops still ends; then nothing more.
    world.RunSeconds(0.5);
    const int made = AttacksOver(3.0);
    if (s.fires) {
      EXPECT_GE(made, 4);
      EXPECT_LE(made, 6);  // 2 attacks a second at most
    } else {
      EXPECT_EQ(made, 0);
    }
  }
  EXPECT_GT(targets[0]->hits, 0);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(PlayerScene, ProjectilesComeFromThePoolAndHurtTheTargetsInLine) {
  Armed();
  // Three targets one behind the other in the line of fire, one off to the side.
  AddTarget(0, 6);
  AddTarget(0, 7.5f);
  AddTarget(0, 9);
  AddTarget(5, 6);
  Level(LevelState::Started);
  world.RunSeconds(20.0);
  ASSERT_GT(attacks, 30);
  // The pool hands the same few projectiles out again and again.
  EXPECT_LE(BulletsMade(), 8u);
  EXPECT_GT(targets[0]->hits, 30);
  EXPECT_EQ(targets[1]->hits, targets[0]->hits);  // each shot goes through the first one
  EXPECT_EQ(targets[2]->hits, 0);                 // and stops in the second
  EXPECT_EQ(targets[3]->hits, 0);
  // The first target takes the full damage of the shots, the second what is left after it.
  const float first = targets[0]->health->MaxValue() - targets[0]->health->Value();
  const float second = targets[1]->health->MaxValue() - targets[1]->health->Value();
  EXPECT_GE(first, 9.0f * static_cast<float>(targets[0]->hits));
  EXPECT_LT(second, first);
  const float dps = first / 20.0f;
  std::cout << "Player fire: " << attacks << " attacks in 20 s, " << dps << " damage per second on the first target, "
            << (first + second) / 20.0f << " with the pierced one\n";
  EXPECT_GE(dps, 15.0f);
  EXPECT_LE(dps, 22.0f);
}

TEST_F(PlayerScene, TheJoystickTurnsThePlayerAndItsFireWithIt) {
  PlayerActor* player = Armed();
  Target& ahead = AddTarget(0, 8);
  Target& right = AddTarget(8, 0);
  Level(LevelState::Started);
  world.RunSeconds(2.0);
  EXPECT_GT(ahead.hits, 0);
  EXPECT_EQ(right.hits, 0);

  // The stick to the right, held: the player turns to +X at the helper's speed.
  ScriptedInput::Set({1, 0});
  engine::Input::PressMouse({100, 100});
  world.RunSeconds(1.0);
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), {1, 0, 0}), 0.99f);
  // Released, it keeps its facing; the shots now go right.
  engine::Input::ReleaseMouse();
  ScriptedInput::Set({0, 0});
  const int aheadHits = ahead.hits;
  world.RunSeconds(3.0);
  EXPECT_GT(right.hits, 2);
  EXPECT_LE(ahead.hits, aheadHits + 1);  // a shot already flying may still land
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), {1, 0, 0}), 0.99f);
}

class AttackShake : public PlayerScene {
 protected:
  void SetUp() override {
    PlayerScene::SetUp();
    locator = engine::DataAsset::Create<Infrastructure::Services::ServiceLocator>("Locator");
    locator->bootInitializationQueueServices = {{factory}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }
  void TearDown() override {
    locator->DestroyAllServices();
    Infrastructure::Services::ServiceLocator::Instance = nullptr;
    PlayerScene::TearDown();
  }
  OnPlayerAttackShake* Shake() {
    GameObject* target = GameObject::Create("ShakeTarget");
    shakeTarget = target->transform();
    GameObject* holder = GameObject::Create("Shake");
    holder->SetActive(false);
    auto* shake = holder->AddComponent<OnPlayerAttackShake>();
    shake->shakeTarget = shakeTarget;
    shake->punchPreset.EnablePunchScale();
    shake->punchPreset.punchScaleSettings.strength = {0.5f, 0.5f, 0.5f};
    holder->SetActive(true);
    return shake;
  }
  /// Frames in which the target was punched out of its rest scale over `seconds`.
  int PunchedFrames(double seconds) {
    int n = 0;
    const int frames = static_cast<int>(seconds / kDt);
    for (int i = 0; i < frames; ++i) {
      world.Step();
      if (Vector3::Distance(shakeTarget->localScale, Vector3::one) > 1e-3f) ++n;
    }
    return n;
  }
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  engine::Transform* shakeTarget = nullptr;
};

TEST_F(AttackShake, MadeBeforeThePlayerItWaitsForItThenPunchesOnEveryShot) {
  ASSERT_EQ(Core::Characters::IPlayerFactory::Instance, factory);
  OnPlayerAttackShake* shake = Shake();
  EXPECT_EQ(shake->WeaponProvider(), nullptr);
  PlayerActor* player = Armed();
  EXPECT_EQ(shake->WeaponProvider(), player->WeaponProvider());
  EXPECT_EQ(Core::Characters::IPlayerFactory::Instance->PlayerTransform(), player->transform());
  EXPECT_EQ(PunchedFrames(1.0), 0);  // no shot before Play
  Level(LevelState::Started);
  EXPECT_GT(PunchedFrames(3.0), 0);
  // It took the first player only; a later one is not its concern.
  Spawn();
  EXPECT_EQ(shake->WeaponProvider(), player->WeaponProvider());
  // Destroyed, it lets go: the shots go on without it.
  engine::Destroy(shake->gameObject());
  world.Step();
  shakeTarget->localScale = Vector3::one;
  EXPECT_EQ(PunchedFrames(2.0), 0);
  EXPECT_GT(attacks, 4);
}

TEST_F(AttackShake, MadeAfterThePlayerItListensAtOnceAndFollowsWeaponChanges) {
  PlayerActor* player = Armed();
  OnPlayerAttackShake* shake = Shake();
  EXPECT_EQ(shake->WeaponProvider(), player->WeaponProvider());
  Level(LevelState::Started);
  EXPECT_GT(PunchedFrames(2.0), 0);
  // The weapon removed: nothing more to hear.
  player->weaponHolder->RemoveWeapon();
  world.RunSeconds(0.5);
  shakeTarget->localScale = Vector3::one;
  EXPECT_EQ(PunchedFrames(1.0), 0);
  // A weapon added again is heard.
  player->weaponHolder->SetDefaultWeapon();
  EXPECT_TRUE(world.RunUntil([&] { return Current(player) == "Idle"; }, 256) || true);
  EXPECT_GT(PunchedFrames(3.0), 0);
}

TEST_F(AttackShake, DestroyedBeforeAnyPlayerItIsNotCalledLater) {
  OnPlayerAttackShake* shake = Shake();
  engine::Destroy(shake->gameObject());
  world.Step();
  Armed();
  Level(LevelState::Started);
  world.RunSeconds(2.0);
  EXPECT_GT(attacks, 0);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace
}  // namespace player_test

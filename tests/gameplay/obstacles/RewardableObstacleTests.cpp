/*
 * Exercises the obstacle that offers an upgrade when destroyed, together with the screen that
 * shows the offer. The fixture loads the real screen prefab and upgrade asset, wakes the provider
 * in a UI container and records hides, granted ids and level states through subscriptions. The
 * first tests drive the provider alone: show, close, hide, and no provider at all. The later ones
 * hit a built obstacle and follow it through the delay, the screen, the grant and the despawn,
 * including a missing screen prefab and removal halfway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The fixture first: its combat headers name the services' namespace as seen from the top.
#include "tests/gameplay/obstacles/ObstacleFixture.h"

#include "core/ui/UIContainer.h"
#include "gameplay/obstacles/RewardableObstacle.h"
#include "gameplay/obstacles/RewardsUIProvider.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace obstacles_test {
namespace {

/// The obstacle reward screen from the game's content, its provider awake in a UI container.
struct Rewards : ObstacleFixture {
  // Woken in `SetUp` only after its screen prefab is assigned; `TearDown` calls `Forget` before
  // this member is released.
  std::unique_ptr<RewardsUIProvider> provider = engine::DataAsset::Create<RewardsUIProvider>("RewardsUIProvider");
  UpgradeData* upgrade = nullptr;
  int hidden = 0;
  // One entry per request, each holding that request's ids, so a double grant shows up as a second
  // entry.
  std::vector<std::vector<std::string>> granted;
  std::vector<LevelState> states;
  // Declared after the counters and lists its callbacks write to. Members are destroyed in reverse
  // order, so the subscriptions end before those targets do.
  engine::SubscriptionSet subs;

  // A failed ASSERT in here also keeps GoogleTest from running the test body, so tests can use
  // `upgrade` and the prefab without checking them again.
  void SetUp() override {
    ObstacleFixture::SetUp();
    GameObject* root = GameObject::Create("UIContainer");
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner with no extra size make the container fill its parent.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>();
    container = root->AddComponent<Infrastructure::UI::UIContainer>();
    container->ManualAwake();
    GameObject* model = engine::ContentLoader::LoadPrefab("prefabs/ui/upgrades/RewardableUpgradeScreen");
    ASSERT_NE(model, nullptr);
    provider->rewardsScreenPrefab = model->GetComponent<RewardableUpgradeScreen>();
    ASSERT_NE(provider->rewardsScreenPrefab, nullptr);
    provider->ManualAwake();
    // The cast gives null if the asset is of another type, which the check below catches.
    upgrade = dynamic_cast<UpgradeData*>(engine::ContentLoader::LoadAsset("data/upgrades/upgrade_damage"));
    ASSERT_NE(upgrade, nullptr);
    subs += RewardsUIProvider::OnHide.Subscribe([this] { ++hidden; });
    subs += UpgradesUIProvider::UpgradesSelectedRequest.Subscribe([this](const std::vector<std::string>& ids) { granted.push_back(ids); });
    subs += Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { states.push_back(s); });
  }
  // The provider is dropped while the world and its UI container still exist.
  void TearDown() override {
    RewardsUIProvider::Forget();
    ObstacleFixture::TearDown();
  }
  Infrastructure::UI::UIContainer* container = nullptr;
  static RewardableUpgradeScreen* Screen() { return RewardsUIProvider::Screen(); }
  // Compares addresses and never dereferences `s`, which is what lets a test ask about a screen
  // that has already been destroyed.
  bool Registered(RewardableUpgradeScreen* s) const {
    for (auto* e : container->registeredUI)
      if (e == s) return true;
    return false;
  }

  struct RewardableParts {
    RewardableObstacle* obstacle = nullptr;
    RecordingAnimationPlayer* player = nullptr;
  };
  // Follows the same template-then-copy pattern as the fixture's other builders, and needs
  // `upgrade` to be loaded first.
  RewardableParts Rewardable(Vector3 position) {
    auto root = GameObject::CreateTemplate("Chest");
    root->transform()->SetPosition(position);
    auto* o = root->AddComponent<RewardableObstacle>();
    o->health = root->AddComponent<Health>();
    o->damageable = root->AddComponent<Damageable>();
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    o->trigger = trigger;
    o->healthPoint = GameObject::Create("HealthPoint", root->transform())->transform();
    o->upgradeData = upgrade;
    o->animationPlayer = root->AddComponent<RecordingAnimationPlayer>();
    o->animationData.name = "Open";
    o->despawnScalePreset.startScale = Vector3::one;
    o->despawnScalePreset.targetScale = Vector3::zero;
    // The shrink lasts 0.3 s and the turn only 0.2 s, so the turn is finished before the object
    // has shrunk away.
    o->despawnScalePreset.animationTime = 0.3f;
    o->despawnRotatePreset.offset = {0, 90, 0};
    o->despawnRotatePreset.animateType = Features::SimpleAnimation::AnimateType::ToValue;
    o->despawnRotatePreset.isResetValuesOnCompleted = false;
    o->despawnRotatePreset.animationTime = 0.2f;
    o->despawnVfxPrefab = burst;
    GameObject* copy = engine::Instantiate(root.get());
    templates.push_back(std::move(root));
    RewardableParts out;
    out.obstacle = copy->GetComponent<RewardableObstacle>();
    // Read through the copy's field, so `played` shows what this obstacle asked for.
    out.player = dynamic_cast<RecordingAnimationPlayer*>(out.obstacle->animationPlayer.Get());
    return out;
  }
  /// Past the screen's hide animation.
  void RunHide() { world.RunSeconds(1.5); }
};

TEST_F(Rewards, TheProviderShowsOneScreenAtATimeAndDestroysItAfterItsHide) {
  RewardsUIProvider::Hide();  // none shown: nothing
  EXPECT_EQ(hidden, 0);
  RewardsUIProvider::Show(upgrade);
  RewardableUpgradeScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->UpgradeID(), "upgrade_damage");
  EXPECT_TRUE(Registered(screen));
  RewardsUIProvider::Show(upgrade);
  EXPECT_EQ(Screen(), screen) << "a second Show while one is shown does nothing";

  // The handle reads as null once the screen is destroyed, which the raw `screen` pointer can't
  // tell.
  engine::Ref<RewardableUpgradeScreen> ref(screen);
  RewardsUIProvider::Hide();
  RewardsUIProvider::Hide();  // already hiding
  EXPECT_TRUE(ref.Get()) << "the screen stays for its hide animation";
  RunHide();
  EXPECT_FALSE(ref.Get());
  EXPECT_FALSE(Registered(screen));
  EXPECT_EQ(Screen(), nullptr);
  // Two `Hide` calls, one event: the second must not restart the hide or announce it again.
  EXPECT_EQ(hidden, 1);

  RewardsUIProvider::Show(upgrade);
  EXPECT_NE(Screen(), nullptr) << "a new screen after the last one went";
}

TEST_F(Rewards, ClosingTheScreenGrantsItsUpgradeOnceAndHidesIt) {
  RewardsUIProvider::Show(upgrade);
  RewardableUpgradeScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->closeButton.Get(), nullptr);
  screen->closeButton->Press();
  // The second press comes while the screen is still hiding and its button still exists, so this
  // checks that a double tap grants once.
  screen->closeButton->Press();
  EXPECT_EQ(granted, (std::vector<std::vector<std::string>>{{"upgrade_damage"}}));
  RunHide();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Screen(), nullptr);
}

TEST_F(Rewards, WithoutAProviderNothingIsShown) {
  // Undoes the provider set up by the fixture; `Show` and `Hide` then have to return quietly.
  RewardsUIProvider::Forget();
  RewardsUIProvider::Show(upgrade);
  RewardsUIProvider::Hide();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(hidden, 0);
}

TEST_F(Rewards, ARewardableObstacleTakesItsHealthOnceAndIgnoresHitsBeforeTheLevel) {
  auto parts = Rewardable({-4, 0, 6});
  RewardableObstacle* chest = parts.obstacle;
  // 500 is well above the 168 health the obstacle gets later, so this hit would destroy it if it
  // counted. `IsHealthLeft` turns true when the health is used up, hence false here.
  Hit(chest->damageable.Get(), 500);
  EXPECT_FALSE(chest->IsHealthLeft());
  StartLevel();
  EXPECT_NEAR(chest->health->MaxValue(), 168.3f, 0.01f);  // 3366 / 20 x 1 with the balance defaults
  // The maximum keeps its fraction, but the current value is a whole number: 168 of 168.3.
  EXPECT_EQ(chest->health->Value(), 168.0f);
  EXPECT_TRUE(HasLabel(chest->health.Get()));
  // Taken again, the health would now be 168.3 x 3 = 504.9. The following state change gives the
  // obstacle the chance to do so, and the maximum must stay.
  balance->remoteData.rewardableObstacleHealthMult = 3.0f;
  balance->HandleRemoteData();
  GameLevelsManager::ChangeLevelState(LevelState::Pause);
  EXPECT_NEAR(chest->health->MaxValue(), 168.3f, 0.01f);
  // Critical multiplies and Fire adds: 10 x 2 + 3 = 23, leaving 145.
  Hit(chest->damageable.Get(), 10, {{DamageEffectType::Critical, 2}, {DamageEffectType::Fire, 3}});
  EXPECT_EQ(chest->health->Value(), 168.0f - 23.0f);
}

TEST_F(Rewards, ADestroyedRewardableObstaclePausesTheLevelOffersItsUpgradeAndDespawnsAfterTheScreen) {
  auto parts = Rewardable({-4, 0, 6});
  RewardableObstacle* chest = parts.obstacle;
  StartLevel();
  // Drops the `Started` entry, so the list holds just what the destruction causes.
  states.clear();
  // More than the 168 health, so one hit destroys it. The label, trigger, animation, haptic tap
  // and level state are all checked before any time runs: they must happen within the hit itself.
  Hit(chest->damageable.Get(), 1000);
  EXPECT_TRUE(chest->IsHealthLeft());
  EXPECT_FALSE(HasLabel(chest->health.Get()));
  EXPECT_FALSE(chest->trigger->enabled());
  EXPECT_EQ(parts.player->played, std::vector<std::string>{"Open"});
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
  EXPECT_EQ(states, std::vector<LevelState>{LevelState::UpgradesStarted});
  Hit(chest->damageable.Get(), 1000);  // already on its way: nothing more
  EXPECT_EQ(states.size(), 1u);
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);

  // The screen comes after 0.5 s of real time, also while the game is slowed.
  engine::Time::setTimeScale(0.1f);
  // 0.45 s lies just short of the delay and the next 0.1 s carries it to 0.55 s. Measured in
  // slowed game time, only 0.055 s would have passed by then and no screen would show.
  world.RunSeconds(0.45);
  EXPECT_EQ(Screen(), nullptr);
  world.RunSeconds(0.1);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->UpgradeID(), "upgrade_damage");
  engine::Time::setTimeScale(1.0f);
  // Much longer than the 0.3 s shrink, so a despawn that didn't wait for the screen would be
  // noticed here.
  world.RunSeconds(1.0);
  EXPECT_FALSE(chest->IsDespawning()) << "it waits for the screen";

  // Taken while the obstacle still exists, because `chest` can't be used to ask whether it has
  // been removed.
  engine::Ref<GameObject> object(chest->gameObject());
  Screen()->closeButton->Press();
  EXPECT_EQ(granted, (std::vector<std::vector<std::string>>{{"upgrade_damage"}}));
  // Stops as soon as the hide is announced instead of running a fixed time, so the checks below
  // catch the despawn at its start.
  ASSERT_TRUE(world.RunUntil([&] { return hidden == 1; }, 600));
  EXPECT_TRUE(chest->IsDespawning());
  EXPECT_EQ(Count("Burst"), 1u) << "the despawn effect";
  // A third of the way through the 0.3 s shrink, so scale and rotation are both under way.
  world.RunSeconds(0.1);
  EXPECT_LT(chest->transform()->localScale.x, 1.0f);
  EXPECT_GT(chest->transform()->eulerAngles().y, 1.0f) << "it turns as it shrinks";
  // 0.4 s since the hide in total, past the end of the shrink.
  world.RunSeconds(0.3);
  EXPECT_FALSE(object.Get()) << "removed when its shrink completed";
  EXPECT_EQ(granted.size(), 1u);
}

TEST_F(Rewards, ARewardThatCannotBeShownIsGrantedAtOnceSoTheLevelGoesOn) {
  auto parts = Rewardable({-4, 0, 6});
  // Removed after the provider awoke, so the provider is present but has no screen to create.
  provider->rewardsScreenPrefab = nullptr;
  StartLevel();
  Hit(parts.obstacle->damageable.Get(), 1000);
  engine::Ref<GameObject> object(parts.obstacle->gameObject());
  // Past the 0.5 s delay but before 0.8 s, when a shrink begun at the end of the delay would
  // finish, so the obstacle can still be queried below.
  world.RunSeconds(0.6);
  EXPECT_EQ(granted, (std::vector<std::vector<std::string>>{{"upgrade_damage"}}));
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(parts.obstacle->IsDespawning());
  // Reaches 1.1 s after the hit, by which time the shrink has completed.
  world.RunSeconds(0.5);
  EXPECT_FALSE(object.Get());
}

TEST_F(Rewards, ARewardableObstacleRemovedBeforeItsRewardLeavesNothingBehind) {
  auto& levelState = Core::Level::ILevelsManager::OnLevelStateChanged;
  // A baseline rather than a fixed number, since the fixture's own subscription is already among
  // the listeners.
  const size_t listeners = levelState.SubscriberCount();
  auto parts = Rewardable({-4, 0, 6});
  EXPECT_EQ(levelState.SubscriberCount(), listeners + 1);
  engine::Destroy(parts.obstacle->gameObject());
  // The listener count is read after a world step, which gives the requested destruction time to
  // take effect.
  world.Step();
  EXPECT_EQ(levelState.SubscriberCount(), listeners);

  // Destroyed during the delay: no screen comes.
  auto second = Rewardable({4, 0, 6});
  StartLevel();
  Hit(second.obstacle->damageable.Get(), 1000);
  engine::Destroy(second.obstacle->gameObject());
  // Twice the delay, so a pending reward that outlived its obstacle would have shown its screen by
  // now.
  world.RunSeconds(1.0);
  EXPECT_EQ(Screen(), nullptr);
  // The one left is the fixture's hide counter; an obstacle still waiting for a screen to close
  // would raise the count.
  EXPECT_EQ(RewardsUIProvider::OnHide.SubscriberCount(), 1u) << "only the fixture listens";
}

}  // namespace
}  // namespace obstacles_test

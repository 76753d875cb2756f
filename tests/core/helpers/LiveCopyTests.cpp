// Copies of live objects: Instantiate takes the listed fields and none of the original's running
// state, so the original's timers, routines, tweens and subscriptions go on working and the copy
// starts its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/AudioData.h"
#include "core/audio/AudioPlayer.h"
#include "core/helpers/AutoDespawnParticleSystem.h"
#include "core/helpers/DestroyAfterTime.h"
#include "core/helpers/Timer.h"
#include "core/helpers/TimerView.h"
#include "core/services/LoadingScreen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/pool/ObjectPool.h"

namespace {

using engine::GameObject;
using engine::Ref;

class LiveCopyTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
  engine::TestWorld world{0.1};
};

// A timer: the copy's own countdown starts when it is made; the original's is not cancelled.
TEST_F(LiveCopyTest, DestroyAfterTimeKeepsTheOriginalsTimerAndStartsTheCopysOwn) {
  GameObject* go = GameObject::Create("Debris");
  go->SetActive(false);
  go->AddComponent<Core::Helpers::DestroyAfterTime>()->time = 1;
  go->SetActive(true);
  Ref<GameObject> original(go);
  world.RunSeconds(0.5);
  Ref<GameObject> copy(Instantiate(go));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<Core::Helpers::DestroyAfterTime>()->time, 1);
  world.RunSeconds(0.55);
  EXPECT_FALSE(original);  // after its own second
  EXPECT_TRUE(copy);
  world.RunSeconds(0.5);
  EXPECT_FALSE(copy);  // a full second after it was made
}

// A tween used as a delayed call, on a pooled effect: the original goes back to the pool on time.
TEST_F(LiveCopyTest, AutoDespawnKeepsTheOriginalsCallAndStartsTheCopysOwn) {
  auto prefab = GameObject::CreateTemplate("Sparks");
  auto* effect = prefab->AddComponent<engine::ParticleSystem>();
  auto* despawn = prefab->AddComponent<Core::Helpers::AutoDespawnParticleSystem>();
  despawn->particleSystem = effect;
  despawn->despawnDelay = 1;
  GameObject* spawned = pool::ObjectPool::Spawn(prefab.get());
  world.RunSeconds(0.5);
  GameObject* copy = Instantiate(spawned);
  auto* copied = copy->GetComponent<Core::Helpers::AutoDespawnParticleSystem>();
  EXPECT_EQ(copied->particleSystem.Get(), copy->GetComponent<engine::ParticleSystem>());
  EXPECT_EQ(copied->despawnDelay, 1);
  world.RunSeconds(0.55);
  EXPECT_FALSE(pool::ObjectPool::IsSpawned(spawned));
  EXPECT_TRUE(copy->activeSelf());  // its own second is not over
  world.RunSeconds(0.5);
  EXPECT_FALSE(copy->activeSelf());  // not from the pool: its despawn deactivates it
}

// A running tween: the original's fade ends and reports once; the copy has none running.
TEST_F(LiveCopyTest, LoadingScreenFadingOutIsCopiedWithoutItsFade) {
  GameObject* go = GameObject::Create("LoadingScreen");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* screen = go->AddComponent<Core::Infrastructure::LoadingScreen>();
  screen->content = group;
  screen->fadeTime = 1;
  int completed = 0;
  auto done = screen->OnComplete.Subscribe([&] { ++completed; });
  screen->Show();
  screen->Hide();  // fades after half a second, over a second
  world.RunSeconds(0.95);
  const float halfway = group->alpha;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);

  GameObject* copy = Instantiate(go);
  auto* copiedScreen = copy->GetComponent<Core::Infrastructure::LoadingScreen>();
  auto* copiedGroup = copy->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(copiedScreen->content.Get(), copiedGroup);
  EXPECT_EQ(copiedScreen->fadeTime, 1);
  EXPECT_FLOAT_EQ(copiedGroup->alpha, halfway);
  int copyCompleted = 0;
  auto copyDone = copiedScreen->OnComplete.Subscribe([&] { ++copyCompleted; });
  copiedScreen->Show();  // stops a fade of its own, if it had one: not the original's
  world.RunSeconds(1.5);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(copiedGroup->alpha, 1);  // nothing fades it
  EXPECT_EQ(copyCompleted, 0);
  // The copy fades on its own when asked.
  copiedScreen->Hide();
  world.RunSeconds(2);
  EXPECT_EQ(copiedGroup->alpha, 0);
  EXPECT_EQ(copyCompleted, 1);
  EXPECT_EQ(completed, 1);
}

// A routine: the original one-shot ends its play and goes back to the pool; the copy is idle.
TEST_F(LiveCopyTest, PlayingAudioPlayerIsCopiedWithoutItsPlay) {
  auto prefab = GameObject::CreateTemplate("AudioPlayer");
  auto* source = prefab->AddComponent<engine::AudioSource>();
  prefab->AddComponent<Audio::AudioPlayer>()->audioSource = source;
  std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("hit", 0.5f);
  auto sound = engine::DataAsset::Create<Audio::AudioData>("Hit");
  sound->audioClip = clip.get();

  GameObject* spawned = pool::ObjectPool::Spawn(prefab.get());
  auto* player = spawned->GetComponent<Audio::AudioPlayer>();
  int despawns = 0;
  auto counted = player->OnDespawn.Subscribe([&](Audio::AudioPlayer*) { ++despawns; });
  player->Setup(nullptr, sound.get());
  player->Play();
  world.RunSeconds(0.3);

  GameObject* copy = Instantiate(spawned);
  auto* copied = copy->GetComponent<Audio::AudioPlayer>();
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_EQ(copied->AudioData(), sound.get());
  EXPECT_EQ(copied->Source(), copy->GetComponent<engine::AudioSource>());
  EXPECT_TRUE(player->IsPlaying());
  world.RunSeconds(0.4);  // the clip's 0.5 s and 0.1 s more
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(pool::ObjectPool::IsSpawned(spawned));
  EXPECT_EQ(despawns, 1);
  EXPECT_TRUE(copy->activeSelf());
  Destroy(copy);  // ends no play of the original's
  world.Step();
  EXPECT_EQ(despawns, 1);
}

// Subscriptions: the copy does not follow the original's timer, and going away it leaves the
// original following it.
TEST_F(LiveCopyTest, TimerViewFollowingATimerIsCopiedWithoutItsSubscriptions) {
  GameObject* go = GameObject::Create("TimerView");
  go->SetActive(false);
  GameObject* content = GameObject::Create("Content", go->transform());
  auto* text = content->AddComponent<engine::Text>();
  auto* view = go->AddComponent<Core::Helpers::TimerView>();
  view->content = content;
  view->timerText = text;
  view->timerTextPrefix = "Free in ";
  go->SetActive(true);
  Core::Helpers::Timer timer(nullptr);
  view->Init(&timer);
  timer.Start(10, false);
  const std::string shown = text->text;
  EXPECT_EQ(shown.rfind("Free in 00:00:", 0), 0u) << shown;

  GameObject* copy = Instantiate(go);
  auto* copiedView = copy->GetComponent<Core::Helpers::TimerView>();
  auto* copiedText = copy->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(copiedView->timerText.Get(), copiedText);
  EXPECT_EQ(copiedView->timerTextPrefix, "Free in ");
  EXPECT_EQ(copiedView->currentTimer, nullptr);
  world.RunSeconds(2);
  const std::string later = text->text;
  EXPECT_NE(later, shown);
  EXPECT_EQ(copiedText->text, shown);  // copied as it was; nothing updates it
  Destroy(copy);
  world.RunSeconds(1);
  EXPECT_NE(text->text, later);  // still following
}

}  // namespace

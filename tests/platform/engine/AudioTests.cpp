// Audio sources over stepped frames, the mixer's parameters and groups, the listener, and
// particle effects as state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "tests/support/HeapCount.h"

using namespace engine;

namespace {

struct AudioTest : ::testing::Test {
  TestWorld world{0.1};  // ten frames a second keeps the arithmetic plain
  std::unique_ptr<AudioClip> clip = AudioClip::Create("hit", 0.35f);
  AudioSource* source = nullptr;
  void SetUp() override {
    Debug::ClearCapture();
    source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->clip = clip.get();
  }
  /// isPlaying after each of `frames` steps, as a string of 1 and 0.
  std::string Run(int frames) {
    std::string s;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      s += source->isPlaying() ? '1' : '0';
    }
    return s;
  }
};

TEST_F(AudioTest, IsPlayingFollowsTheClipLengthOverFrames) {
  struct Case {
    const char* what;
    float pitch;
    bool loop;
    float timeScale;
    std::string playing;  // after each of 6 frames of 0.1 s
  };
  const Case cases[] = {
      {"0.35 s at pitch 1", 1, false, 1, "111000"},
      {"double speed", 2, false, 1, "100000"},
      {"half speed", 0.5f, false, 1, "111111"},
      {"looping", 1, true, 1, "111111"},
      {"game time stopped: audio runs on real time", 1, false, 0, "111000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    source->pitch = c.pitch;
    source->loop = c.loop;
    Time::setTimeScale(c.timeScale);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Run(6), c.playing);
    source->Stop();
    Time::setTimeScale(1);
  }
  source->loop = true;
  source->pitch = 1;
  source->Play();
  Run(4);
  EXPECT_NEAR(source->time(), 0.05f, 1e-4);  // 0.4 s into a 0.35 s loop
}

TEST_F(AudioTest, PauseStopDisableAndTheListener) {
  source->Play();
  Run(1);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Run(5), "00000");
  source->UnPause();
  EXPECT_EQ(Run(3), "110");  // 0.1 s was played before the pause

  AudioListener::SetPause(true);
  source->Play();
  EXPECT_EQ(Run(5), "11111");  // held by the listener
  source->ignoreListenerPause = true;
  EXPECT_EQ(Run(4), "1110");
  AudioListener::SetPause(false);
  AudioListener::SetVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);

  source->Play();
  source->gameObject()->SetActive(false);  // disabling stops the sound
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "Can not play a disabled audio source ('Player')"));

  source->gameObject()->SetActive(true);
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());  // nothing to play

  using K = AudioEvent::Kind;
  std::vector<K> kinds;
  for (const AudioEvent& e : AudioLog::Events()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Pause, K::UnPause, K::End, K::ListenerPause, K::Play, K::End,
                                   K::ListenerPause, K::ListenerVolume, K::Play, K::Stop, K::Play}));
  EXPECT_EQ(AudioLog::Events().front().clip, "hit");
  EXPECT_EQ(AudioLog::Events().front().source, "Player");
}

TEST_F(AudioTest, SourceSettingsAreRecordedWithThePlay) {
  auto mixer = DataAsset::Create<AudioMixer>("Main");
  mixer->groupNames = {"Master", "Music", "Sounds", "Music"};
  source->outputAudioMixerGroup = mixer->FindGroup("Sounds");
  source->volume = 0.5f;
  source->priority = 10;
  source->spatialBlend = 1;
  source->Play();
  const AudioEvent& e = AudioLog::Events().back();
  EXPECT_EQ(e.group, "Sounds");
  EXPECT_FLOAT_EQ(e.volume, 0.5f);
  // An instantiated player keeps the settings and starts silent.
  GameObject* copy = Instantiate(source->gameObject());
  auto* s2 = copy->GetComponent<AudioSource>();
  EXPECT_EQ(s2->outputAudioMixerGroup.Get(), mixer->FindGroup("Sounds"));
  EXPECT_EQ(s2->priority, 10);
  EXPECT_FALSE(s2->isPlaying());
}

TEST_F(AudioTest, TheLogKeepsEachEventAsItWasAndRecordsWithoutAllocatingOnceWarm) {
  // A pooled sound, as effects play it: made under one parent, played, stopped by a disable,
  // parked under another, played again there. Each event keeps the path the source had then.
  auto mixer = DataAsset::Create<AudioMixer>("Main");
  mixer->groupNames = {"Master", "Sounds of the battlefield"};
  Transform* level = GameObject::Create("Level with a long name")->transform();
  Transform* shots = GameObject::Create("Projectiles of the player", level)->transform();
  Transform* parked = GameObject::Create("[Pool]")->transform();
  GameObject* shot = GameObject::Create("A projectile that whistles", shots);
  auto* sound = shot->AddComponent<AudioSource>();
  auto longClip = AudioClip::Create("whistle of a projectile in flight", 2.0f);
  sound->clip = longClip.get();
  sound->outputAudioMixerGroup = mixer->FindGroup("Sounds of the battlefield");
  AudioLog::Clear();
  const std::string flying = "Level with a long name/Projectiles of the player/A projectile that whistles";
  const std::string resting = "[Pool]/A projectile that whistles";
  const bool counting = test_support::CountingHeap();
  long allocated = 0;
  for (int round = 0; round < 4; ++round) {
    const long before = test_support::HeapAllocations();
    shot->transform()->SetParent(shots, false);
    shot->SetActive(true);
    sound->Play();
    world.Step();
    shot->SetActive(false);  // stops the sound
    shot->transform()->SetParent(parked, false);
    shot->SetActive(true);
    sound->Play();
    sound->Pause();
    sound->UnPause();
    for (int i = 0; i < 25; ++i) world.Step();  // the clip ends
    shot->SetActive(false);
    if (round >= 1) allocated += test_support::HeapAllocations() - before;
  }
  using K = AudioEvent::Kind;
  const std::vector<AudioEvent>& events = AudioLog::Events();
  ASSERT_EQ(events.size(), 4u * 6u);
  struct Expected {
    K kind;
    const std::string* source;
  };
  const Expected round[] = {{K::Play, &flying}, {K::Stop, &flying},     {K::Play, &resting},
                            {K::Pause, &resting}, {K::UnPause, &resting}, {K::End, &resting}};
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, round[i % 6].kind);
    EXPECT_EQ(events[i].source, *round[i % 6].source);
    EXPECT_EQ(events[i].clip, "whistle of a projectile in flight");
    EXPECT_EQ(events[i].group, "Sounds of the battlefield");
  }
  EXPECT_EQ(AudioLog::Count(K::Play), 8u);
  EXPECT_GT(events[5].frame, events[2].frame);  // the end comes frames after its play
  // Reading again gives the same; events recorded after a read are added to it.
  AudioListener::SetVolume(0.5f);
  ASSERT_EQ(AudioLog::Events().size(), 4u * 6u + 1);
  EXPECT_EQ(AudioLog::Events().back().kind, K::ListenerVolume);
  EXPECT_EQ(AudioLog::Events().back().source, "");
  EXPECT_FLOAT_EQ(AudioLog::Events().back().volume, 0.5f);
  AudioLog::Clear();
  EXPECT_TRUE(AudioLog::Events().empty());
  EXPECT_EQ(AudioLog::Count(K::Play), 0u);
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "a sound played, stopped and ended under paths already recorded";
}

TEST(AudioMixerTest, ExposedParametersAndGroups) {
  TestWorld world;
  auto mixer = DataAsset::Create<AudioMixer>("Main");
  mixer->groupNames = {"Master", "Music", "Sounds", "Music"};
  mixer->parameters = {{"MusicVolume", 0.0f}, {"SoundsVolume", 0.0f}, {"GameSoundsVolume", 0.0f}};

  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
  float v = 1;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -80);
  EXPECT_FALSE(mixer->SetFloat("Nope", 3));
  EXPECT_FALSE(mixer->GetFloat("Nope", v));
  EXPECT_FLOAT_EQ(v, -80);  // unchanged
  ASSERT_EQ(mixer->Writes().size(), 1u);
  EXPECT_EQ(mixer->Writes()[0].parameter, "MusicVolume");

  std::vector<AudioMixerGroup*> music = mixer->FindMatchingGroups("Music");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(mixer->FindGroup("Music"), music[0]);
  EXPECT_EQ(mixer->FindGroup("Mus"), nullptr);
  EXPECT_EQ(music[0]->audioMixer, mixer.get());
  // Groups keep their identity when the list changes around them.
  mixer->groupNames = {"Sounds", "Music"};
  EXPECT_EQ(mixer->FindGroup("Music"), music[0]);
}

struct ParticleTest : ::testing::Test {
  TestWorld world{0.5};
  ParticleSystem* effect = nullptr;
  ParticleSystem* child = nullptr;
  void SetUp() override {
    GameObject* g = GameObject::Create("Vfx");
    g->SetActive(false);
    effect = g->AddComponent<ParticleSystem>();
    effect->duration = 1;
    effect->loop = false;
    effect->startLifetime = 1;
    child = GameObject::Create("Sparks", g->transform())->AddComponent<ParticleSystem>();
    child->duration = 2;
    child->loop = false;
    child->startLifetime = 0.5f;
    child->playOnAwake = false;
  }
  std::string Alive(int frames) {
    std::string s;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      s += effect->IsAlive() ? '1' : '0';
    }
    return s;
  }
};

TEST_F(ParticleTest, PlaysOnEnableAndLivesForItsParticles) {
  effect->gameObject()->SetActive(true);  // playOnAwake: the effect plays, the child does not
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // Emits for 1 s (two frames), then its particles live 1 s more.
  EXPECT_EQ(Alive(5), "11100");
  EXPECT_TRUE(effect->isStopped());

  effect->Play();  // with the child: alive until the child's 2 s + 0.5 s
  EXPECT_TRUE(child->isPlaying());
  EXPECT_EQ(Alive(6), "111100");
  EXPECT_EQ(effect->playCount(), 2);
}

TEST_F(ParticleTest, StopClearPauseAndTimeBases) {
  effect->gameObject()->SetActive(true);
  effect->loop = true;
  Alive(6);
  EXPECT_TRUE(effect->isEmitting());
  effect->Stop();  // stops emitting; the particles still live
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(effect->IsAlive());
  effect->Clear();  // and now they are gone, child included
  EXPECT_FALSE(effect->IsAlive());

  effect->Play();
  effect->Pause();
  EXPECT_EQ(Alive(4), "1111");
  EXPECT_TRUE(effect->isPaused());
  effect->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(effect->IsAlive());

  // Game time stopped: a real-time effect runs on, a game-time one waits.
  effect->loop = false;
  child->useUnscaledTime = true;
  effect->Play();
  Time::setTimeScale(0);
  world.RunFrames(8);
  EXPECT_TRUE(effect->IsAlive(false));
  EXPECT_FALSE(child->IsAlive(false));
  Time::setTimeScale(1);
  // Disabling stops and clears.
  effect->gameObject()->SetActive(false);
  EXPECT_FALSE(effect->IsAlive());
}

}  // namespace

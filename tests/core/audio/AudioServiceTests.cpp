/*
 * Covers the audio service from the volume conversion and the sound data up to pooled playback,
 * capped playback and the small components that trigger sounds. A play request takes a player from
 * a pool filled at boot, sets it up from the sound's data and hands it back when the clip ends,
 * when its user despawns it or when its owner goes away. Capped plays are also entered in the
 * static playingAudio list, which has to shrink on each of these ways out, or the cap would stay
 * used up. Most tests therefore compare that list or the pool counts before and after a player is
 * returned.
 */
#include "core/audio/AudioService.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/audio/AudioComponents.h"
#include "core/audio/AudioFader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/Random.h"
#include "platform/pool/ObjectPool.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using Audio::AudioPlayer;
using engine::GameObject;
using Infrastructure::Services::AudioService;

TEST(AudioVolumes, LinearVolumesBecomeDecibels) {
  struct Case {
    float volume, decibels;
  };
  // The conversion is 20 * log10(volume), with the volume held to at most 1 and the result to at
  // least -80: 0.5 gives -6.02 and 0.1 gives -20, while 2 counts as 1 and -1 counts as silence.
  for (Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0, -80}, Case{2, 0}, Case{-1, -80}, Case{0.1f, -20}})
    EXPECT_NEAR(Core::Audio::ToDecibels(c.volume), c.decibels, 1e-3) << c.volume;
}

TEST(AudioDataTest, PitchByTypeAndRandomPicksAmongTheSetSounds) {
  auto d = engine::DataAsset::Create<Audio::AudioData>("Shot");
  d->pitch = 1.3f;
  d->minPitch = 0.9f;
  d->maxPitch = 1.1f;
  // Type None ignores the stored pitch of 1.3 and plays at 1.
  d->pitchType = Audio::PitchType::None;
  EXPECT_FLOAT_EQ(d->GetPitch(), 1);
  d->pitchType = Audio::PitchType::Default;
  EXPECT_FLOAT_EQ(d->GetPitch(), 1.3f);
  d->pitchType = Audio::PitchType::Random;
  for (int i = 0; i < 50; ++i) {
    const float p = d->GetPitch();
    EXPECT_GE(p, 0.9f);
    EXPECT_LE(p, 1.1f);
  }

  Audio::InteractionAudioData set;
  EXPECT_EQ(set.GetRandom(), nullptr);
  auto other = engine::DataAsset::Create<Audio::AudioData>("Other");
  // The empty slots must be left out of both the count and the draw.
  set.Sounds = {nullptr, d.get(), nullptr, other.get()};
  EXPECT_EQ(set.Count(), 2);
  // The scripted index counts only the filled slots: 1 gives the second sound, although slot 1 of
  // the raw list holds the first.
  engine::Random::ScriptInts({1, 0});
  EXPECT_EQ(set.GetRandom(), other.get());
  EXPECT_EQ(set.GetRandom(), d.get());
}

struct AudioServiceTest : AudioFixture {};

TEST_F(AudioServiceTest, StartupWritesTheStoredSettingsAndFollowsTheirChanges) {
  // Stored before Boot because the service reads the settings while it starts; 0.5 must then
  // arrive at the mixer as -6.02 dB. No sound setting is stored, so that one stays at full volume,
  // 0 dB.
  engine::Prefs::SetString("music_settings", R"({"currentValue":0.5,"uniqueID":"music_settings"})");
  Boot();
  EXPECT_NEAR(Param("MusicVolume"), -6.0206f, 1e-3);
  EXPECT_NEAR(Param("SoundsVolume"), 0, 1e-6);
  // Boot fills the pool in advance with 15 players, all of them still free.
  EXPECT_EQ(pool::ObjectPool::FreeCount(playerTemplate.get()), 15u);
  ASSERT_NE(audio->AudioPlayersParent(), nullptr);
  EXPECT_EQ(audio->AudioPlayersParent()->name, "AudioPlayersParent");

  // Changing the saved setting is enough: the service listens to it and writes the mixer without a
  // further call.
  persistent->general->musicSettings.SetValue(0);
  EXPECT_NEAR(Param("MusicVolume"), -80, 1e-3);
  persistent->general->soundsSettings.SetValue(1);  // unchanged: nothing written
  persistent->general->soundsSettings.SetValue(0.1f);
  EXPECT_NEAR(Param("SoundsVolume"), -20, 1e-3);
}

TEST_F(AudioServiceTest, PlaySetsUpAPooledPlayerUnderItsOwner) {
  Boot();
  engine::GameObject* owner = engine::GameObject::Create("Enemy");
  hit->pitchType = Audio::PitchType::Random;
  hit->minPitch = 0.9f;
  hit->maxPitch = 1.1f;
  // Fixes the random draw, so the pitch can be compared exactly instead of only against its range.
  engine::Random::ScriptFloats({0.95f});
  AudioPlayer* player = AudioService::Play(hit.get(), owner->transform());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->transform()->parent(), owner->transform());
  EXPECT_EQ(player->Source()->clip.Get(), shortClip.get());
  EXPECT_EQ(player->Source()->outputAudioMixerGroup->name, "Sounds");
  EXPECT_FLOAT_EQ(player->Source()->pitch, 0.95f);
  EXPECT_TRUE(player->Source()->isPlaying());
  // One of the 15 players created at boot is now in use.
  EXPECT_EQ(pool::ObjectPool::FreeCount(playerTemplate.get()), 14u);

  // Without an owner the player is placed under the service's own parent object.
  AudioPlayer* screenSound = AudioService::Play(hit.get(), nullptr);
  ASSERT_NE(screenSound, nullptr);
  EXPECT_EQ(screenSound->transform()->parent(), audio->AudioPlayersParent()->transform());

  // Nothing plays without data, without a clip, or with audio switched off.
  auto silent = AudioFixture::Sound("Silent", nullptr, "Sounds", false, 1);
  EXPECT_EQ(AudioService::Play(nullptr, nullptr), nullptr);
  EXPECT_EQ(AudioService::Play(silent.get(), nullptr), nullptr);
  audio->remoteData.IsAudioEnabled = false;
  EXPECT_EQ(AudioService::Play(hit.get(), nullptr), nullptr);
  // A refused capped play must not be counted either, or the list would keep an entry that no
  // player ever takes off.
  EXPECT_EQ(AudioService::PlayLimitedCount(hit.get(), 5, nullptr), nullptr);
  EXPECT_TRUE(AudioService::playingAudio.empty());
}

TEST_F(AudioServiceTest, OneShotReturnsAfterItsClipOnce) {
  Boot();
  AudioPlayer* player = AudioService::Play(hit.get(), nullptr);
  int returns = 0;
  engine::Subscription s = player->OnDespawn.Subscribe([&](AudioPlayer*) { ++returns; });
  // 0.55 s is past the 0.5 s clip but short of the 0.6 s after which the player returns, so it
  // must still report that it is playing.
  world.RunSeconds(0.55);
  EXPECT_TRUE(player->IsPlaying());
  world.RunSeconds(0.1);  // clip length 0.5 s + 0.1 s
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(pool::ObjectPool::IsSpawned(player->gameObject()));

  // Returned early by its user: the clip's end returns nothing a second time.
  AudioPlayer* again = AudioService::Play(hit.get(), nullptr);
  int againReturns = 0;
  engine::Subscription s2 = again->OnDespawn.Subscribe([&](AudioPlayer*) { ++againReturns; });
  again->Despawn();
  again->Despawn();
  // Runs past the 0.6 s at which the end-of-clip wait would have returned the player. Neither that
  // wait nor the second Despawn may raise the event again.
  world.RunSeconds(1);
  EXPECT_EQ(againReturns, 1);
}

TEST_F(AudioServiceTest, CappedPlaysAllowAtMostTheMaximumAtOnce) {
  Boot();
  std::vector<AudioPlayer*> started;
  // With a maximum of 2, the third and fourth requests get null and add nothing to the list.
  for (int i = 0; i < 4; ++i) started.push_back(AudioService::PlayLimitedCount(hit.get(), 2, nullptr));
  EXPECT_NE(started[0], nullptr);
  EXPECT_NE(started[1], nullptr);
  EXPECT_EQ(started[2], nullptr);
  EXPECT_EQ(started[3], nullptr);
  EXPECT_EQ(AudioService::playingAudio.size(), 2u);

  // Despawning frees the slot immediately, without a frame in between, so the next capped play
  // succeeds.
  started[0]->Despawn();
  EXPECT_EQ(AudioService::playingAudio.size(), 1u);
  EXPECT_NE(AudioService::PlayLimitedCount(hit.get(), 2, nullptr), nullptr);
  world.RunSeconds(0.7);  // every one-shot has ended
  EXPECT_TRUE(AudioService::playingAudio.empty());
}

TEST_F(AudioServiceTest, CappedCountsNeverDriftAcrossDespawnsReuseAndDestroyedOwners) {
  Boot();
  // An inactive owner: the one-shot is returned at once, nothing stays counted.
  engine::GameObject* hidden = engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  EXPECT_EQ(AudioService::PlayLimitedCount(hit.get(), 1, hidden->transform()), nullptr);
  EXPECT_TRUE(AudioService::playingAudio.empty());

  // The player that was returned at once is reused for another sound; its return must not take
  // anything off the first sound's count.
  auto other = AudioFixture::Sound("Other", shortClip.get(), "Sounds", false, 1);
  AudioPlayer* first = AudioService::PlayLimitedCount(hit.get(), 1, nullptr);
  ASSERT_NE(first, nullptr);
  AudioPlayer* second = AudioService::Play(other.get(), nullptr);
  ASSERT_NE(second, nullptr);
  second->Despawn();
  EXPECT_EQ(AudioService::playingAudio.size(), 1u);
  // The cap of 1 is still used up by the first player; had the return of the other sound lowered
  // the count, this play would have started.
  EXPECT_EQ(AudioService::PlayLimitedCount(hit.get(), 1, nullptr), nullptr);
  first->Despawn();
  EXPECT_TRUE(AudioService::playingAudio.empty());

  // A sound owned by an object that is destroyed is counted off with it.
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  ASSERT_NE(AudioService::PlayLimitedCount(hit.get(), 1, owner->transform()), nullptr);
  engine::Destroy(owner);
  world.Step();
  EXPECT_TRUE(AudioService::playingAudio.empty());
  world.RunSeconds(1);  // the end-of-clip wait of the destroyed player does nothing
  // Getting a player again under a cap of 1 proves that the destroyed one no longer holds the
  // slot.
  ASSERT_NE(AudioService::PlayLimitedCount(hit.get(), 1, nullptr), nullptr);

  // Many plays and returns in a row leave nothing behind.
  world.RunSeconds(1);
  // Even rounds return their player at once, odd rounds leave it to end after 0.6 s. With 0.35 s
  // per round, a play from an odd round overlaps only the next one, so at most two are active and
  // the cap of 3 must not refuse any.
  for (int round = 0; round < 20; ++round) {
    AudioPlayer* p = AudioService::PlayLimitedCount(hit.get(), 3, nullptr);
    ASSERT_NE(p, nullptr) << round;
    if (round % 2 == 0) p->Despawn();
    world.RunSeconds(0.35);
    EXPECT_LE(AudioService::playingAudio.size(), 3u);
  }
  world.RunSeconds(1);
  EXPECT_TRUE(AudioService::playingAudio.empty());
}

TEST_F(AudioServiceTest, SmallComponentsPlayScreenSounds) {
  Boot();
  GameObject* go = engine::GameObject::Create("Play");
  auto* button = go->AddComponent<engine::Button>();
  auto* click = go->AddComponent<Audio::AudioOnButtonClick>();
  click->buttonClickSfx = hit.get();
  // Counts are taken relative to this value, and no time passes before the last of them, so sounds
  // started earlier are still out of the pool.
  const size_t before = pool::ObjectPool::SpawnedCount(playerTemplate.get());
  button->Press();
  button->Press();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(playerTemplate.get()), before + 2);

  auto onEnable = engine::GameObject::CreateTemplate("Popup");
  onEnable->AddComponent<Audio::AudioOnEnableSound>()->sfx = hit.get();
  // The template itself stays silent. The sound plays when the instance becomes active, and again
  // each time it is switched back on.
  engine::GameObject* popup = engine::Instantiate(onEnable.get());
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(playerTemplate.get()), before + 3);
  popup->SetActive(false);
  popup->SetActive(true);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(playerTemplate.get()), before + 4);
  engine::Destroy(go);
  world.Step();
}

TEST_F(AudioServiceTest, LoopingSoundsPlayUntilDespawned) {
  Boot();
  AudioPlayer* music = AudioService::Play(menuMusic.get(), nullptr);
  // 60 s is twice the length of the clip, so a looping sound must be exempt from the return at the
  // clip's end.
  world.RunSeconds(60);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->Source()->isPlaying());
  music->Despawn();
  EXPECT_FALSE(music->IsPlaying());
}

}  // namespace

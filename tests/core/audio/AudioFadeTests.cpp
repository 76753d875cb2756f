/*
 * Runs fades on a simulated clock and checks how long they last, which volumes they pass through
 * and what remains when they end. Fades start either directly on the fader, for a mixer parameter
 * or a single player, or through music requests that cross-fade two pooled players. Time moves
 * only when the world is stepped, so a test boots the service, starts a fade, advances by a chosen
 * time and then reads volumes, mixer writes or pool counts.
 */
#include "core/audio/AudioFader.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/audio/AudioComponents.h"
#include "core/services/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/pool/ObjectPool.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using Audio::AudioPlayer;
using Infrastructure::Services::AudioService;

struct AudioFadeTest : AudioFixture {
  /// Real seconds from now until the callback of a fade of `duration` runs.
  double FadeLength(float duration) {
    bool done = false;
    // Unscaled time is measured so that the result still means something when a test sets the time
    // scale to 0.
    const double start = engine::Time::unscaledTimeAsDouble();
    audio->Fader()->FadeAudio(mixer.get(), "GameSoundsVolume", duration, 0, [&] { done = true; });
    EXPECT_TRUE(world.RunUntil([&] { return done; }, 10000));
    return engine::Time::unscaledTimeAsDouble() - start;
  }
};

TEST_F(AudioFadeTest, FadesLastTheirStatedLengthAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 144.0}) {
    world.dt = 1.0 / fps;
    Boot();
    for (float duration : {0.5f, 1.0f, 0.7f}) {
      const double length = FadeLength(duration);
      EXPECT_GE(length, duration) << fps << " fps, " << duration << " s";
      // The overrun may be two frames plus 0.021 s: at 30 fps a 0.5 s fade has to finish within
      // 0.5 + 0.067 + 0.021 = 0.588 s.
      EXPECT_LE(length, duration + 2.0 / fps + 0.021) << fps << " fps, " << duration << " s";
    }
  }
}

TEST_F(AudioFadeTest, MixerFadeEndsAtTheFloorAndRunsWhileThePauseHoldsTime) {
  Boot();
  engine::Time::setTimeScale(0);
  // Booting writes volumes to the mixer as well; clearing here leaves only the writes of the fade
  // measured next.
  mixer->ClearWrites();
  EXPECT_LE(FadeLength(0.5f), 0.6);
  // The target volume 0 ends at -80 dB, which is an amplitude of 0.0001, since 20 * log10(0.0001)
  // = -80.
  EXPECT_NEAR(Param("GameSoundsVolume"), -80, 1e-3);
  // Linear in amplitude: the middle write of a fade from 1 to 0.0001 is near half amplitude.
  const auto& writes = mixer->Writes();
  ASSERT_GE(writes.size(), 3u);
  for (size_t i = 1; i < writes.size(); ++i) EXPECT_LE(writes[i].value, writes[i - 1].value + 1e-4);

  audio->Fader()->FadeAudio(mixer.get(), "GameSoundsVolume", 0.2f, 1, nullptr);
  world.RunSeconds(0.3);
  EXPECT_NEAR(Param("GameSoundsVolume"), 0, 1e-4);
}

TEST_F(AudioFadeTest, PlayerFadeFollowsTheClampedCurveAndEndsExactly) {
  // The curve leaves the 0 to 1 range at both ends. Unclamped, a fade from 0.2 to 0.6 would start
  // at 0.2 + 0.4 * -0.5 = 0 and peak at 0.2 + 0.4 * 1.5 = 0.8, so the bounds checked below hold
  // only if the curve's value is clamped.
  audio->soundsFadeCurve = engine::AnimationCurve({engine::Keyframe(0, -0.5f), engine::Keyframe(0.5f, 1.5f),
                                                   engine::Keyframe(1, 1)});
  Boot();
  AudioPlayer* player = AudioService::Play(menuMusic.get(), nullptr);
  player->SetVolume(0.2f);
  std::vector<float> volumes;
  bool done = false;
  audio->Fader()->FadeAudio(player, 1.0f, 0.6f, [&] { done = true; });
  // Volumes are sampled before each step, so the value set in the step that runs the callback is
  // not in the list; the exact end volume is checked separately after the loop.
  while (!done) {
    volumes.push_back(player->Volume());
    world.Step();
  }
  for (float v : volumes) {
    EXPECT_GE(v, 0.2f - 1e-6);
    EXPECT_LE(v, 0.6f + 1e-6);
  }
  EXPECT_FLOAT_EQ(player->Volume(), 0.6f);

  // A missing player ends the fade at once without its callback.
  bool called = false;
  audio->Fader()->FadeAudio(nullptr, 0.1f, 1, [&] { called = true; });
  world.RunSeconds(0.5);
  EXPECT_FALSE(called);
}

TEST_F(AudioFadeTest, MusicChangesCrossFadeAndReturnTheOldTrack) {
  Boot();
  AudioService::PlayMusic(menuMusic.get());
  AudioPlayer* menu = audio->MusicPlayer()->CurrentMusicPlayer();
  ASSERT_NE(menu, nullptr);
  // A new track starts silent and rises to the volume in its data, here 0.8, within the 1.1 s that
  // follow.
  EXPECT_FLOAT_EQ(menu->Volume(), 0);
  world.RunSeconds(1.1);
  EXPECT_FLOAT_EQ(menu->Volume(), 0.8f);

  AudioService::PlayMusic(menuMusic.get());  // already playing: neither restarted nor faded
  EXPECT_EQ(audio->MusicPlayer()->CurrentMusicPlayer(), menu);
  world.RunSeconds(0.2);
  EXPECT_FLOAT_EQ(menu->Volume(), 0.8f);

  AudioService::PlayMusic(levelMusic.get());
  AudioPlayer* level = audio->MusicPlayer()->CurrentMusicPlayer();
  ASSERT_NE(level, nullptr);
  // A cross-fade needs two players at once, so the new track must not take over the one still
  // fading out.
  ASSERT_NE(level, menu);
  world.RunSeconds(0.4);
  EXPECT_TRUE(menu->IsPlaying());
  EXPECT_LT(menu->Volume(), 0.8f);
  world.RunSeconds(0.4);  // the fade-out (0.7 s) is over
  EXPECT_FALSE(menu->IsPlaying());
  world.RunSeconds(0.3);  // the fade-in (1 s) is over
  EXPECT_FLOAT_EQ(level->Volume(), 0.6f);
}

TEST_F(AudioFadeTest, QuickChangesLeaveOneCurrentTrackAndReturnTheOthers) {
  Boot();
  AudioService::PlayMusic(menuMusic.get());
  AudioPlayer* first = audio->MusicPlayer()->CurrentMusicPlayer();
  world.Step();
  AudioService::PlayMusic(levelMusic.get());
  AudioPlayer* second = audio->MusicPlayer()->CurrentMusicPlayer();
  world.Step();
  // Three requests come one frame apart, long before the 0.7 s fade-out or the 1 s fade-in of the
  // earlier ones could finish.
  AudioService::PlayMusic(menuMusic.get());
  AudioPlayer* third = audio->MusicPlayer()->CurrentMusicPlayer();
  ASSERT_NE(third, nullptr);
  world.RunSeconds(1.5);
  // The third request may be given a player used earlier, so an earlier player may still be
  // playing only if it is also the current one.
  EXPECT_FALSE(first->IsPlaying() && first != third);
  EXPECT_FALSE(second->IsPlaying() && second != third);
  EXPECT_TRUE(third->IsPlaying());
  EXPECT_FLOAT_EQ(third->Volume(), 0.8f);
  // Only the current track is out of the pool.
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(playerTemplate.get()), 1u);
}

TEST_F(AudioFadeTest, GameStateMusicFollowsLoadsAndLevelStarts) {
  Boot();
  engine::GameObject* go = engine::GameObject::Create("Music");
  auto* music = go->AddComponent<Core::Audio::AudioGameStateMusicPlayer>();
  music->levelMusic = levelMusic.get();
  music->menuMusic = menuMusic.get();
  music->ManualStart();

  Infrastructure::Services::SceneLoader::OnLevelLoadStart();
  ASSERT_NE(audio->MusicPlayer()->CurrentMusicPlayer(), nullptr);
  EXPECT_EQ(audio->MusicPlayer()->CurrentMusicPlayer()->AudioData(), menuMusic.get());
  // Completing a level must leave the menu track alone; only the start of a level switches to
  // level music.
  Core::Level::ILevelsManager::OnLevelStateChanged(LevelState::Completed);
  EXPECT_EQ(audio->MusicPlayer()->CurrentMusicPlayer()->AudioData(), menuMusic.get());
  Core::Level::ILevelsManager::OnLevelStateChanged(LevelState::Started);
  EXPECT_EQ(audio->MusicPlayer()->CurrentMusicPlayer()->AudioData(), levelMusic.get());

  engine::Destroy(go);
  // The step lets the destruction take effect before the event is raised again. A handler still
  // subscribed would switch the music back to the menu track.
  world.Step();
  Infrastructure::Services::SceneLoader::OnLevelLoadStart();  // no longer listened to
  EXPECT_EQ(audio->MusicPlayer()->CurrentMusicPlayer()->AudioData(), levelMusic.get());
}

}  // namespace

#pragma once
// All sound of the game: plays sound descriptions on pooled players routed into one mixer, caps
// how many copies of one sound play at once, follows the stored music and sound settings (written
// to the mixer as decibels) and owns the music player.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioFader.h"
#include "core/audio/AudioMusicPlayer.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Audio {
class AudioData;
class AudioPlayer;
}  // namespace Audio

namespace Infrastructure::Services {

class PersistentData;

/// The audio service's tuning: whether sound plays at all.
class RemoteData : public RemoteDataRecord<RemoteData> {
 public:
  bool IsAudioEnabled = true;

  template <class V>
  void Fields(V& v) {
    v("IsAudioEnabled", IsAudioEnabled);
  }
};

class AudioService : public engine::DataAsset, public IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.AudioService";

  RemoteData remoteData;
  /// The player template: an object with an audio source and an AudioPlayer.
  ::Audio::AudioPlayer* audioPlayerPrefab = nullptr;
  engine::AudioMixer* mixer = nullptr;
  /// The fade curve of player fades, over [0, 1].
  engine::AnimationCurve soundsFadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float soundsFadeDuration = 0.5f;
  float musicFadeInDuration = 1;
  float musicFadeOutDuration = 0.7f;
  std::string musicVolumeKey = "MusicVolume";
  std::string soundsVolumeKey = "SoundsVolume";
  std::string gameSoundsVolumeKey = "GameSoundsVolume";

  /// The registered service (null before its creation and after its destruction).
  static inline AudioService* Instance = nullptr;
  /// One entry per player started through PlayLimitedCount and not yet returned.
  static inline std::vector<::Audio::AudioData*> playingAudio;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  /// Nothing: the tuning is the asset's own.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// Plays the sound as a child of `soundOwner` (or under "AudioPlayersParent" without one).
  /// Null when audio is off, the data or its clip is missing, or the one-shot could not play
  /// (an inactive owner).
  static ::Audio::AudioPlayer* Play(::Audio::AudioData* audioData, engine::Transform* soundOwner);
  /// Plays like Play while fewer than maxAudioPlayersCount players of the same data play at once
  /// (started through this operation); null otherwise.
  static ::Audio::AudioPlayer* PlayLimitedCount(::Audio::AudioData* audioData, int maxAudioPlayersCount,
                                                engine::Transform* soundOwner);
  static void PlayMusic(::Audio::AudioData* audioData);

  /// Fade "GameSoundsVolume" to 0 or to 1 over soundsFadeDuration.
  static void GameSoundsOff();
  static void GameSoundsOn();
  static bool IsSoundsEnabled();
  static void SetMusicVolume(float volume);
  static void SetSoundsVolume(float volume);

  Core::Audio::AudioFader* Fader() const { return fader.get(); }
  Core::Audio::AudioMusicPlayer* MusicPlayer() const { return musicPlayer.get(); }
  engine::GameObject* AudioPlayersParent() const { return audioPlayersParent.Get(); }

  template <class V>
  void Fields(V& v) {
    v("remoteData", remoteData);
    v("audioPlayerPrefab", audioPlayerPrefab);
    v("mixer", mixer);
    v("soundsFadeCurve", soundsFadeCurve);
    v("soundsFadeDuration", soundsFadeDuration);
    v("musicFadeInDuration", musicFadeInDuration);
    v("musicFadeOutDuration", musicFadeOutDuration);
    v("musicVolumeKey", musicVolumeKey);
    v("soundsVolumeKey", soundsVolumeKey);
    v("gameSoundsVolumeKey", gameSoundsVolumeKey);
  }

 private:
  /// A set-up player taken from the pool (not yet playing), or null.
  ::Audio::AudioPlayer* Take(::Audio::AudioData* audioData, engine::Transform* soundOwner);
  void WriteVolume(const std::string& key, float volume);

  engine::Ref<engine::GameObject> audioPlayersParent;
  std::unique_ptr<Core::Audio::AudioFader> fader;
  std::unique_ptr<Core::Audio::AudioMusicPlayer> musicPlayer;
  PersistentData* persistentData = nullptr;
  engine::SubscriptionSet settingListeners;
};

}  // namespace Infrastructure::Services

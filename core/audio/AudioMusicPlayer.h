#pragma once
// Music that is never cut: the playing track fades out and is returned while the new one fades
// in from silence.
#include <cstdint>

#include "core/audio/AudioPlayer.h"
#include "platform/engine/Object.h"

namespace Audio {
class AudioData;
class AudioPlayer;
}  // namespace Audio

namespace Core::Audio {

class AudioFader;

class AudioMusicPlayer {
 public:
  AudioMusicPlayer(AudioFader* fader, float musicFadeInDuration, float musicFadeOutDuration)
      : fadeInDuration(musicFadeInDuration), fadeOutDuration(musicFadeOutDuration), audioFader(fader) {}

  /// Starts `audioData` (fading it in), fading out the current track unless it already plays
  /// that data.
  void PlayMusic(::Audio::AudioData* audioData);

  /// The track playing, or null.
  ::Audio::AudioPlayer* CurrentMusicPlayer() const;

  float fadeInDuration = 1;
  float fadeOutDuration = 0.7f;

 private:
  engine::Ref<::Audio::AudioPlayer> currentMusicPlayer;
  uint64_t currentSerial = 0;
  AudioFader* audioFader;
};

}  // namespace Core::Audio

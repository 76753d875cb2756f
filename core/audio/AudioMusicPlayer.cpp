/*
 * Crossfades by starting two independent player fades, one down and one up, and remembers the new
 * track by reference and play serial. The old track's fade starts before the new one is requested,
 * so the music also fades out when the new track cannot start, as with null data.
 */
#include "core/audio/AudioMusicPlayer.h"

#include "core/audio/AudioData.h"
#include "core/audio/AudioFader.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioService.h"

namespace Core::Audio {

::Audio::AudioPlayer* AudioMusicPlayer::CurrentMusicPlayer() const {
  ::Audio::AudioPlayer* player = currentMusicPlayer.Get();
  // A track returned by anyone else is no longer current.
  if (player == nullptr || !player->IsPlaying() || player->PlaySerial() != currentSerial) return nullptr;
  return player;
}

void AudioMusicPlayer::PlayMusic(::Audio::AudioData* audioData) {
  if (::Audio::AudioPlayer* current = CurrentMusicPlayer()) {
    if (current->AudioData() == audioData) return;
    engine::Ref<::Audio::AudioPlayer> old(current);
    const uint64_t serial = current->PlaySerial();
    audioFader->FadeAudio(current, fadeOutDuration, 0, [old, serial] {
      if (old && old->PlaySerial() == serial) old->Despawn();
    });
  }
  ::Audio::AudioPlayer* next = ::Infrastructure::Services::AudioService::Play(audioData, nullptr);
  currentMusicPlayer = next;
  // Serials start at 1, so 0 matches no play.
  currentSerial = next != nullptr ? next->PlaySerial() : 0;
  if (next == nullptr) return;
  // Setup has put the sound's full volume on the source, and the fade starts from the current
  // volume, so silence must be set first.
  next->SetVolume(0);
  audioFader->FadeAudio(next, fadeInDuration, audioData->volume, nullptr);
}

}  // namespace Core::Audio

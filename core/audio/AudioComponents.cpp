/*
 * Connects clicks, enabling, level events and scene starts to AudioService, which does the
 * playing.
 */
#include "core/audio/AudioComponents.h"

#include "core/audio/AudioService.h"
#include "core/services/SceneLoader.h"

namespace Audio {

using ::Infrastructure::Services::AudioService;

void AudioOnButtonClick::Awake() {
  // An unset button falls back to one on the same object; if there is none, nothing is subscribed.
  if (!button) button = GetComponent<engine::Button>();
  if (button) click = button->onClick.Subscribe([this] { AudioService::Play(buttonClickSfx, nullptr); });
}

void AudioOnEnableSound::OnEnable() { AudioService::Play(sfx, nullptr); }

void AudioVFXSoundTest::Invoke() {
  AudioService::Play(audioData, nullptr);
  if (vfx) vfx->Play();
}

}  // namespace Audio

namespace Core::Audio {

using ::Infrastructure::Services::AudioService;

void AudioGameStateMusicPlayer::ManualStart() {
  // Dropping old subscriptions first keeps a repeated ManualStart from handling each event twice.
  subscriptions.Reset();
  subscriptions += Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState state) {
    // Other level states leave the current music alone.
    if (state == LevelState::Started) AudioService::PlayMusic(levelMusic);
  });
  subscriptions += ::Infrastructure::Services::SceneLoader::OnLevelLoadStart.Subscribe(
      [this] { AudioService::PlayMusic(menuMusic); });
}

void AudioMusicAutoPlayer::ManualStart() { AudioService::PlayMusic(music); }

}  // namespace Core::Audio

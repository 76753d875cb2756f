/*
 * Connects sound data, pooled players and the mixer behind static calls that reach the live
 * service through Instance. A sound passes through Take, which spawns and sets up a player, and
 * then through the player's Play; music goes through the music player, which calls Play in turn.
 * OnServiceCreated must have run first: until then the static operations do nothing or return null
 * or false.
 */
#include "core/audio/AudioService.h"

#include <algorithm>
#include <memory>

#include "core/audio/AudioData.h"
#include "core/audio/AudioPlayer.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "platform/pool/ObjectPool.h"

namespace Infrastructure::Services {

namespace {
constexpr int WarmPlayers = 15;
}  // namespace

void AudioService::OnServiceCreated() {
  Instance = this;
  persistentData = &Service::Get<PersistentData>();

  // The music player keeps a plain pointer to the fader, so the fader is created first. The fader
  // has its own copy of the curve, so later edits to soundsFadeCurve do not reach it.
  fader = std::make_unique<Core::Audio::AudioFader>(soundsFadeCurve);
  musicPlayer = std::make_unique<Core::Audio::AudioMusicPlayer>(fader.get(), musicFadeInDuration, musicFadeOutDuration);

  engine::GameObject* parent = engine::GameObject::Create("AudioPlayersParent");
  // Sounds without an owner live under this object and so survive a scene change.
  engine::DontDestroyOnLoad(parent);
  audioPlayersParent = parent;

  PersistentData::SaveData& saved = *persistentData->general;
  // Drops listeners left from an earlier creation, so one change is not written twice.
  settingListeners.Reset();
  settingListeners += saved.musicSettings.OnValueChanged.Subscribe([this](float v) { WriteVolume(musicVolumeKey, v); });
  settingListeners += saved.soundsSettings.OnValueChanged.Subscribe([this](float v) { WriteVolume(soundsVolumeKey, v); });

  if (audioPlayerPrefab != nullptr) pool::ObjectPool::WarmUp(audioPlayerPrefab->gameObject(), WarmPlayers);

  // The subscriptions report changes, so the stored values are written once here; 0.5 becomes
  // about -6 dB.
  WriteVolume(musicVolumeKey, saved.musicSettings.value());
  WriteVolume(soundsVolumeKey, saved.soundsSettings.value());
}

void AudioService::OnServiceDestroyed() {
  settingListeners.Reset();
  // A newer service that has taken over Instance is left registered.
  if (Instance == this) Instance = nullptr;
}

void AudioService::HandleRemoteData(RemoteDataBase*) {}

void AudioService::WriteVolume(const std::string& key, float volume) {
  if (mixer != nullptr) mixer->SetFloat(key, Core::Audio::ToDecibels(volume));
}

::Audio::AudioPlayer* AudioService::Take(::Audio::AudioData* audioData, engine::Transform* soundOwner) {
  if (audioPlayerPrefab == nullptr) return nullptr;
  // A player placed under an owner is destroyed with it, and its OnDestroy then ends the play.
  engine::Transform* parent = soundOwner != nullptr ? soundOwner : audioPlayersParent->transform();
  ::Audio::AudioPlayer* player = pool::ObjectPool::Spawn(audioPlayerPrefab, parent);
  if (player != nullptr) player->Setup(mixer, audioData);
  return player;
}

::Audio::AudioPlayer* AudioService::Play(::Audio::AudioData* audioData, engine::Transform* soundOwner) {
  if (Instance == nullptr || !Instance->remoteData.IsAudioEnabled) return nullptr;
  if (audioData == nullptr || audioData->audioClip == nullptr) return nullptr;
  ::Audio::AudioPlayer* player = Instance->Take(audioData, soundOwner);
  if (player == nullptr) return nullptr;
  player->Play();
  // Play may already have returned the player to the pool, and a caller must not get hold of such
  // a player.
  return player->IsPlaying() ? player : nullptr;
}

::Audio::AudioPlayer* AudioService::PlayLimitedCount(::Audio::AudioData* audioData, int maxAudioPlayersCount,
                                                     engine::Transform* soundOwner) {
  if (audioData == nullptr || audioData->audioClip == nullptr) return nullptr;
  // With a cap of 2, two entries for this data refuse the sound and one lets it through. A cap of
  // zero or less refuses every sound.
  if (std::count(playingAudio.begin(), playingAudio.end(), audioData) >= maxAudioPlayersCount) return nullptr;
  if (Instance == nullptr || !Instance->remoteData.IsAudioEnabled) return nullptr;
  ::Audio::AudioPlayer* player = Instance->Take(audioData, soundOwner);
  if (player == nullptr) return nullptr;
  // Counted before it plays, so a return during Play (an inactive owner) is counted off too.
  playingAudio.push_back(audioData);
  // Shared so that the handler can hold the subscription that is assigned only after Subscribe
  // returns.
  auto subscription = std::make_shared<engine::Subscription>();
  *subscription = player->OnDespawn.Subscribe([audioData, subscription](::Audio::AudioPlayer*) {
    // Removes a single entry; those for the same data are equal, so it does not matter which.
    auto it = std::find(playingAudio.begin(), playingAudio.end(), audioData);
    if (it != playingAudio.end()) playingAudio.erase(it);
    // The player goes back to the pool with its event, so a listener left on it would fire after a
    // later play and remove an entry belonging to another player.
    subscription->Reset();
  });
  player->Play();
  return player->IsPlaying() ? player : nullptr;
}

void AudioService::PlayMusic(::Audio::AudioData* audioData) {
  if (Instance != nullptr) Instance->musicPlayer->PlayMusic(audioData);
}

// Fades a parameter that by default is separate from the sound setting's, so the player's chosen
// volume is kept. The target 0 is clamped by the fade and ends at -80 dB.
void AudioService::GameSoundsOff() {
  if (Instance != nullptr)
    Instance->fader->FadeAudio(Instance->mixer, Instance->gameSoundsVolumeKey, Instance->soundsFadeDuration, 0, nullptr);
}

void AudioService::GameSoundsOn() {
  if (Instance != nullptr)
    Instance->fader->FadeAudio(Instance->mixer, Instance->gameSoundsVolumeKey, Instance->soundsFadeDuration, 1, nullptr);
}

bool AudioService::IsSoundsEnabled() { return Instance != nullptr && Instance->remoteData.IsAudioEnabled; }

// Writes the mixer only; the stored setting stays as it is, and its next change overwrites this
// volume.
void AudioService::SetMusicVolume(float volume) {
  if (Instance != nullptr) Instance->WriteVolume(Instance->musicVolumeKey, volume);
}

void AudioService::SetSoundsVolume(float volume) {
  if (Instance != nullptr) Instance->WriteVolume(Instance->soundsVolumeKey, volume);
}

}  // namespace Infrastructure::Services

/*
 * Carries one audio source through repeated plays. Setup copies the sound's settings, Play marks
 * the player in use under a new serial, and a one-shot starts a wait that returns it. Despawn and
 * OnDestroy both end a play through EndPlay, and the inUse flag keeps that to once per play.
 */
#include "core/audio/AudioPlayer.h"

#include "core/audio/AudioData.h"
#include "core/services/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

namespace Audio {

namespace {
// Shared by all players, so a serial identifies one play across the whole pool; the first play
// gets 1.
uint64_t nextPlaySerial = 0;
}

float AudioPlayer::Volume() const { return audioSource ? audioSource->volume : 0.0f; }

void AudioPlayer::SetVolume(float value) {
  if (audioSource) audioSource->volume = value;
}

void AudioPlayer::Setup(engine::AudioMixer* mixer, Audio::AudioData* data) {
  audioMixer = mixer;
  audioData = data;
  Setup();
}

void AudioPlayer::Setup() {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr || audioData == nullptr) return;
  source->clip = audioData->audioClip;
  source->outputAudioMixerGroup = audioMixer != nullptr ? audioMixer->FindGroup(audioData->audioMixerGroup) : nullptr;
  source->volume = audioData->volume;
  source->loop = audioData->loop;
  source->priority = audioData->priority;
  source->spatialBlend = audioData->spatialBlend;
  source->maxDistance = audioData->maxSoundDistance;
  source->minDistance = audioData->minSoundDistance;
  source->spread = audioData->spread;
  source->rolloffMode = audioData->rollOffMode;
}

void AudioPlayer::Play() {
  inUse = true;
  playSerial = ++nextPlaySerial;
  engine::AudioSource* source = audioSource.Get();
  // Pitch is requested per play, not in Setup, so it can differ between plays of the same sound.
  if (source != nullptr && audioData != nullptr) source->pitch = audioData->GetPitch();
  if (source != nullptr && source->loop) {
    source->Play();
    return;
  }
  // IsPlaying is false again when Play returns from here, which is how AudioService learns that
  // nothing started.
  if (!gameObject()->activeInHierarchy()) {
    Despawn();
    return;
  }
  if (source != nullptr) source->Play();
  const float length = source != nullptr && source->clip ? source->clip->length : 0.0f;
  endOfClip = Core::Infrastructure::CoroutineRunner::StartRoutine(DespawnAfter(this, playSerial, length + 0.1f));
}

// Static and given a reference instead of using this, since the player may be destroyed during the
// wait.
engine::Routine AudioPlayer::DespawnAfter(engine::Ref<AudioPlayer> player, uint64_t serial, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // A player returned and played again during the wait has a new serial, so this older wait leaves
  // it alone.
  if (player && player->inUse && player->playSerial == serial) player->Despawn();
}

void AudioPlayer::Despawn() {
  if (!inUse) return;
  EndPlay();
  pool::ObjectPool::Despawn(gameObject());
}

void AudioPlayer::EndPlay() {
  // Cleared before the event is raised, so a listener that calls Despawn finds the play already
  // ended.
  inUse = false;
  engine::StopRoutine(endOfClip);
  endOfClip = {};
  OnDespawn(this);
}

void AudioPlayer::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void AudioPlayer::OnEnable() {
  // Pooled players stop here; AudioService sets them up and plays them after the spawn.
  if (!manualSetup) return;
  Setup();
  Play();
}

void AudioPlayer::OnDestroy() {
  // Destroyed with the object that owned the sound: the play ends here, once.
  if (inUse) EndPlay();
}

}  // namespace Audio

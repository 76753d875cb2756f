#pragma once
// A pooled sound player wrapping one engine audio source. A one-shot returns itself to the pool
// when its clip has ended (plus 0.1 s of game time); a looping one plays until it is despawned.
// It is returned once per play, also when it is destroyed with the object that owned the sound,
// and OnDespawn is raised each time, so counts kept on it never drift.
#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

namespace Audio {

class AudioData;

class AudioPlayer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioPlayer";

  /// Raised when the player is returned (to the pool, or with its owner's destruction).
  engine::Event<AudioPlayer*> OnDespawn;

  engine::Ref<engine::AudioSource> audioSource;
  /// A player placed by hand in a scene: it sets itself up and plays when enabled.
  bool manualSetup = false;
  Audio::AudioData* audioData = nullptr;
  /// Set by Setup (run-time state: a copy is set up again).
  engine::AudioMixer* audioMixer = nullptr;

  /// The source's volume (0 without a source); setting it is ignored without a source.
  float Volume() const;
  void SetVolume(float value);
  Audio::AudioData* AudioData() const { return audioData; }
  engine::AudioSource* Source() const { return audioSource.Get(); }

  /// Stores both, then Setup().
  void Setup(engine::AudioMixer* mixer, Audio::AudioData* data);
  /// Copies the sound's settings into the source.
  void Setup();
  /// Starts the sound. A one-shot on an object that is not active is returned at once.
  void Play();
  /// Raises OnDespawn, ends the end-of-clip wait and returns the player to the pool; nothing when
  /// the current play has already been returned.
  void Despawn();

  /// Between Play and its return.
  bool IsPlaying() const { return inUse; }
  /// Changes with every play, so holders of an older play can tell it has ended.
  uint64_t PlaySerial() const { return playSerial; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("audioSource", audioSource);
    v("manualSetup", manualSetup);
    v("audioData", audioData);
  }

 private:
  void EndPlay();
  static engine::Routine DespawnAfter(engine::Ref<AudioPlayer> player, uint64_t serial, float seconds);

  engine::RoutineHandle endOfClip;
  bool inUse = false;
  uint64_t playSerial = 0;
};

}  // namespace Audio

#pragma once
// A sound player on an object. Play starts the clip from the beginning; the playback time
// advances every frame by the real frame time times the pitch, and a clip that is not looping
// stops when the time reaches its length. isPlaying is false while paused, stopped, or with no
// clip. A disabled source does not play, and disabling one stops it. Plays, stops and pauses are
// recorded in AudioLog.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"

namespace engine {

enum class AudioRolloffMode : int { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "AudioSource";

  AudioSource() = default;
  ~AudioSource() override;

  Ref<AudioClip> clip;
  Ref<AudioMixerGroup> outputAudioMixerGroup;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  /// 0 is the highest priority, 256 the lowest.
  int priority = 128;
  /// 0: not positioned, 1: fully positioned in the world.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  float spread = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  /// Plays each time the source is enabled (off by default).
  bool playOnAwake = false;
  bool ignoreListenerPause = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing && !paused; }
  /// Seconds into the clip.
  float time() const { return position; }
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  /// Moves every playing source on by `realDelta` seconds (called by the frame loop).
  static void AdvanceAll(float realDelta);
  /// Forgets every playing source, the audio log and the listener (a world reset).
  static void Reset();

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("outputAudioMixerGroup", outputAudioMixerGroup);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("priority", priority);
    v("spatialBlend", spatialBlend);
    v("minDistance", minDistance);
    v("maxDistance", maxDistance);
    v("spread", spread);
    v("rolloffMode", rolloffMode);
    v("playOnAwake", playOnAwake);
    v("ignoreListenerPause", ignoreListenerPause);
  }

 private:
  void Advance(float dt);
  void Track(bool on);
  bool playing = false;
  bool paused = false;
  float position = 0;
};

struct AudioEvent {
  enum class Kind : int { Play, Stop, Pause, UnPause, End, ListenerVolume, ListenerPause };
  Kind kind = Kind::Play;
  /// The source's object path (empty for listener events).
  std::string source;
  std::string clip;
  std::string group;
  float volume = 0;
  float pitch = 0;
  bool loop = false;
  int frame = 0;
};

/// What the audio did, in order, for tests and tools.
class AudioLog {
 public:
  static const std::vector<AudioEvent>& Events();
  static void Record(AudioEvent e);
  static size_t Count(AudioEvent::Kind kind);
  static void Clear();
};

}  // namespace engine

#pragma once
// A sound description: the clip, the mixer group it routes into, and the settings copied into
// the player's source when it plays.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Audio {

/// How a sound's pitch is chosen.
enum class PitchType : int { None = 1, Default = 2, Random = 3 };
/// Screen sound, sound placed in the world, or both.
enum class SoundType : int { Default = 1, WorldSpace = 2, Mixed = 3 };

class AudioData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioData";

  /// Without a clip nothing plays.
  engine::AudioClip* audioClip = nullptr;
  /// The name of the service mixer's group to route to.
  std::string audioMixerGroup;
  float volume = 1;
  bool loop = false;
  PitchType pitchType = PitchType::None;
  SoundType soundSpace = SoundType::Default;
  int priority = 128;
  /// Pitch for PitchType Default.
  float pitch = 1;
  /// Pitch range for PitchType Random.
  float minPitch = 1;
  float maxPitch = 1;
  /// 0 = flat, 1 = fully positional.
  float spatialBlend = 0;
  float spread = 0;
  float minSoundDistance = 1;
  float maxSoundDistance = 500;
  engine::AudioRolloffMode rollOffMode = engine::AudioRolloffMode::Logarithmic;

  /// Random: a uniform value in [minPitch, maxPitch]; Default: pitch; None: 1.
  float GetPitch() const;
  float GetRandomPitch() const;

  template <class V>
  void Fields(V& v) {
    v("audioClip", audioClip);
    v("audioMixerGroup", audioMixerGroup);
    v("volume", volume);
    v("loop", loop);
    v("pitchType", pitchType);
    v("soundSpace", soundSpace);
    v("priority", priority);
    v("pitch", pitch);
    v("minPitch", minPitch);
    v("maxPitch", maxPitch);
    v("spatialBlend", spatialBlend);
    v("spread", spread);
    v("minSoundDistance", minSoundDistance);
    v("maxSoundDistance", maxSoundDistance);
    v("rollOffMode", rollOffMode);
  }
};

/// A source and a set of sounds to pick from.
struct InteractionAudioData {
  engine::Ref<engine::Transform> Source;
  std::vector<AudioData*> Sounds;

  /// The entries that are set.
  int Count() const;
  /// A uniformly chosen entry among those that are set, or null when there is none.
  AudioData* GetRandom() const;

  template <class V>
  void Fields(V& v) {
    v("Source", Source);
    v("Sounds", Sounds);
  }
};

}  // namespace Audio

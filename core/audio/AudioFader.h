#pragma once
// Volume fades, in steps of about 0.02 s of real time (they run while the game is paused). The
// time of a step is the real time that has passed, so a fade lasts its stated length at any frame
// rate. Mixer fades interpolate in amplitude; player fades follow the fade curve.
#include <functional>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"

namespace engine {
class AudioMixer;
}

namespace Audio {
class AudioPlayer;
}

namespace Core::Audio {

class AudioFader {
 public:
  explicit AudioFader(engine::AnimationCurve fadeCurve) : fadeCurve(std::move(fadeCurve)) {}

  /// Fades the mixer's exposed volume parameter (decibels) to targetVolume (linear, clamped to
  /// [0.0001, 1]) over `duration` seconds, then calls `callback`.
  engine::RoutineHandle FadeAudio(engine::AudioMixer* audioMixer, const std::string& volumeParameter, float duration,
                                  float targetVolume, std::function<void()> callback);
  /// Fades the player's volume to targetVolume over `duration` seconds along the fade curve, then
  /// calls `callback`. A missing player, or one whose play ends during the fade, ends the fade at
  /// once without the callback.
  engine::RoutineHandle FadeAudio(::Audio::AudioPlayer* audioPlayer, float duration, float targetVolume,
                                  std::function<void()> callback);

  engine::AnimationCurve fadeCurve;

  /// Seconds between two volume writes (real time).
  static constexpr float step = 0.02f;
};

/// 20 x log10 of the volume clamped to [0.0001, 1]: 1 gives 0 dB, 0 gives -80 dB.
float ToDecibels(float linearVolume);

}  // namespace Core::Audio

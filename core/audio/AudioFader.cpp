/*
 * Runs volume fades as routines that write a new volume, sleep for one step and repeat until the
 * duration has passed. The public FadeAudio overloads start a file-local routine on the shared
 * runner: MixerFade for a mixer parameter, PlayerFade for a pooled player. Both take their start
 * volume from the current one, so a fade begun halfway through another carries on from the level
 * reached.
 */
#include "core/audio/AudioFader.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioPlayer.h"
#include "core/services/CoroutineRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Core::Audio {

namespace {

// Subtracts in double and narrows afterwards, so small steps stay exact even when the clock
// reading is large.
float Elapsed(double since) { return static_cast<float>(engine::Time::unscaledTimeAsDouble() - since); }

// A duration of zero or less counts as finished, which also avoids a division by zero. With 0.5 s,
// t = 0.1 gives 0.2.
float Fraction(float t, float duration) { return duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f; }

// The parameter name and callback are taken by value because the routine outlives the call that
// started it.
engine::Routine MixerFade(engine::AudioMixer* mixer, std::string parameter, float duration, float targetVolume,
                          std::function<void()> callback) {
  const float target = std::clamp(targetVolume, 0.0001f, 1.0f);
  float decibels = 0;
  mixer->GetFloat(parameter, decibels);
  // Turns decibels back into amplitude: -20 dB gives 0.1.
  const float start = std::pow(10.0f, decibels / 20.0f);
  const double began = engine::Time::unscaledTimeAsDouble();
  for (float t = 0; t <= duration; t = Elapsed(began)) {
    // Halfway from 1 to 0.0001 the amplitude is about 0.5, so -6 dB is written.
    mixer->SetFloat(parameter, 20.0f * std::log10(start + Fraction(t, duration) * (target - start)));
    co_await engine::WaitForSecondsRealtime(AudioFader::step);
  }
  // The loop's last write usually falls short of the full duration, so the exact target is written
  // here.
  mixer->SetFloat(parameter, 20.0f * std::log10(target));
  if (callback) callback();
}

engine::Routine PlayerFade(engine::Ref<::Audio::AudioPlayer> player, engine::AnimationCurve curve, float duration,
                           float targetVolume, std::function<void()> callback) {
  if (!player || !player->IsPlaying()) co_return;
  // Players are pooled: after a wait the same object may already carry another sound. The serial
  // tells the plays apart, so a stale fade stops instead of changing the new sound's volume.
  const uint64_t serial = player->PlaySerial();
  auto samePlay = [&] { return player && player->IsPlaying() && player->PlaySerial() == serial; };
  const float start = player->Volume();
  const double began = engine::Time::unscaledTimeAsDouble();
  for (float t = 0; t <= duration; t = Elapsed(began)) {
    if (!samePlay()) co_return;
    // The clamp keeps a curve that overshoots from pushing the volume outside start and target.
    const float k = std::clamp(curve.Evaluate(Fraction(t, duration)), 0.0f, 1.0f);
    player->SetVolume(start + k * (targetVolume - start));
    co_await engine::WaitForSecondsRealtime(AudioFader::step);
  }
  if (!samePlay()) co_return;
  // Ends on the target even when the curve does not end at 1.
  player->SetVolume(targetVolume);
  if (callback) callback();
}

}  // namespace

float ToDecibels(float linearVolume) { return 20.0f * std::log10(std::clamp(linearVolume, 0.0001f, 1.0f)); }

engine::RoutineHandle AudioFader::FadeAudio(engine::AudioMixer* audioMixer, const std::string& volumeParameter,
                                            float duration, float targetVolume, std::function<void()> callback) {
  // Without a mixer the handle is empty and the callback is not called.
  if (audioMixer == nullptr) return {};
  return Core::Infrastructure::CoroutineRunner::StartRoutine(MixerFade(audioMixer, volumeParameter, duration, targetVolume, std::move(callback)));
}

engine::RoutineHandle AudioFader::FadeAudio(::Audio::AudioPlayer* audioPlayer, float duration, float targetVolume,
                                            std::function<void()> callback) {
  return Core::Infrastructure::CoroutineRunner::StartRoutine(
      PlayerFade(engine::Ref<::Audio::AudioPlayer>(audioPlayer), fadeCurve, duration, targetVolume, std::move(callback)));
}

}  // namespace Core::Audio

#pragma once
// Small scene components that play sounds: on a button's click, on enable, on demand with an
// effect, and the two that choose the music.
#include <string_view>

#include "core/boot/ILevelsManager.h"
#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"

namespace Audio {

class AudioData;

/// Plays `buttonClickSfx` on each click of `button` (a screen sound).
class AudioOnButtonClick : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioOnButtonClick";
  engine::Ref<engine::Button> button;
  AudioData* buttonClickSfx = nullptr;

  void Awake() override;
  void OnDestroy() override { click.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("buttonClickSfx", buttonClickSfx);
  }

 private:
  engine::Subscription click;
};

/// Plays `sfx` each time it is enabled.
class AudioOnEnableSound : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioOnEnableSound";
  AudioData* sfx = nullptr;

  void OnEnable() override;

  template <class V>
  void Fields(V& v) {
    v("sfx", sfx);
  }
};

/// Invoke() plays `audioData` and starts `vfx`.
class AudioVFXSoundTest : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Audio.AudioVFXSoundTest";
  AudioData* audioData = nullptr;
  engine::Ref<engine::ParticleSystem> vfx;

  void Invoke();

  template <class V>
  void Fields(V& v) {
    v("audioData", audioData);
    v("vfx", vfx);
  }
};

}  // namespace Audio

namespace Core::Audio {

/// Menu music while a level loads, level music once play starts.
class AudioGameStateMusicPlayer : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Audio.AudioGameStateMusicPlayer";
  ::Audio::AudioData* levelMusic = nullptr;
  ::Audio::AudioData* menuMusic = nullptr;

  void ManualStart() override;
  void OnDestroy() override { subscriptions.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("levelMusic", levelMusic);
    v("menuMusic", menuMusic);
  }

 private:
  engine::SubscriptionSet subscriptions;
};

/// Starts `music` when its scene starts.
class AudioMusicAutoPlayer : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Audio.AudioMusicAutoPlayer";
  ::Audio::AudioData* music = nullptr;

  void ManualStart() override;

  template <class V>
  void Fields(V& v) {
    v("music", music);
  }
};

}  // namespace Core::Audio

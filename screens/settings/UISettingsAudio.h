#pragma once
// The settings panel's one toggle for all game audio (sounds and music together). It opens on
// exactly when the saved sounds level is above 0.01. Turning it off asks for level 0; turning it
// on asks for the level the panel opened with, or 0.1 when that was below 0.1 (so audio comes
// back after a start with audio off). Each change plays a medium haptic tap and switches the on
// and off parts.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Toggle.h"

namespace UI::Settings {

class UISettingsAudio : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UI.Settings.UISettingsAudio";

  /// The music level asked for (no control raises it: the one toggle speaks for both).
  engine::Event<float> OnMusicSettingsChanged;
  /// The sounds level asked for.
  engine::Event<float> OnSoundsSettingsChanged;

  engine::Ref<engine::Toggle> soundsToggle;
  engine::Ref<engine::GameObject> enableToggleParts;
  engine::Ref<engine::GameObject> disabledToggleParts;

  static inline engine::Event<bool> OnSoundToggleValueChanged;
  static inline engine::Event<bool> OnMusicToggleValueChanged;

  /// The levels the panel opened with; sets the toggle without raising anything.
  void Init(float soundsSettings, float musicSettings);
  float LastSoundsValue() const { return lastSoundsValue; }
  float LastMusicValue() const { return lastMusicValue; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("soundsToggle", soundsToggle);
    v("enableToggleParts", enableToggleParts);
    v("disabledToggleParts", disabledToggleParts);
  }

 private:
  void OnToggleValueChanged(bool enable);
  void SwitchParts(bool on);

  float lastMusicValue{};
  float lastSoundsValue{};
  engine::Subscription toggleChanged;
};

}  // namespace UI::Settings

/*
 * Turns one toggle into requests for a sounds level. Init stores the level to come back to, and
 * lastSoundsValue keeps it while the toggle is off.
 */
#include "screens/settings/UISettingsAudio.h"

#include <algorithm>

#include "platform/haptics/Haptics.h"

namespace UI::Settings {

void UISettingsAudio::Init(float soundsSettings, float musicSettings) {
  engine::Toggle* toggle = soundsToggle.Get();
  if (toggle) toggleChanged = toggle->onValueChanged.Subscribe([this](bool on) { OnToggleValueChanged(on); });
  lastMusicValue = musicSettings;
  lastSoundsValue = soundsSettings;
  const bool on = lastSoundsValue > 0.01f;
  if (toggle) toggle->SetIsOnWithoutNotify(on);
  SwitchParts(on);
}

void UISettingsAudio::OnDestroy() { toggleChanged.Reset(); }

void UISettingsAudio::OnToggleValueChanged(bool enable) {
  OnSoundToggleValueChanged(enable);
  // Opened at 0.7, off asks for 0 and on asks for 0.7 again; opened at 0.05, the toggle starts on,
  // and off then on asks for 0.1.
  lastSoundsValue = std::max(lastSoundsValue, 0.1f);
  OnSoundsSettingsChanged(enable ? lastSoundsValue : 0.0f);
  haptics::Haptics::MediumTap();
  SwitchParts(enable);
}

void UISettingsAudio::SwitchParts(bool on) {
  if (engine::GameObject* parts = enableToggleParts.Get()) parts->SetActive(on);
  if (engine::GameObject* parts = disabledToggleParts.Get()) parts->SetActive(!on);
}

}  // namespace UI::Settings

/*
 * Reports changes of the toggle without switching the haptics itself; after Init that is left to
 * the subscriber of OnVibrationValueChanged.
 */
#include "screens/settings/UISettingsVibration.h"

#include "platform/haptics/Haptics.h"

namespace UI::Settings {

void UISettingsVibration::Init(bool vibrationEnable) {
  // Done before the toggle is looked up, so the saved setting applies even when no toggle is set.
  haptics::Haptics::SetEnabled(vibrationEnable);
  engine::Toggle* t = toggle.Get();
  if (t) {
    toggleChanged = t->onValueChanged.Subscribe([this](bool on) { OnToggleValueChanged(on); });
    t->SetIsOnWithoutNotify(vibrationEnable);
  }
  SwitchParts(vibrationEnable);
}

void UISettingsVibration::OnDestroy() { toggleChanged.Reset(); }

void UISettingsVibration::OnToggleValueChanged(bool enable) {
  // The static event goes out first, so its listeners run before the new setting is asked for.
  OnVibrationToggleValueChanged(enable);
  if (engine::Image* icon = vibrationIcon.Get()) icon->sprite = enable ? vibrationOnSprite : vibrationOffSprite;
  OnVibrationValueChanged(enable);
  SwitchParts(enable);
}

void UISettingsVibration::SwitchParts(bool on) {
  if (engine::GameObject* parts = enableToggleParts.Get()) parts->SetActive(on);
  if (engine::GameObject* parts = disabledToggleParts.Get()) parts->SetActive(!on);
}

}  // namespace UI::Settings

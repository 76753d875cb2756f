#pragma once
// The settings panel's vibration toggle. Init switches the haptics on or off as saved and sets
// the toggle without raising anything (the icon keeps the sprite it has); a change sets the icon
// to the on or off sprite, asks for the new setting (OnVibrationValueChanged) and switches the
// on and off parts.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Toggle.h"

namespace UI::Settings {

class UISettingsVibration : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UI.Settings.UISettingsVibration";

  engine::Event<bool> OnVibrationValueChanged;

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> vibrationIcon;
  engine::Sprite vibrationOnSprite;
  engine::Sprite vibrationOffSprite;
  engine::Ref<engine::GameObject> enableToggleParts;
  engine::Ref<engine::GameObject> disabledToggleParts;

  static inline engine::Event<bool> OnVibrationToggleValueChanged;

  void Init(bool vibrationEnable);

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("toggle", toggle);
    v("vibrationIcon", vibrationIcon);
    v("vibrationOnSprite", vibrationOnSprite);
    v("vibrationOffSprite", vibrationOffSprite);
    v("enableToggleParts", enableToggleParts);
    v("disabledToggleParts", disabledToggleParts);
  }

 private:
  void OnToggleValueChanged(bool enable);
  void SwitchParts(bool on);

  engine::Subscription toggleChanged;
};

}  // namespace UI::Settings

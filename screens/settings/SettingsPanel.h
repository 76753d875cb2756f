#pragma once
// The settings panel: one toggle for all game audio, one for vibration, the application version
// and a close button (a restore-purchases button is part of the template but never shown).
// Settings are saved the moment a toggle changes, in the general saved record: the audio toggle
// writes "sounds_settings" and then "music_settings" with the same level (the audio service
// follows both at once); the vibration toggle writes "vibration_settings" and switches the
// haptics (turning it on plays one medium tap). Opening the panel sets the haptics from the saved
// setting; until the panel is first opened in a run the haptics stay on, whatever is saved.
#include <functional>
#include <string>
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIElements.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "screens/settings/UISettingsAudio.h"
#include "screens/settings/UISettingsVibration.h"

namespace Infrastructure::Services {
class PersistentData;
}

namespace Core::UI::Providers {

class SettingsPanel : public engine::Behaviour,
                      public Core::Infrastructure::IManualAwakeOwner,
                      public Core::UI::Foundation::IConfigurableUIElement {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.SettingsPanel";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> restorePurchaseButton;
  engine::Ref<engine::Text> appVersionText;
  /// {0} is the application version.
  std::string appVersionFormat = "v{0}";
  engine::Ref<::UI::Settings::UISettingsAudio> audioSettings;
  engine::Ref<::UI::Settings::UISettingsVibration> vibrationSettings;
  Core::UI::Foundation::UIConfig config;

  /// Called by the provider right after the panel is made: subscribes and shows the saved values.
  void ManualAwake() override;
  void Show();
  /// Hides the content with its animation; `animationEndCallback` runs when it has ended.
  void Hide(std::function<void()> animationEndCallback);
  /// Hides without a callback.
  void Interrupted() { Hide({}); }

  engine::RectTransform* RectTransform() const override;
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("closeButton", closeButton);
    v("restorePurchaseButton", restorePurchaseButton);
    v("appVersionText", appVersionText);
    v("appVersionFormat", appVersionFormat);
    v("audioSettings", audioSettings);
    v("vibrationSettings", vibrationSettings);
    v("config", config);
  }

 private:
  void OnCloseButtonClicked();
  void OnRestorePurchaseButtonClicked();
  void OnSoundsSettingsChanged(float value);
  void OnMusicSettingsChanged(float value);
  void OnVibrationValueChanged(bool value);

  ::Infrastructure::Services::PersistentData* persistentData{};
  engine::SubscriptionSet subscriptions;
};

}  // namespace Core::UI::Providers

/*
 * Connects the panel's controls to the general saved record. ManualAwake has to run first, because
 * it fetches persistentData, which the change handlers use without a check. It subscribes to the
 * controls and then hands them the saved values; after that a control raises its event and the
 * handler writes the setting. Closing goes out through ISettingsUIProvider, and the provider calls
 * Hide here with the clean-up as its callback.
 */
#include "screens/settings/SettingsPanel.h"

#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "core/ui/ISettingsUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "publisher_sdk/HalvoraManager.h"
#include "screens/TextFormat.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::UI::Providers {

using Features::SimpleAnimation::SimpleAnimationExtensions;
using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

engine::RectTransform* SettingsPanel::RectTransform() const { return engine::RectTransform::Of(transform()); }

void SettingsPanel::ManualAwake() {
  persistentData = &Service::Get<PersistentData>();
  engine::SubscriptionSet& subs = subscriptions;
  // Old subscriptions go first, so a second call does not make each handler run twice.
  subs.Reset();
  if (engine::Button* b = closeButton.Get()) subs += b->onClick.Subscribe([this] { OnCloseButtonClicked(); });
  if (engine::Button* b = restorePurchaseButton.Get())
    subs += b->onClick.Subscribe([this] { OnRestorePurchaseButtonClicked(); });
  ::UI::Settings::UISettingsAudio* audio = audioSettings.Get();
  ::UI::Settings::UISettingsVibration* vibration = vibrationSettings.Get();
  if (audio) {
    subs += audio->OnMusicSettingsChanged.Subscribe([this](float v) { OnMusicSettingsChanged(v); });
    subs += audio->OnSoundsSettingsChanged.Subscribe([this](float v) { OnSoundsSettingsChanged(v); });
  }
  if (vibration) subs += vibration->OnVibrationValueChanged.Subscribe([this](bool v) { OnVibrationValueChanged(v); });

  PersistentData::SaveData& saved = *persistentData->general;
  // Both Init calls set their toggles without notifying, so opening the panel writes nothing back
  // to the record although the handlers are already subscribed.
  if (audio) audio->Init(saved.soundsSettings.value(), saved.musicSettings.value());
  if (vibration) vibration->Init(saved.vibrationSettings.value());
  if (engine::Text* version = appVersionText.Get())
    version->text = Screens::FormatText(appVersionFormat, HalvoraSpace::HalvoraManager::appVersion);
  if (engine::Button* restore = restorePurchaseButton.Get()) restore->gameObject()->SetActive(false);
}

// The handlers capture this, so they must be dropped before the panel is gone.
void SettingsPanel::OnDestroy() { subscriptions.Reset(); }

void SettingsPanel::Show() { SimpleAnimationExtensions::SetActiveWithAnimation(content.Get()); }

void SettingsPanel::Hide(std::function<void()> animationEndCallback) {
  // With no content there is no animation to wait for, so the callback runs at once. It must still
  // run, because the provider unregisters and destroys the panel in it.
  if (!content) {
    if (animationEndCallback) animationEndCallback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(animationEndCallback));
}

void SettingsPanel::OnCloseButtonClicked() {
  ISettingsUIProvider::Hide();
  haptics::Haptics::MediumTap();
}

void SettingsPanel::OnRestorePurchaseButtonClicked() {
  // The button is switched off at every opening; purchases are restored by the store package.
  engine::Debug::LogWarning("SettingsPanel: restoring purchases is not part of this game yet.");
}

void SettingsPanel::OnSoundsSettingsChanged(float value) {
  PersistentData::SaveData& saved = *persistentData->general;
  saved.soundsSettings.SetValue(value);
  saved.musicSettings.SetValue(value);
}

// Writes the music level alone, whereas the sounds handler writes both.
void SettingsPanel::OnMusicSettingsChanged(float value) { persistentData->general->musicSettings.SetValue(value); }

void SettingsPanel::OnVibrationValueChanged(bool value) {
  persistentData->general->vibrationSettings.SetValue(value);
  // The switch comes before the tap, so the tap is asked for with the haptics already on.
  haptics::Haptics::SetEnabled(value);
  if (value) haptics::Haptics::MediumTap();
}

}  // namespace Core::UI::Providers

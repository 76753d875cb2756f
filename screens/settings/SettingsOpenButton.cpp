/*
 * Ties the click subscription to the enabled state: OnEnable takes it and OnDisable drops it, so a
 * disabled button opens nothing.
 */
#include "screens/settings/SettingsOpenButton.h"

#include "core/ui/ISettingsUIProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Core::UI::Providers {

engine::RectTransform* SettingsOpenButton::RectTransform() const {
  return engine::RectTransform::Of(transform());
}

void SettingsOpenButton::Awake() {
  // A button already set in the template wins; the search only fills an empty reference.
  if (!button) button = GetComponentInChildren<engine::Button>(true);
}

void SettingsOpenButton::OnEnable() {
  if (engine::Button* b = button.Get()) click = b->onClick.Subscribe([] { ISettingsUIProvider::Show(); });
}

void SettingsOpenButton::OnDisable() { click.Reset(); }

}  // namespace Core::UI::Providers

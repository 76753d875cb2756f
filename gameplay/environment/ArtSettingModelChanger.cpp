/*
 * Switches listed objects on and off per theme, using a table of pointers into `data` that the
 * first call builds, so `data` must not be resized afterwards.
 */
#include "gameplay/environment/ArtSettingModelChanger.h"

#include "gameplay/environment/ArtSettingsService.h"

namespace Core::EnvironmentSettings {

void ArtSettingModelChanger::SetSetting(ArtSetting setting) {
  if (!mapBuilt) {
    for (const SettingData& entry : data) settingsDataMap.emplace(entry.setting, &entry);
    mapBuilt = true;
  }
  // Everything goes off before anything goes on, so an object shared by two themes ends up active
  // when either is chosen.
  for (auto& [theme, entry] : settingsDataMap)
    for (const auto& part : entry->settingParts)
      if (auto* object = part.Get()) object->SetActive(false);
  auto it = settingsDataMap.find(setting);
  if (it == settingsDataMap.end()) return;
  for (const auto& part : it->second->settingParts)
    if (auto* object = part.Get()) object->SetActive(true);
}

void ArtSettingModelChanger::OnEnable() {
  SetSetting(ArtSettingsService::CurrentSetting());
  settingChanged = ArtSettingsService::OnSettingChanged.Subscribe([this](ArtSetting s) { SetSetting(s); });
}

void ArtSettingModelChanger::OnDisable() { settingChanged.Reset(); }

}  // namespace Core::EnvironmentSettings

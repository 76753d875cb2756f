/*
 * Looks up the theme's materials in a table built on first use and hands them to the renderer, on
 * request or through the service's change event.
 */
#include "gameplay/environment/ArtSettingMaterialChanger.h"

#include "gameplay/environment/ArtSettingsService.h"

namespace Core::EnvironmentSettings {

void ArtSettingMaterialChanger::SetSetting(ArtSetting setting) {
  // The table points into `data`, so resizing `data` after this first call would leave dangling
  // entries.
  if (!mapBuilt) {
    // A theme listed twice keeps its first entry.
    for (const SettingData& entry : data) settingsDataMap.emplace(entry.setting, &entry);
    mapBuilt = true;
  }
  auto it = settingsDataMap.find(setting);
  if (it == settingsDataMap.end()) return;
  if (auto* renderer = meshRenderer.Get()) renderer->SetMaterials(it->second->materials);
}

void ArtSettingMaterialChanger::OnEnable() {
  if (!setOnEnable) return;
  SetSetting(ArtSettingsService::CurrentSetting());
  settingChanged = ArtSettingsService::OnSettingChanged.Subscribe([this](ArtSetting s) { SetSetting(s); });
}

void ArtSettingMaterialChanger::OnDisable() { settingChanged.Reset(); }

}  // namespace Core::EnvironmentSettings

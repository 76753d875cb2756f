/*
 * Builds the general save record at start-up, fills it from the store, then updates the version
 * list and the stage.
 */
#include "core/saves/PersistentData.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Infrastructure::Services {

// The table points at this object's own members, and LoadAll reaches only what is listed here.
PersistentData::SaveData::SaveData()
    : saveDataTable{&gameLevelIndex,       &gameLevelStageIndex, &musicSettings,
                    &soundsSettings,       &vibrationSettings,   &purchasedIAPProducts,
                    &installedVersions,    &autoRvEnabled,       &qualitySettings} {}

void PersistentData::SaveData::LoadAll() {
  for (Core::Infrastructure::Saves::ISaveLoadData* data : saveDataTable) data->Load();
}

void PersistentData::OnServiceCreated() {
  general = std::make_unique<SaveData>();
  // Must come before SaveAppVersion, which would otherwise check an empty list and overwrite the
  // stored versions with just the running one.
  general->LoadAll();
  SaveAppVersion();
  general->gameLevelStageIndex.SetValue(0);
}

void PersistentData::SaveAppVersion() {
  const std::string& version = engine::Application::version();
  if (general->installedVersions.Contains(version)) return;
  general->installedVersions.Add(version);
  engine::Debug::Log("App version " + version + " has been added to saved data.");
}

}  // namespace Infrastructure::Services

#pragma once
// The general saved values: level and stage, settings, the auto-reward flag and the installed
// versions. Each is a stored value or list under its own key, written the moment it changes.
#include <memory>
#include <string>
#include <vector>

#include "core/saves/StoredList.h"
#include "core/saves/StoredValue.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"

namespace Infrastructure::Services {

class PersistentData : public engine::DataAsset, public IService {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.PersistentData";

  class SaveData {
   public:
    template <class T>
    using StoredValue = Core::Infrastructure::Saves::StoredValue<T>;

    /// Current level number, counted from 1.
    StoredValue<int> gameLevelIndex{1, "game_level", true};
    /// Current stage within the level, counted from 0.
    StoredValue<int> gameLevelStageIndex{0, "game_level_stage", true};
    /// Rewarded ads are granted without being shown.
    StoredValue<bool> autoRvEnabled{false, "no_rv_enabled"};
    StoredValue<int> qualitySettings{2, "quality_settings"};
    StoredValue<float> musicSettings{1.0f, "music_settings"};
    StoredValue<float> soundsSettings{1.0f, "sounds_settings"};
    StoredValue<bool> vibrationSettings{true, "vibration_settings"};
    /// Every application version that has run on the device, in order of first run.
    StoredList<std::string> installedVersions{"installed_versions"};
    StoredValue<std::vector<std::string>> purchasedIAPProducts{{}, "purchased_products", true};

    /// The load list: level, stage, music, sounds, vibration, purchased products, installed
    /// versions, auto-reward, quality.
    std::vector<Core::Infrastructure::Saves::ISaveLoadData*> saveDataTable;

    /// Every member at its default; reads and writes nothing.
    SaveData();
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    /// Loads every member of the table, in its order.
    void LoadAll();
  };

  /// Replaced by a fresh record at start-up.
  std::unique_ptr<SaveData> general = std::make_unique<SaveData>();

  PersistentData() = default;

  /// Loads every value, records the running version and resets the stage to 0.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  /// Adds the running version to the installed versions when it is not there yet.
  void SaveAppVersion();

  /// Nothing is authored on the asset.
  template <class V>
  void Fields(V&) {}
};

}  // namespace Infrastructure::Services

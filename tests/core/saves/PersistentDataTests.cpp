/*
 * Checks the service that holds the player's general saved values across launches. On creation it
 * loads the stored values, adds the application version to a list if it is new, and sets the level
 * stage back to 0. Each simulated launch sets the version, reopens the store from disk and creates
 * a new service, so whatever survives has come through the store. The exact stored texts are
 * compared, since later launches must be able to read them.
 */
#include "core/saves/PersistentData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "tests/core/saves/SaveFixture.h"

namespace {

using engine::Debug;
using engine::LogType;
using engine::Prefs;
using Infrastructure::Services::PersistentData;

class PersistentDataTest : public SaveFixture {
 protected:
  /// One launch: a new service created at boot.
  std::unique_ptr<PersistentData> Launch(const std::string& version) {
    // The version must be set before the service is created, because creation records it. The
    // captured log is cleared after the reopen, so the messages a test counts belong to this
    // launch.
    engine::Application::SetVersion(version);
    Reopen();
    Debug::ClearCapture();
    auto data = engine::DataAsset::Create<PersistentData>("PersistentData");
    data->OnServiceCreated();
    return data;
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& e : Prefs::Entries()) keys.push_back(e.key);
    return keys;
  }
};

TEST_F(PersistentDataTest, FreshInstallWritesOnlyTheVersionAndTheStage) {
  auto data = Launch("1.0.0");
  // The whole key list is compared, which also shows that untouched defaults are not written.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"game_level_stage", "installed_versions"}));
  EXPECT_EQ(Stored("installed_versions"), R"({"items":["1.0.0"],"uniqueID":"installed_versions"})");
  EXPECT_EQ(Stored("game_level_stage"), R"({"currentValue":0,"uniqueID":"game_level_stage"})");
  EXPECT_EQ(Debug::Texts(LogType::Log), std::vector<std::string>{"App version 1.0.0 has been added to saved data."});
  const PersistentData::SaveData& g = *data->general;
  EXPECT_EQ(g.gameLevelIndex.value(), 1);
  EXPECT_EQ(g.gameLevelStageIndex.value(), 0);
  EXPECT_FALSE(g.autoRvEnabled.value());
  EXPECT_EQ(g.qualitySettings.value(), 2);
  EXPECT_EQ(g.musicSettings.value(), 1.0f);
  EXPECT_EQ(g.soundsSettings.value(), 1.0f);
  EXPECT_TRUE(g.vibrationSettings.value());
  EXPECT_TRUE(g.purchasedIAPProducts.value().empty());
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(PersistentDataTest, LaterLaunchesKeepValuesAndResetTheStage) {
  {
    auto data = Launch("1.0.0");
    // Every setter writes its own record, so leaving the scope needs no separate save call.
    data->general->gameLevelIndex.SetValue(5);
    data->general->gameLevelStageIndex.SetValue(3);
    data->general->musicSettings.SetValue(0.5f);
    data->general->autoRvEnabled.SetValue(true);
  }
  {
    auto data = Launch("1.0.0");
    EXPECT_EQ(data->general->gameLevelIndex.value(), 5);
    // 3 was stored, but a launch begins at stage 0 while the level itself is kept.
    EXPECT_EQ(data->general->gameLevelStageIndex.value(), 0);
    EXPECT_EQ(data->general->musicSettings.value(), 0.5f);
    EXPECT_TRUE(data->general->autoRvEnabled.value());
    EXPECT_EQ(Stored("game_level_stage"), R"({"currentValue":0,"uniqueID":"game_level_stage"})");
    EXPECT_EQ(Debug::Count(LogType::Log), 0u);  // same version: nothing added
    EXPECT_EQ(Stored("installed_versions"), R"({"items":["1.0.0"],"uniqueID":"installed_versions"})");
  }
  {
    auto data = Launch("1.1.0");
    // A new version is appended and the earlier ones stay, in the order they were installed.
    EXPECT_EQ(Stored("installed_versions"), R"({"items":["1.0.0","1.1.0"],"uniqueID":"installed_versions"})");
    EXPECT_EQ(Debug::Texts(LogType::Log), std::vector<std::string>{"App version 1.1.0 has been added to saved data."});
  }
}

TEST_F(PersistentDataTest, StageIsWrittenAndAnnouncedOnEveryStart) {
  auto data = engine::DataAsset::Create<PersistentData>();
  // The store already holds the value that creation will set, so a write skipped for an equal
  // value would show in the count.
  Prefs::SetString("game_level_stage", R"({"currentValue":0,"uniqueID":"game_level_stage"})");
  const auto writes = Prefs::WriteCount();
  data->OnServiceCreated();
  // The stage is marked for the cloud, and such a value is written even when it does not change.
  EXPECT_EQ(Prefs::WriteCount(), writes + 2);  // the version list and the stage
}

TEST_F(PersistentDataTest, CorruptRecordsFallBackToTheDefaultsWithoutStallingTheStart) {
  // Three records are damaged in different ways: a missing value, broken JSON and a list that is
  // not an array. The vibration record is intact and shows that one bad record does not stop the
  // others from loading.
  Prefs::SetString("game_level", R"({"uniqueID":"game_level"})");
  Prefs::SetString("music_settings", "{not json");
  Prefs::SetString("installed_versions", R"({"items":"1.0.0"})");
  Prefs::SetString("vibration_settings", R"({"currentValue":false,"uniqueID":"vibration_settings"})");
  auto data = Launch("2.0.0");
  EXPECT_EQ(data->general->gameLevelIndex.value(), 1);  // level 1, not 0
  EXPECT_EQ(data->general->musicSettings.value(), 1.0f);
  EXPECT_FALSE(data->general->vibrationSettings.value());
  // One error for each damaged record; Launch cleared the log first, so these come from loading.
  EXPECT_EQ(Debug::Count(LogType::Error), 3u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"game_level\""));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"music_settings\""));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"installed_versions\""));
  // The unreadable list counted as empty, and adding the current version then replaced the damaged
  // record.
  EXPECT_EQ(Stored("installed_versions"), R"({"items":["2.0.0"],"uniqueID":"installed_versions"})");
  EXPECT_EQ(Stored("game_level"), R"({"uniqueID":"game_level"})");  // untouched until it changes
}

TEST_F(PersistentDataTest, LoadTableOrder) {
  PersistentData::SaveData g;
  using Core::Infrastructure::Saves::ISaveLoadData;
  // Addresses are compared, so the table must point at the members of this very object, in this
  // order.
  const std::vector<ISaveLoadData*> expected = {&g.gameLevelIndex,    &g.gameLevelStageIndex, &g.musicSettings,
                                                &g.soundsSettings,    &g.vibrationSettings,   &g.purchasedIAPProducts,
                                                &g.installedVersions, &g.autoRvEnabled,       &g.qualitySettings};
  EXPECT_EQ(g.saveDataTable, expected);
  // The cloud mark is set per value: level, stage and purchases carry it, while the version list
  // and the autoRvEnabled switch stay on the device.
  EXPECT_TRUE(g.gameLevelIndex.isIncludeInCloud);
  EXPECT_TRUE(g.gameLevelStageIndex.isIncludeInCloud);
  EXPECT_TRUE(g.purchasedIAPProducts.isIncludeInCloud);
  EXPECT_FALSE(g.autoRvEnabled.isIncludeInCloud);
  EXPECT_FALSE(g.installedVersions.isIncludeInCloud);
}

}  // namespace

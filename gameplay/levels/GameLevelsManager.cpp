/*
 * Moves the player through the levels. The saved level number keeps growing, and it is mapped
 * through the remote sequence and the repeat rule to a catalogue number, cached in
 * modifiedLevelNumber. Completing or failing first updates the save, then loads whatever the save
 * now names, directly or after an advertisement. When the scene loader reports the end of a load,
 * the level and stage events go out to listeners such as the theme service.
 */
#include "gameplay/levels/GameLevelsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"

using HalvoraSpace::Halvora;
using Infrastructure::Currencies::AllLevelsData;
using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::SceneLoader;
using Infrastructure::Services::Service;

namespace {

constexpr const char* LevelCompletedPlace = "int_level_completed";
constexpr const char* LevelFailedPlace = "int_level_failed";

PersistentData::SaveData& Saved() { return *Service::Get<PersistentData>().general; }

/// One on, saturating: the saved position never wraps to a negative number.
int Next(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

}  // namespace

const GameLevelsManager::RemoteData& GameLevelsManager::Remote() {
  static const RemoteData defaults;
  // Callers get the default rules while no manager has published its record.
  return remote != nullptr ? *remote : defaults;
}

int GameLevelsManager::LevelsCount() { return allLevels != nullptr ? allLevels->LevelsCount : 0; }

int GameLevelsManager::CurrentLevelIndex() { return Saved().gameLevelIndex.value(); }
void GameLevelsManager::SetCurrentLevelIndex(int value) { Saved().gameLevelIndex.SetValue(value); }
int GameLevelsManager::CurrentStageIndex() { return Saved().gameLevelStageIndex.value(); }
void GameLevelsManager::SetCurrentStageIndex(int value) { Saved().gameLevelStageIndex.SetValue(value); }

// Uses the mapped number, not the saved one. After the save moves on, this still gives the level
// just played until LoadCurrentLevel maps again; it is null for a number the catalogue lacks.
const LevelData* GameLevelsManager::CurrentLevelData() { return AllLevelsData::GetData(modifiedLevelNumber); }

int GameLevelsManager::CurrentLevelsCycle() {
  const int count = LevelsCount();
  if (count <= 0) return 1;
  // Passes count from 1: with 10 levels, level 10 is still in pass 1 and level 11 begins pass 2.
  return static_cast<int>(std::ceil(static_cast<float>(CurrentLevelIndex()) / static_cast<float>(count)));
}

void GameLevelsManager::OnServiceCreated() {
  // Comes first, because the mapping below needs the sequence and the initialized catalogue.
  HandleRemoteData();
  sceneLoader = &Service::Get<SceneLoader>();
  levelLoadEnd = SceneLoader::OnLevelLoadEnd.Subscribe([this] { SceneLoader_OnLevelLoadEnd(); });
  Instance = this;
  modifiedLevelNumber = MapLevelNumber(CheckedLevelIndex());
}

void GameLevelsManager::OnServiceDestroyed() {
  levelLoadEnd.Reset();
  // Each static pointer is cleared only if it still refers to this manager's data, so a manager
  // published later keeps its own.
  if (Instance == this) Instance = nullptr;
  if (remote == &remoteData) remote = nullptr;
  if (allLevels == allLevelsData.Get()) allLevels = nullptr;
}

void GameLevelsManager::HandleRemoteData(RemoteDataBase*) {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.LevelsData, remoteData,
                      "LevelsData");
  remote = &remoteData;
  allLevels = allLevelsData.Get();
  if (allLevels == nullptr) {
    engine::Debug::LogError("GameLevelsManager: no level catalogue is set; no level can be loaded.");
    // The static table could still hold entries of an earlier catalogue, which would otherwise be
    // found and played.
    AllLevelsData::DataByLevelNumber.clear();
    return;
  }
  allLevels->Initialize();
  // Must follow Initialize, which sets LevelsCount. Keeping the offset below the count leaves at
  // least one level to repeat, so the modulo in AdjustLevelNumber never divides by zero.
  remoteData.levelsRepeatOffset = std::clamp(remoteData.levelsRepeatOffset, 0, std::max(0, LevelsCount() - 1));
}

int GameLevelsManager::GetCycledLevel(int levelNumber) {
  const std::vector<int>& sequence = Remote().levelSequence;
  if (sequence.empty()) {
    engine::Debug::LogError("GameLevelsManager: the level sequence is empty; levels are played in catalogue order.");
    return levelNumber;
  }
  const int count = static_cast<int>(sequence.size());
  // Level numbers start at 1: with the sequence 3, 1, 2, level 4 gives index 0 and so plays 3
  // again.
  int index = (levelNumber - 1) % count;
  // The remainder of a negative number is negative in C++, so level 0 would otherwise index before
  // the start; with three entries it gives -1, then 2.
  if (index < 0) index += count;
  return sequence[static_cast<size_t>(index)];
}

int GameLevelsManager::AdjustLevelNumber(int levelNumber) {
  const int count = LevelsCount();
  if (count <= 0) return levelNumber;
  if (levelNumber < 1) {
    engine::Debug::LogError("GameLevelsManager: level number " + std::to_string(levelNumber) +
                            " is below 1; level 1 is played.");
    return 1;
  }
  const int offset = Remote().levelsRepeatOffset;
  // The first `offset` levels are left out of repeats. With 10 levels and an offset of 3, number
  // 11 gives 3 + (7 % 7) + 1 = 4, number 17 gives 10, and number 18 gives 4 again.
  if (levelNumber > count && offset > 0) return offset + ((levelNumber - 1 - offset) % (count - offset)) + 1;
  // Numbers within the catalogue come back unchanged; with no offset the whole catalogue repeats,
  // so 11 of 10 gives 1.
  return ((levelNumber - 1) % count) + 1;
}

int GameLevelsManager::CheckedLevelIndex() {
  const int saved = CurrentLevelIndex();
  if (saved >= 1) return saved;
  // Corrected in the save as well, so the level played is the level reported, and the error is
  // logged once.
  engine::Debug::LogError("GameLevelsManager: the saved level " + std::to_string(saved) +
                          " is below 1; level 1 is played and saved.");
  SetCurrentLevelIndex(1);
  return 1;
}

int GameLevelsManager::MapLevelNumber(int savedLevel) {
  if (savedLevel < 1) {
    engine::Debug::LogError("GameLevelsManager: the saved level " + std::to_string(savedLevel) +
                            " is below 1; it is read as level 1.");
    savedLevel = 1;
  }
  // The sequence is applied first and its result is then wrapped, so a sequence entry larger than
  // the catalogue still lands on a number from 1 to the count.
  const int mapped = AdjustLevelNumber(GetCycledLevel(savedLevel));
  // Catalogue numbers may have gaps, so the wrapped number can be absent. With no entries to fall
  // back on it is returned as it is, and LoadCurrentLevel handles the missing data.
  if (AllLevelsData::GetData(mapped) != nullptr || allLevels == nullptr || allLevels->data.empty()) return mapped;
  const int first = allLevels->data.front().levelNumber;
  engine::Debug::LogError("GameLevelsManager: level " + std::to_string(mapped) +
                          " is not in the catalogue; level " + std::to_string(first) + " is played.");
  return first;
}

std::string GameLevelsManager::StageName(const LevelData* level, int stage) {
  // A missing level or a stage out of range gives an empty name, so callers can pass saved values
  // without checking them.
  if (level == nullptr || stage < 0 || stage >= static_cast<int>(level->levelStages.size())) return {};
  return level->levelStages[static_cast<size_t>(stage)];
}

std::string GameLevelsManager::GetLevelNameByIndex(int levelIndex, int levelStage) {
  return StageName(AllLevelsData::GetData(levelIndex), levelStage);
}

void GameLevelsManager::LoadCurrentLevel() {
  // Mapped again on every load, because the saved level may have moved since the last one.
  modifiedLevelNumber = MapLevelNumber(CheckedLevelIndex());
  const LevelData* level = CurrentLevelData();
  if (level == nullptr || level->levelStages.empty()) {
    engine::Debug::LogError("GameLevelsManager: level " + std::to_string(modifiedLevelNumber) +
                            " has no stage to load.");
    return;
  }
  int stage = CurrentStageIndex();
  if (stage < 0 || stage >= static_cast<int>(level->levelStages.size())) {
    engine::Debug::LogError("GameLevelsManager: the saved stage " + std::to_string(stage) + " is not a stage of level " +
                            std::to_string(modifiedLevelNumber) + "; its first stage is loaded.");
    // The save is corrected too, since LevelCompleted counts on from the saved stage.
    SetCurrentStageIndex(0);
    stage = 0;
  }
  const std::string sceneName = StageName(level, stage);
  sceneLoader->Load(sceneName, true, true);
  Halvora::LevelStart(CurrentLevelIndex(), StageName(level, 0));
  Halvora::StageStart(CurrentLevelIndex(), stage, sceneName);
}

void GameLevelsManager::LevelCompleted() {
  // Level, stage and names are copied before anything changes: the save advances below and the
  // load may remap the level, but the reports must describe the stage just finished.
  const int level = CurrentLevelIndex();
  const int stage = CurrentStageIndex();
  const LevelData* data = CurrentLevelData();
  const std::string firstStageName = StageName(data, 0);
  const std::string stageName = StageName(data, stage);

  SetCurrentStageIndex(Next(stage));
  const int stagesCount = data != nullptr ? static_cast<int>(data->levelStages.size()) : 0;
  // With three stages, finishing stage 2 (counted from 0) saves 3 and ends the level. Missing
  // level data counts as zero stages, so it also moves on to the next level.
  isLevelChanged = CurrentStageIndex() >= stagesCount;
  if (isLevelChanged) {
    // The stage is reset together with the level step, so the next level starts at its first
    // stage.
    SetCurrentStageIndex(0);
    SetCurrentLevelIndex(Next(level));
    ClearUpgradesRequested();
    Halvora::LevelComplete(level, firstStageName);
  }

  if (AdsProvider::IsInterstitialAvailable(LevelCompletedPlace)) {
    // Loading waits for the advertisement's callback; the save has already advanced by then, so
    // LoadCurrentLevel picks up the new position.
    AdsProvider::ShowInterstitial(LevelCompletedPlace, [this] { LoadCurrentLevel(); });
  } else {
    LoadCurrentLevel();
  }
  Halvora::StageComplete(level, stage, stageName);
}

void GameLevelsManager::LevelFailed() {
  // Taken before the stage is reset, so the failure reports name the stage that was lost.
  const LevelData* data = CurrentLevelData();
  const int level = CurrentLevelIndex();
  const int stage = CurrentStageIndex();
  const std::string firstStageName = StageName(data, 0);
  const std::string stageName = StageName(data, stage);

  // A failure sends the player back to the level's first stage; the level number stays.
  SetCurrentStageIndex(0);
  ClearUpgradesRequested();

  if (AdsProvider::IsInterstitialAvailable(LevelFailedPlace)) {
    AdsProvider::ShowInterstitial(LevelFailedPlace, [this] { LoadCurrentLevel(); });
  } else {
    LoadCurrentLevel();
  }
  Halvora::LevelFail(level, firstStageName);
  Halvora::StageFail(level, stage, stageName);
}

void GameLevelsManager::ForgetPublished() {
  Instance = nullptr;
  allLevels = nullptr;
  remote = nullptr;
  // No catalogue entry is found under 0 once the table is cleared, so CurrentLevelData gives null
  // until a level is mapped again.
  modifiedLevelNumber = 0;
  isLevelChanged = false;
  AllLevelsData::DataByLevelNumber.clear();
}

void GameLevelsManager::ChangeLevelState(LevelState state) { OnLevelStateChanged(state); }

void GameLevelsManager::SceneLoader_OnLevelLoadEnd() {
  // The level event goes out before the stage event, so stage listeners run after the theme
  // service has handled the new level.
  if (isLevelChanged) OnLevelChanged(CurrentLevelIndex());
  OnStageChanged(CurrentStageIndex());
}

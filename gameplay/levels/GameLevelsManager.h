#pragma once
// The player's progress through levels and stages. The position is two saved values ("game_level",
// 1-based, and "game_level_stage", 0-based); the saved level number is mapped onto the catalogue
// through the remote level sequence, so the catalogue is replayed in a remote-tuned order once
// the player has passed its end. Loads the stage's scene, advances or resets the position when a
// stage is won or lost, shows an interstitial between stages and reports the level and stage
// analytics.
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ILevelsManager.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "gameplay/levels/AllLevelsData.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

namespace Infrastructure::Services {
class SceneLoader;
}

class GameLevelsManager : public engine::DataAsset,
                          public Infrastructure::Services::IService,
                          public IRemoteDataHandler,
                          public Core::Level::ILevelsManager {
 public:
  static constexpr std::string_view TypeName = "GameLevelsManager";

  /// Overlaid from the remote configuration's "LevelsData" text.
  struct RemoteData : RemoteDataBase {
    /// How many leading catalogue levels are left out when levels past the end wrap around.
    int levelsRepeatOffset = 0;
    /// The order in which catalogue levels are played, as 1-based level numbers.
    std::vector<int> levelSequence;

    template <class V>
    void Fields(V& v) {
      v("levelsRepeatOffset", levelsRepeatOffset);
      v("levelSequence", levelSequence);
    }
  };

  engine::Ref<Infrastructure::Currencies::AllLevelsData> allLevelsData;
  bool isOverwriteDataFromRemote = false;
  /// The editor defaults.
  RemoteData remoteData;

  static inline engine::Event<int> OnStageChanged;
  /// Raised where a finished or lost level empties the in-level upgrade store; the upgrades
  /// service clears itself on it.
  static inline engine::Event<> ClearUpgradesRequested;

  /// The catalogue number of the level being played.
  static inline int modifiedLevelNumber = 0;
  /// Whether the last won stage finished its level.
  static inline bool isLevelChanged = false;

  // Published at creation.
  static Infrastructure::Currencies::AllLevelsData* AllLevelsData() { return allLevels; }
  /// The registered manager's rules (the defaults before it exists).
  static const RemoteData& Remote();

  static int LevelsCount();
  /// The saved level number ("game_level").
  static int CurrentLevelIndex();
  static void SetCurrentLevelIndex(int value);
  /// The saved stage ("game_level_stage").
  static int CurrentStageIndex();
  static void SetCurrentStageIndex(int value);
  /// The catalogue entry of the level being played, or null.
  static const LevelData* CurrentLevelData();
  /// 1 during the first pass through the catalogue, 2 during the next, and so on.
  static int CurrentLevelsCycle();

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// Maps the saved level, loads the saved stage's scene and reports the starts.
  void LoadCurrentLevel() override;
  /// The current stage is won: advances the stage or the level, interstitial, next load.
  void LevelCompleted();
  /// The current stage is lost: back to the level's first stage, interstitial, reload.
  void LevelFailed();

  /// Forgets what creation published (a world reset).
  static void ForgetPublished();

  /// Raises OnLevelStateChanged(state).
  static void ChangeLevelState(LevelState state);

  /// The scene name of stage `levelStage` of catalogue level `levelIndex` ("" when there is none).
  std::string GetLevelNameByIndex(int levelIndex, int levelStage);

  /// The catalogue level that saved level `levelNumber` stands for in the level sequence.
  static int GetCycledLevel(int levelNumber);
  /// Wraps a level number into the catalogue, leaving out the first `levelsRepeatOffset` levels
  /// once past its end.
  static int AdjustLevelNumber(int levelNumber);

  template <class V>
  void Fields(V& v) {
    v("allLevelsData", allLevelsData);
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  void SceneLoader_OnLevelLoadEnd();
  /// The saved level number; one below 1 is logged, and 1 is saved and returned.
  static int CheckedLevelIndex();
  /// The catalogue number for a saved level number, checked against the catalogue.
  static int MapLevelNumber(int savedLevel);
  static std::string StageName(const LevelData* level, int stage);

  Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  engine::Subscription levelLoadEnd;

  static inline Infrastructure::Currencies::AllLevelsData* allLevels = nullptr;
  static inline const RemoteData* remote = nullptr;
};

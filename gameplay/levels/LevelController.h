#pragma once
// Runs one stage: every stage scene holds exactly one. Its manual awake reads the current level
// and stage, prepares the balance, the control scheme, the player's character, the camera, the
// in-level upgrades and the health and damage displays, then waits for the menu's Play (the
// first stage of a level) or starts by itself 0.05 s of real time later (later stages).
// Starting builds one chain per chain entry of the stage, chain i on splines[i]. Every chain
// dead wins the stage; a chain's head reaching the player loses it. Upgrade picks pause and
// resume the chains; a revive throws the live chains back and play goes on. The end of a stage
// goes to the level-end screen, or, for a won stage that is not the level's last, straight back
// to the level manager, 2 s of game time after the outcome.
//
// The outcome is latched: once the stage is won or lost nothing else wins, fails or pauses it
// until a revive (after a loss only) reopens play. A loss stops every chain, not only the one
// that touched the player, and stops the feeding. A revive reaches only the chains still alive.
//
// Times: the start delay is real seconds, the end delay seconds of game time.
#include <string>
#include <string_view>
#include <vector>
#include <memory>

#include "core/boot/ManualOwners.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/chains/ChainUnitsFactory.h"
#include "gameplay/levels/LevelConfig.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/upgrades/LevelUpgradesController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/spline/Spline.h"
#include "platform/tween/Tween.h"

namespace Infrastructure::Services {
class PersistentData;
}
class CameraController;
namespace Core::Characters {
class PlayerActor;
}

class LevelController : public engine::Behaviour, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "LevelController";
  /// The disable source that holds every chain still once the stage is lost.
  static constexpr std::string_view OutcomeSource = "level_outcome";

  /// Where the stage stands.
  enum class Phase : int { Preparing = 0, Waiting = 1, Playing = 2, Won = 3, Lost = 4 };

  /// The scene's in-level upgrades.
  engine::Ref<LevelUpgradesController> upgradesController;
  /// The scene's paths; chain i runs on splines[i].
  std::vector<engine::Ref<spline::Spline>> splines;
  /// The tag of the scene object where the player is spawned.
  std::string playerSpawnPointTag = "PlayerSpawnPoint";

  /// Seconds of game time from the outcome to the level-end screen (or the next stage).
  static constexpr float levelStateScreenShowDelay = 2.0f;
  /// Real seconds from the manual awake to the start of a stage that is in progress.
  static constexpr float autoStartDelay = 0.05f;

  void ManualAwake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartLevel();
  void CompleteLevel();
  void FailLevel();
  void ReviveLevel();
  void PauseLevel();
  void ResumeLevel();

  /// The share of the stage's chain units killed (0 when the chains hold no units at all).
  float GetLevelRewardMultiplier() const;
  /// Units killed in this stage so far, over every chain spawned.
  int KilledUnitsCount() const;

  Phase CurrentPhase() const { return phase; }
  bool IsStageInProgress() const;
  /// Every chain spawned in this stage, in spawn order (null once destroyed).
  const std::vector<engine::Ref<ChainUnitsController>>& AddedChainControllers() const { return addedChainControllers; }
  /// The chains that died, in the order they died.
  const std::vector<engine::Ref<ChainUnitsController>>& RemovedChainControllers() const { return removedChainControllers; }
  const LevelStageData* StageData() const { return stageData; }
  int StageIndex() const { return stageIndex; }
  Core::Characters::PlayerActor* Player() const;
  /// Where the player stands: the player's transform, or the spawn point without a player.
  engine::Transform* PlayerTarget() const;

  /// The controller of the stage being played (the last one prepared), or null once it is gone.
  static LevelController* Active() { return active.Get(); }

  template <class V>
  void Fields(V& v) {
    v("upgradesController", upgradesController);
    v("splines", splines);
    v("playerSpawnPointTag", playerSpawnPointTag);
  }

 private:
  void MainMenu_OnPlayButtonClicked();
  void LevelStateProvider_LevelStateChanged(LevelState state);
  void ChainController_OnDeath(ChainUnitsController& chain);
  void ChainController_OnRevived(ChainUnitsController& chain);
  void ChainController_OnPlayerCollision(ChainUnitsController& chain);
  void SpawnChains();
  void SpawnPlayer();
  engine::GameObject* FindSpawnPoint() const;
  bool IsLastStage() const;
  static void Log(std::string_view text);

  struct ChainLinks {
    ChainUnitsController* chain = nullptr;
    engine::Subscription death, revived, collision;
  };
  ChainLinks* LinksOf(const ChainUnitsController& chain);
  bool IsRemoved(const ChainUnitsController& chain) const;

  std::vector<std::unique_ptr<ChainUnitsFactory>> chainUnitFactories;
  std::vector<engine::Ref<ChainUnitsController>> addedChainControllers;
  std::vector<engine::Ref<ChainUnitsController>> removedChainControllers;
  std::vector<ChainLinks> chainLinks;
  engine::Ref<engine::Object> playerObject;
  Core::Characters::PlayerActor* player = nullptr;
  engine::Ref<engine::Transform> spawnPoint;
  const LevelData* levelData = nullptr;
  LevelConfig* levelConfig = nullptr;
  LevelStageData* stageData = nullptr;
  int stageIndex = 0;
  std::vector<const ChainUnitsConfig*> unitsConfigs;
  Infrastructure::Services::PersistentData* persistentData = nullptr;
  CameraController* cameraController = nullptr;

  Phase phase = Phase::Preparing;
  engine::Subscription playButtonClicked;
  engine::Subscription levelStateChanged;
  tween::Tween startCall;
  tween::Tween endCall;

  static inline engine::Ref<LevelController> active;
};

#pragma once
// What the core knows of the levels manager, which lives above it (gameplay): the level states,
// the static events that carry the level state and the level number, and the level load the game
// loop asks for after boot.
#include "platform/engine/Event.h"

/// The state of the running level. The numbers are part of the contract.
enum class LevelState : int {
  None = 0,
  Started = 1,
  Completed = 5,
  Failed = 10,
  Revive = 15,
  Pause = 20,
  UpgradesStarted = 25,
  UpgradesCompleted = 30,
};

namespace Core::Level {

class ILevelsManager {
 public:
  virtual ~ILevelsManager() = default;

  /// Loads the scene of the saved level and stage.
  virtual void LoadCurrentLevel() = 0;

  /// Raised with every change of the running level's state (through
  /// GameLevelsManager::ChangeLevelState); listeners react as the changes come.
  static inline engine::Event<LevelState> OnLevelStateChanged;

  /// Raised with the new 1-based level number after the scene load that follows the completion
  /// of a level's last stage (and again after each lost-stage reload until the next won stage).
  static inline engine::Event<int> OnLevelChanged;

  /// The registered levels manager (set by its creation hook), or null.
  static inline ILevelsManager* Instance = nullptr;
};

}  // namespace Core::Level

#pragma once
// The level test of the "wait until a feature is available" tasks: the player has reached the
// first level at which the feature opens, or is past it. The saved level ("game_level") is
// compared as `level > availableAfterLevel`, which cannot overflow for any remote value.
namespace Core::TaskSystem::Tasks {

/// The saved current level; 1 (with an error line) when the persistent data is not running.
int CurrentSavedLevel();
/// Whether the saved level is greater than `availableAfterLevel`.
bool IsLevelReached(int availableAfterLevel);

}  // namespace Core::TaskSystem::Tasks

#pragma once
// The game loop: loads the current level after boot and, on level 1, shows the banner after a
// remotely tuned delay. Never left.
#include "core/boot/GameStates.h"

namespace Core::Infrastructure::GameStates {

class GameStateMachine;

class GameLoopState : public IState<> {
 public:
  explicit GameLoopState(GameStateMachine* stateMachine) : stateMachine(stateMachine) {}

  void Enter() override;
  void Exit() override {}

 private:
  /// The registered levels manager loads the current level (asynchronously).
  void LoadGameLevel();
  /// On a stored level of 1 with the start banner switched on: the banner after
  /// `showBannerDelay` seconds of game time.
  void ShowBannerAfterDelay();

  GameStateMachine* stateMachine;
};

}  // namespace Core::Infrastructure::GameStates

#pragma once
// The cold start: waits for the publisher SDK's start-up, shows the debug panel's open trigger on
// a debug configuration, registers the boot services, awakens the boot scene's queue, registers
// the main services, starts the queue and hands over to the game loop, all in the frame in which
// the SDK is first seen initialized.
#include <functional>
#include <memory>

#include "core/boot/GameStates.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class SceneEntryPoint;
namespace Infrastructure::Services {
class ServiceLocator;
}

namespace Core::Infrastructure::GameStates {

class GameStateMachine;

class GameLoadingState : public IState<> {
 public:
  GameLoadingState(GameStateMachine* stateMachine, ::Infrastructure::Services::ServiceLocator* serviceLocator,
                   SceneEntryPoint* bootSceneEntryPoint);

  /// Starts the boot routine on the shared routine runner.
  void Enter() override;
  void Exit() override {}

  /// The locator's Init, the boot services in list order, then the boot queue's manual awake.
  void StartFromEntryPoint(const std::function<void()>& callback = nullptr);
  /// The main services in list order, then the boot queue's manual start.
  void RegisterAllServices(const std::function<void()>& callback = nullptr);
  /// Enters the game loop.
  void ChangeState();

 private:
  /// Holds the machine alive while it runs.
  engine::Routine Boot(std::shared_ptr<GameStateMachine> machine);

  GameStateMachine* stateMachine;
  ::Infrastructure::Services::ServiceLocator* serviceLocator;
  engine::Ref<SceneEntryPoint> bootSceneEntryPoint;
};

}  // namespace Core::Infrastructure::GameStates

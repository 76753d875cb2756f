#pragma once
// Done while the latest level-state change carried `levelState`. It listens from the moment its
// state is built for as long as its machine lives, so a change made while its state was not
// current counts; entering or leaving the state resets nothing.
#include <string_view>

#include "core/boot/ILevelsManager.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Conditions {

class GameLevelStateChangeCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.GameLevelStateChangeCondition";

  LevelState levelState = LevelState::None;

  GameLevelStateChangeCondition() = default;

  void Initialize(Core::States::StateMachine*) override {
    changed = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { isDone = s == levelState; });
  }
  void OnEnter() override {}
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool IsDone() override { return isDone; }

  template <class V>
  void Fields(V& v) {
    v("levelState", levelState);
  }

 private:
  bool isDone = false;
  engine::Subscription changed;  // ends with this copy, so with its machine
};

}  // namespace Core::Characters::Conditions

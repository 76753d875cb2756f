#pragma once
// The states of the top-level game state machine: a state is exited and entered, with or
// without a payload (IState<> has none).
namespace Core::Infrastructure::GameStates {

class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};

/// A state entered with a payload. No state of the game takes one.
template <class TAttachment = void>
class IState : public IExitableState {
 public:
  virtual void Enter(TAttachment attachment) = 0;
};

/// A state entered without a payload.
template <>
class IState<void> : public IExitableState {
 public:
  virtual void Enter() = 0;
};

}  // namespace Core::Infrastructure::GameStates

#pragma once
// When a sound or effect behaviour acts. The numbers are part of editor data.

namespace Core::Characters::Behaviors {

enum class InvokeType : int {
  None = 0,
  InvokeOnEnterState = 1,
  InvokeOnExitState = 2,
};

}  // namespace Core::Characters::Behaviors

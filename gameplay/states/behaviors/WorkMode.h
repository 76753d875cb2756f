#pragma once
// When an effect behaviour spawns: on entering or on leaving its state. Numbers are editor data.
namespace Core::Characters::States::Behaviors {

enum class WorkMode : int { None = 0, OnEnterState = 1, OnExitState = 2 };

}  // namespace Core::Characters::States::Behaviors

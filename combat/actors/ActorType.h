#pragma once
// The kinds of actor. The numbers are part of editor data.

namespace Core::Characters {

enum class ActorType : int {
  None = 0,
  Player = 1,
  Enemy = 2,
};

}  // namespace Core::Characters

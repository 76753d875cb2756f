#pragma once
// The player's control scheme, chosen per level. The numbers are part of the contract.

enum class InputType : int {
  None = 0,
  Joystick = 5,
  Touch = 10,
  Horizontal = 15,
};

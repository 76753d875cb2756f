#pragma once
// The kind of a level. The numbers are part of the contract.

enum class LevelType : int {
  None = 0,
  Radial = 1,
  Linear = 2,
};

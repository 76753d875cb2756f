#pragma once
// How a modifier's value is worded in the stat texts: Number as it is, Multiplier as the change
// in percent ((value - 1) x 100), Percent as value x 100, None as no number at all. The numbers
// are part of editor data.

enum class StatCalculateType : int {
  None = 0,
  Number = 1,
  Multiplier = 2,
  Percent = 3,
};

#pragma once
// The hand a weapon is held in. The numbers are part of editor data.

namespace Core::Weapons {

enum class WeaponSlotType : int {
  None = 0,
  RightHand = 4,
  LeftHand = 8,
};

}  // namespace Core::Weapons

#pragma once
// The damage per second the player is expected to deal: baseDPS + L^(levelPow x levelMult) x
// (S + 1)^stagePow, for the saved level number L (1-based, as saved) and stage S (0-based), in
// single precision.
class DamageBalanceCalculator {
 public:
  static float GetBaseDPS();
  /// For the saved level and stage.
  static float GetTargetDPSOnLevel();
  static float GetTargetDPSOnLevel(int level, int stage);
};

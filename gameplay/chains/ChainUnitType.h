#pragma once
// The kinds of chain unit. The numbers are stored in data assets.
enum class ChainUnitType : int {
  None = 0,
  /// The head of a chain (one part; detects the player).
  Start = 1,
  /// The tail of a chain (one part).
  End = 2,
  Middle = 3,
  Ghost = 40,
  Explosive = 45,
  Frost = 50,
  /// The one variant the chain code treats apart: its health and armour come from the balance.
  Armored = 55,
  Invincible = 60,
};

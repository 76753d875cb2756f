#pragma once
// One unit between a chain's head and tail, as a chain configuration lists it. `health` is
// replaced from the balance when the chain is built; `armor` too for Armored units.
#include "gameplay/chains/ChainUnitType.h"

struct ChainUnitPreset {
  /// 1-based position in the configuration's list (kept in step by ChainUnitsConfig::Validate).
  int index = 0;
  ChainUnitType type = ChainUnitType::None;
  /// At least 1 after validation.
  int partsNumber = 0;
  int health = 0;
  /// Experience the unit gives when it dies.
  float exp = 1.0f;
  int armor = 0;

  bool HasArmor() const { return type == ChainUnitType::Armored; }

  template <class V>
  void Fields(V& v) {
    v("index", index);
    v("type", type);
    v("partsNumber", partsNumber);
    v("health", health);
    v("exp", exp);
    v("armor", armor);
  }
};

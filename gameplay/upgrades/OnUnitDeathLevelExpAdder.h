#pragma once
// The experience adder of a chain unit: gives its experience when the unit on the same object
// dies (the unit's OnDeath), subscribed from creation to destruction.
#include <string_view>

#include "gameplay/chains/Unit.h"
#include "gameplay/upgrades/LevelExpAdder.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

class OnUnitDeathLevelExpAdder : public LevelExpAdder {
 public:
  static constexpr std::string_view TypeName = "OnUnitDeathLevelExpAdder";

  engine::Ref<Unit> unit;

  template <class V>
  void Fields(V& v) {
    LevelExpAdder::Fields(v);
    v("unit", unit);
  }

 protected:
  void OnCreated() override;
  void OnDestroyed() override { death.Reset(); }

 private:
  engine::Subscription death;
};

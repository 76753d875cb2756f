#pragma once
// On every entry, a unit whose stats hold a Health stat gets its floating health label: the
// health-label layer shows its health over the unit's centre point (the middle part's centre),
// moved by `offset` (world units) and written in `textColor`. Leaving does nothing; the label
// stays until a hide behaviour or the layer removes it.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/stats/IStatsProvider.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitShowHealthBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitShowHealthBehavior";

  engine::Vector3 offset;
  engine::Color textColor = engine::Color(1, 1, 1, 1);

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override {}

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
    v("textColor", textColor);
  }

 private:
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
  ChainUnit* chainUnit = nullptr;
};

}  // namespace Core::Characters::States::Behaviors::Combat

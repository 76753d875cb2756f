#pragma once
// Assembles one chain unit at a time, fluently: Create(type, parent).AddUnitParts(n)
// .AddHealth(h).AddArmor(a).AddExp(e).SetPartsMesh(m).Get(). Create instantiates the type's
// template under the parent and gives it a fresh, empty stats record; Get initialises the unit
// and leaves it disabled until its chain takes it in. A type without a template builds nothing
// (every later step does nothing and Get returns null).
#include <vector>

#include "combat/stats/StatType.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitType.h"

class ChainUnitBuilder {
 public:
  ChainUnitBuilder& Create(ChainUnitType chainUnitType, engine::Transform* parent);
  ChainUnitBuilder& AddUnitParts(int count);
  ChainUnitBuilder& AddHealth(float value);
  /// Adds an Armor stat only for a value of 0.1 or more.
  ChainUnitBuilder& AddArmor(float value);
  /// The experience the unit gives when it dies: kept on the unit and, when the unit's object
  /// carries an experience adder, set as the adder's value.
  ChainUnitBuilder& AddExp(float value);
  ChainUnitBuilder& SetPartsMesh(engine::Mesh* mesh);
  ChainUnit* Get();

 private:
  void AddStat(Core::Stats::StatType type, float value);
  ChainUnit* unit = nullptr;
  std::vector<ChainUnitPart*> unitParts;
};

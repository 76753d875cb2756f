/*
 * Builds a unit in steps that share the pointer to the unit and the list of its parts. Create
 * starts over from a template, the next steps fill in parts, stats, experience and mesh, and Get
 * hands the collected parts to the unit. Parts, health and mesh must be set before Get, because
 * the unit reads its Health stat and gives its parts the mesh while it initialises there.
 */
#include "gameplay/chains/ChainUnitBuilder.h"

#include <memory>

#include "combat/stats/Stat.h"
#include "combat/stats/StatModifier.h"
#include "combat/stats/StatsConfig.h"
#include "gameplay/chains/AllUnitsTypesData.h"
#include "gameplay/upgrades/LevelExpAdder.h"
#include "platform/engine/GameObject.h"

ChainUnitBuilder& ChainUnitBuilder::Create(ChainUnitType chainUnitType, engine::Transform* parent) {
  // Cleared first, so when no template is found the later steps see null and cannot change the
  // unit built before.
  unit = nullptr;
  unitParts.clear();
  ChainUnit* prefab = AllUnitsTypesData::GetChainUnitPrefab(chainUnitType);
  if (!prefab) return *this;
  unit = engine::Instantiate(prefab, parent);
  if (!unit) return *this;
  unit->SetType(chainUnitType);
  unit->SetStats(std::shared_ptr<Core::Stats::StatsConfig>(engine::DataAsset::Create<Core::Stats::StatsConfig>()));
  return *this;
}

ChainUnitBuilder& ChainUnitBuilder::AddUnitParts(int count) {
  unitParts.clear();
  if (!unit) return *this;
  ChainUnitPart* prefab = AllUnitsTypesData::GetChainUnitPartPrefab(unit->Type());
  if (!prefab) return *this;
  for (int i = 0; i < count; ++i)
    if (ChainUnitPart* part = engine::Instantiate(prefab, unit->transform())) unitParts.push_back(part);
  return *this;
}

ChainUnitBuilder& ChainUnitBuilder::AddHealth(float value) {
  AddStat(Core::Stats::StatType::Health, value);
  return *this;
}

ChainUnitBuilder& ChainUnitBuilder::AddArmor(float value) {
  if (value >= 0.1f) AddStat(Core::Stats::StatType::Armor, value);
  return *this;
}

ChainUnitBuilder& ChainUnitBuilder::AddExp(float value) {
  if (!unit) return *this;
  unit->SetExp(value);
  if (LevelExpAdder* adder = unit->gameObject()->GetComponent<LevelExpAdder>()) adder->SetValue(value);
  return *this;
}

ChainUnitBuilder& ChainUnitBuilder::SetPartsMesh(engine::Mesh* mesh) {
  if (unit) unit->SetPartsMesh(mesh);
  return *this;
}

ChainUnit* ChainUnitBuilder::Get() {
  if (!unit) return nullptr;
  unit->Initialize(unitParts);
  unit->SetDisabled(true);
  return unit;
}

void ChainUnitBuilder::AddStat(Core::Stats::StatType type, float value) {
  if (!unit || !unit->StatsProvider()) return;
  Core::Stats::IStatsProvider& stats = *unit->StatsProvider();
  Core::Stats::Stat* stat = nullptr;
  // The first value of a type creates the stat and a later one goes on top as a flat modifier:
  // AddHealth(100) then AddHealth(50) leaves a stat of 100 with a modifier of 50.
  if (stats.TryGetStat(type, stat) && stat)
    stat->AddModifier(Core::Stats::Modifiers::StatModifier(type, value, Core::Stats::Modifiers::StatModifierType::Flat));
  else
    stats.AddStat(std::make_shared<Core::Stats::Stat>(type, value));
}

/*
 * Indexes the asset's template lists by unit type in static maps, so that lookups need no service
 * instance. OnServiceCreated has to run before the getters can find anything, and ForgetPublished
 * empties the static state again. The maps hold copies of the entries, but the templates
 * themselves are only pointed to.
 */
#include "gameplay/chains/AllUnitsTypesData.h"

#include <string>

#include "gameplay/chains/ChainUnitsController.h"
#include "platform/engine/Debug.h"

void AllUnitsTypesData::OnServiceCreated() {
  // Cleared first because emplace never replaces an existing key: entries left from an earlier
  // creation would win over the new ones and be reported as duplicates.
  ChainUnitsDataByType.clear();
  ChainUnitsPartsDataByType.clear();
  for (const auto& entry : chainUnitsData)
    if (!ChainUnitsDataByType.emplace(entry.type, entry).second)
      engine::Debug::LogError("AllUnitsTypesData: the unit type " + std::to_string(static_cast<int>(entry.type)) +
                              " is listed twice; the first entry is used.");
  for (const auto& entry : chainUnitsPartData)
    if (!ChainUnitsPartsDataByType.emplace(entry.type, entry).second)
      engine::Debug::LogError("AllUnitsTypesData: the part type " + std::to_string(static_cast<int>(entry.type)) +
                              " is listed twice; the first entry is used.");
  ChainUnitControllerPrefab = chainUnitControllerPrefab;
  ChainUnitPartsMeshes = chainUnitPartsMeshes;
}

ChainUnit* AllUnitsTypesData::GetChainUnitPrefab(ChainUnitType type) {
  auto it = ChainUnitsDataByType.find(type);
  // An entry listed with a null template counts as missing, so it ends in the same error and null
  // result as an unknown type.
  if (it != ChainUnitsDataByType.end() && it->second.prefab) return it->second.prefab;
  engine::Debug::LogError("AllUnitsTypesData: no unit template for the type " + std::to_string(static_cast<int>(type)) + ".");
  return nullptr;
}

ChainUnitPart* AllUnitsTypesData::GetChainUnitPartPrefab(ChainUnitType type) {
  auto it = ChainUnitsPartsDataByType.find(type);
  if (it != ChainUnitsPartsDataByType.end() && it->second.prefab) return it->second.prefab;
  engine::Debug::LogError("AllUnitsTypesData: no part template for the type " + std::to_string(static_cast<int>(type)) + ".");
  return nullptr;
}

void AllUnitsTypesData::ForgetPublished() {
  ChainUnitsDataByType.clear();
  ChainUnitsPartsDataByType.clear();
  ChainUnitPartsMeshes.clear();
  ChainUnitControllerPrefab = nullptr;
}

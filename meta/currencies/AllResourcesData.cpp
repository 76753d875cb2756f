/*
 * Builds a static lookup from the asset's list when the service is created, and answers queries by
 * type from it.
 */
#include "meta/currencies/AllResourcesData.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

void AllResourcesData::OnServiceCreated() {
  std::map<ConsumableType, ResourceData> built;
  for (const ResourceData& entry : data) {
    if (!built.emplace(entry.type, entry).second) {
      engine::Debug::LogError(fmt::format("AllResourcesData {}: currency {} is listed twice; the first entry is used.", name,
                                          static_cast<int>(entry.type)));
    }
  }
  // The finished map replaces the old one whole, so entries from an earlier creation do not
  // linger, and pointers obtained from GetData before this must not be used.
  DataByType = std::move(built);
}

const ResourceData* AllResourcesData::GetData(ConsumableType type) {
  auto it = DataByType.find(type);
  return it == DataByType.end() ? nullptr : &it->second;
}

bool AllResourcesData::TryGetData(ConsumableType type, const ResourceData*& out) {
  out = GetData(type);
  return out != nullptr;
}

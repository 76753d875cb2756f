/*
 * Turns the listed entries into a lookup table by type when the service is created. Queries read
 * that static table, so they need no instance but find nothing until the hook has run.
 */
#include "combat/interactions/AllDamageEffectsData.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace Core::Characters::Combat::Damage {

void AllDamageEffectsData::OnServiceCreated() {
  std::unordered_map<DamageEffectType, DamageEffectData> table;
  for (const DamageEffectData& entry : data) {
    if (!table.emplace(entry.type, entry).second) {
      engine::Debug::LogError(fmt::format("Something wrong: the damage effects catalogue <{0}> lists the type {1} "
                                          "twice; the first entry is used.",
                                          name, static_cast<int>(entry.type)),
                              this);
    }
  }
  // Assigning a finished table drops the entries of an earlier catalogue, so pointers obtained
  // from GetData before this must not be used afterwards.
  DataByType = std::move(table);
}

const AllDamageEffectsData::DamageEffectData* AllDamageEffectsData::GetData(DamageEffectType type) {
  auto it = DataByType.find(type);
  return it != DataByType.end() ? &it->second : nullptr;
}

bool AllDamageEffectsData::TryGetData(DamageEffectType type, const DamageEffectData*& data) {
  data = GetData(type);
  return data != nullptr;
}

}  // namespace Core::Characters::Combat::Damage

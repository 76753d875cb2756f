/*
 * Turns the asset's list of upgrades into two static views, a map for look-up by id and a vector
 * in list order for random draws. OnServiceCreated fills both together and must run before a
 * look-up can find anything; ForgetPublished empties both.
 */
#include "gameplay/upgrades/AllUpgradesData.h"

#include <fmt/format.h>

#include "core/extensions/RandomExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Core::Upgrades {

void AllUpgradesData::OnServiceCreated() {
  // Both tables are static, so entries left from an earlier creation would make the same ids count
  // as duplicates.
  DataByID.clear();
  ordered.clear();
  for (size_t i = 0; i < data.size(); ++i) {
    UpgradeData* upgrade = data[i];
    if (upgrade == nullptr || upgrade->id.empty()) {
      engine::Debug::LogError(fmt::format("Something wrong: upgrade {} of {} has no id; it is left out.", i, name));
      continue;
    }
    // A refused insert also skips the push below, which keeps both views in step: ids a, b, a
    // leave two entries in each.
    if (!DataByID.emplace(upgrade->id, upgrade).second) {
      engine::Debug::LogError(
          fmt::format("Something wrong: upgrade id \"{}\" is listed twice in {}; the first entry is kept.", upgrade->id, name));
      continue;
    }
    ordered.push_back(upgrade);
  }
}

UpgradeData* AllUpgradesData::GetData(const std::string& id) {
  auto it = DataByID.find(id);
  if (it != DataByID.end()) return it->second;
  engine::Debug::LogError(fmt::format("Something wrong: no upgrade has the id \"{}\"; nothing is applied.", id));
  return nullptr;
}

UpgradeData* AllUpgradesData::GetRandomData() {
  if (ordered.empty()) return nullptr;
  return ordered[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ordered.size())))];
}

std::vector<UpgradeData*> AllUpgradesData::GetRandomData(int count) {
  // The pick works on a copy, so nothing it does to its pool can reach the shared list.
  std::vector<UpgradeData*> pool = ordered;
  std::vector<UpgradeData*> recent;
  std::vector<UpgradeData*> picked;
  for (int i = 0; i < count; ++i) {
    UpgradeData* pick = Extensions::GetNotRepeatItem(pool, recent, count);
    if (pick == nullptr) break;  // an empty catalogue (logged by the pick)
    picked.push_back(pick);
  }
  return picked;
}

void AllUpgradesData::ForgetPublished() {
  DataByID.clear();
  ordered.clear();
}

}  // namespace Core::Upgrades

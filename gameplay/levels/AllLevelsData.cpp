/*
 * Indexes the catalogue entries by level number in a static table that any code can query without
 * holding the asset.
 */
#include "gameplay/levels/AllLevelsData.h"

#include "platform/engine/Debug.h"

namespace Infrastructure::Currencies {

void AllLevelsData::Initialize() {
  // The table holds pointers into `data`, so it is emptied before refilling, and Initialize must
  // run again after `data` changes.
  DataByLevelNumber.clear();
  for (const LevelData& level : data) {
    if (!DataByLevelNumber.emplace(level.levelNumber, &level).second) {
      engine::Debug::LogError("Level catalogue '" + name + "': level number " + std::to_string(level.levelNumber) +
                              " is given twice; the first entry keeps it.");
    }
  }
  LevelsCount = static_cast<int>(data.size());
}

const LevelData* AllLevelsData::GetData(int levelNumber) {
  auto it = DataByLevelNumber.find(levelNumber);
  return it != DataByLevelNumber.end() ? it->second : nullptr;
}

}  // namespace Infrastructure::Currencies

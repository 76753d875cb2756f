#pragma once
// The level catalogue: one entry per level number, each with the scene names of its stages.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levels/LevelConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

/// One entry of the level catalogue.
struct LevelData {
  /// The entry's key, 1-based.
  int levelNumber = 1;
  /// The scene name of each stage, in play order.
  std::vector<std::string> levelStages;
  /// The gameplay data of the stages.
  engine::Ref<LevelConfig> levelConfig;

  template <class V>
  void Fields(V& v) {
    v("levelNumber", levelNumber);
    v("levelStages", levelStages);
    v("levelConfig", levelConfig);
  }
};

namespace Infrastructure::Currencies {

class AllLevelsData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Currencies.AllLevelsData";

  std::vector<LevelData> data;
  /// Set by Initialize to the number of entries (not stored with the asset).
  int LevelsCount = 0;

  /// The catalogue by level number, rebuilt by Initialize.
  static inline std::map<int, const LevelData*> DataByLevelNumber;

  /// Rebuilds the table from `data` and sets LevelsCount. A level number given twice is logged
  /// as an error and the first entry keeps it.
  void Initialize();
  /// The entry of that level number, or null.
  static const LevelData* GetData(int levelNumber);

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

}  // namespace Infrastructure::Currencies

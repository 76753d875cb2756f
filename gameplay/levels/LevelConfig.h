#pragma once
// The gameplay data of a level's stages: one entry per stage, in play order.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/upgrades/LevelUpgradesData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

/// One chain of a stage. Chain i of a stage runs on the scene's i-th spline.
struct ChainUnitData {
  /// The chain's configuration.
  engine::Ref<ChainUnitsConfig> unit;
  /// Stored with the entry; no game logic reads them.
  int order = 1;
  int spline = 1;

  template <class V>
  void Fields(V& v) {
    v("unit", unit);
    v("order", order);
    v("spline", spline);
  }
};

/// One stage of a level.
struct LevelStageData {
  /// The stage's 1-based position in its level (kept in step by the editing tools; not read).
  int stageNumber = 1;
  /// One entry per chain of the stage.
  std::vector<ChainUnitData> unitsData;
  /// The stage's upgrade ladder, one rung per pick (the last rung serves every later pick).
  std::vector<LevelUpgradesData> levelUpgradesData;
  /// The chains' speed factor along the path.
  engine::AnimationCurve splineSpeedLimitsCurve = engine::AnimationCurve::Constant(0, 1, 1);

  template <class V>
  void Fields(V& v) {
    v("stageNumber", stageNumber);
    v("unitsData", unitsData);
    v("levelUpgradesData", levelUpgradesData);
    v("splineSpeedLimitsCurve", splineSpeedLimitsCurve);
  }
};

class LevelConfig : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "LevelConfig";

  /// As many entries as the level that refers to this config has scene names, in the same order.
  std::vector<LevelStageData> levelStages;

  template <class V>
  void Fields(V& v) {
    v("levelStages", levelStages);
  }
};

#pragma once
// The configuration of one chain of a stage: its speeds and the units between head and tail.
// Speeds are world units per second; durations seconds of game time.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnitPreset.h"
#include "platform/engine/DataAsset.h"

class ChainUnitsConfig : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "ChainUnitsConfig";

  float baseMoveSpeed = 1.5f;
  /// Speed of the backward run of a revive, and its length.
  float backwardMoveSpeed = 50.0f;
  float backwardMoveSpeedDuration = 2.0f;
  std::vector<ChainUnitPreset> presets;

  /// Numbers the presets 1, 2, ... and raises a parts number below 1 to 1 (run when loaded).
  void Validate() {
    for (size_t i = 0; i < presets.size(); ++i) {
      presets[i].index = static_cast<int>(i) + 1;
      if (presets[i].partsNumber < 1) presets[i].partsNumber = 1;
    }
  }

  template <class V>
  void Fields(V& v) {
    v("baseMoveSpeed", baseMoveSpeed);
    v("backwardMoveSpeed", backwardMoveSpeed);
    v("backwardMoveSpeedDuration", backwardMoveSpeedDuration);
    v("presets", presets);
    Validate();
  }
};

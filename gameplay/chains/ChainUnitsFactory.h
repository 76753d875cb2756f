#pragma once
// Builds one chain of a stage on its spline: places a controller at the spline's start, works out
// the presets' health (and an Armored unit's armour) from the balance, shuffles them by groups as
// the balance switches say, then feeds the head, the presets and the tail into the chain, at most
// one per frame and each only once the chain has room for it. Stop and Resume gate the feeding
// only. The feeding routine runs on the controller's object, so it ends with the chain (a chain
// of a failed level that is never revived does not leave it running after its scene).
//
// The spline, the stage data and the configuration must outlive the chain.
#include <memory>
#include <vector>

#include "gameplay/chains/ChainUnitBuilder.h"
#include "gameplay/chains/ChainUnitPreset.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/levels/LevelConfig.h"
#include "platform/engine/Routine.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/spline/Spline.h"

class ChainUnitsFactory {
 public:
  ChainUnitsFactory(spline::Spline* spline, const LevelStageData* levelStageData);

  /// The controller, with the head already in the chain and moving; null when the catalogue has
  /// no controller template.
  ChainUnitsController* Create(const ChainUnitsConfig& unitConfig);
  void Stop() { state->isPaused = true; }
  void Resume() { state->isPaused = false; }
  bool IsPaused() const { return state->isPaused; }

  ChainUnitsController* CreateController(const ChainUnitsConfig& unitConfig);
  /// A copy of the presets with their balance health (and armour), shuffled as the rules say.
  std::vector<ChainUnitPreset> CreateUnitsPresets(const std::vector<ChainUnitPreset>& unitPresets) const;
  /// Whether the presets are shuffled in the given pass over the level list.
  static bool ShouldShuffle(int cycle);
  engine::Mesh* GetUnitPartRandomMesh() { return GetUnitPartRandomMesh(*state); }

 private:
  /// What the feeding routine shares with the factory, so it never reads a factory that is gone.
  struct State {
    bool isPaused = false;
    std::vector<engine::Mesh*> partsMeshPool;
    std::vector<engine::Mesh*> tempPartsMeshPool;
  };
  static engine::Mesh* GetUnitPartRandomMesh(State& state);
  static engine::Routine FeedingRoutine(ChainUnitsController* controller, std::vector<ChainUnitPreset> presets,
                                        std::shared_ptr<State> state);
  static ChainUnit* CreateStartUnit(ChainUnitBuilder& builder, ChainUnitsController& controller);
  static ChainUnit* CreateEndUnit(ChainUnitBuilder& builder, ChainUnitsController& controller);
  static ChainUnit* CreateMidUnit(ChainUnitBuilder& builder, ChainUnitsController& controller,
                                  const ChainUnitPreset& preset, State& state);

  spline::Spline* spline;
  const LevelStageData* levelStageData;
  std::shared_ptr<State> state = std::make_shared<State>();
};

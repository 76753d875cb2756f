/*
 * Create runs in two stages: it sets up the controller on the spline at once, then leaves a
 * coroutine to deliver the units over the following frames. The presets get their numbers and
 * their order before the coroutine starts, and it owns that list from then on. The pause flag and
 * the mesh pools sit in one shared state, so every chain built by the same factory pauses together
 * and draws looks from the same pools.
 */
#include "gameplay/chains/ChainUnitsFactory.h"

#include <cmath>

#include "core/extensions/RandomExtensions.h"
#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/chains/AllUnitsTypesData.h"
#include "gameplay/chains/UnitsShuffleHelper.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

ChainUnitsFactory::ChainUnitsFactory(spline::Spline* splineValue, const LevelStageData* stageData)
    : spline(splineValue), levelStageData(stageData) {
  state->partsMeshPool = AllUnitsTypesData::GetUnitPartsMeshes();
}

ChainUnitsController* ChainUnitsFactory::Create(const ChainUnitsConfig& unitConfig) {
  ChainUnitsController* controller = CreateController(unitConfig);
  if (!controller) return nullptr;
  std::vector<ChainUnitPreset> presets = CreateUnitsPresets(unitConfig.presets);
  // Hosted by the controller: the first step (the head joining) runs before Create returns.
  engine::StartRoutine(FeedingRoutine(controller, std::move(presets), state), controller);
  return controller;
}

ChainUnitsController* ChainUnitsFactory::CreateController(const ChainUnitsConfig& unitConfig) {
  ChainUnitsController* prefab = AllUnitsTypesData::GetChainUnitControllerPrefab();
  if (!prefab || !spline) {
    engine::Debug::LogError("ChainUnitsFactory: no chain controller template or no spline; the chain is not built.");
    return nullptr;
  }
  ChainUnitsController* controller = engine::Instantiate(prefab, spline->transform());
  if (!controller) return nullptr;
  // The controller is placed at percent 0 before Initialize and before any unit is created under
  // its transform.
  const spline::SplineSample start = spline->Evaluate(0.0);
  controller->transform()->SetPositionAndRotation(start.position, start.rotation);
  // Without stage data the curve is a flat 1, so the chain runs at its base speed along the whole
  // spline.
  static const engine::AnimationCurve constantOne = engine::AnimationCurve::Constant(0, 1, 1);
  controller->Initialize(spline, &unitConfig, levelStageData ? levelStageData->splineSpeedLimitsCurve : constantOne);
  return controller;
}

// Cycle 1 follows the "before" switch, cycle 2 and later the "after" switch, and 0 or less never
// shuffles.
bool ChainUnitsFactory::ShouldShuffle(int cycle) {
  const auto& rules = BalanceConfig::Remote();
  if (cycle > 1) return rules.shuffleUnitsAfterCycling;
  if (cycle == 1) return rules.shuffleUnitsBeforeCycling;
  return false;
}

std::vector<ChainUnitPreset> ChainUnitsFactory::CreateUnitsPresets(const std::vector<ChainUnitPreset>& unitPresets) const {
  std::vector<ChainUnitPreset> list;
  list.reserve(unitPresets.size());
  for (const ChainUnitPreset& configured : unitPresets) {
    ChainUnitPreset preset = configured;
    if (preset.HasArmor()) {
      preset.health = engine::Mathf::RoundToInt(HealthBalanceCalculator::GetArmoredUnitHealth(spline, levelStageData, preset.index));
      preset.armor = engine::Mathf::RoundToInt(HealthBalanceCalculator::GetUnitArmor(spline, levelStageData, preset.index));
    } else {
      preset.health = engine::Mathf::RoundToInt(HealthBalanceCalculator::GetUnitHealth(spline, levelStageData, preset.index));
    }
    list.push_back(preset);
  }
  // Health and armour were worked out above from each preset's configured index, so they travel
  // with the preset when the shuffle moves it to another slot.
  if (ShouldShuffle(GameLevelsManager::CurrentLevelsCycle()))
    return UnitsShuffleHelper::ShuffleByGroups(list, BalanceConfig::Remote().shuffleUnitsGroupsCount);
  return list;
}

engine::Mesh* ChainUnitsFactory::GetUnitPartRandomMesh(State& s) {
  if (s.partsMeshPool.empty() && s.tempPartsMeshPool.empty()) return nullptr;  // no looks: the template's own
  return Extensions::GetNotRepeatItem(s.partsMeshPool, s.tempPartsMeshPool, 1);
}

ChainUnit* ChainUnitsFactory::CreateStartUnit(ChainUnitBuilder& builder, ChainUnitsController& controller) {
  return builder.Create(ChainUnitType::Start, controller.transform()).AddUnitParts(1).Get();
}

ChainUnit* ChainUnitsFactory::CreateEndUnit(ChainUnitBuilder& builder, ChainUnitsController& controller) {
  return builder.Create(ChainUnitType::End, controller.transform()).AddUnitParts(1).Get();
}

ChainUnit* ChainUnitsFactory::CreateMidUnit(ChainUnitBuilder& builder, ChainUnitsController& controller,
                                            const ChainUnitPreset& preset, State& s) {
  return builder.Create(preset.type, controller.transform())
      .AddUnitParts(preset.partsNumber)
      .AddHealth(static_cast<float>(preset.health))
      .AddArmor(static_cast<float>(preset.armor))
      .AddExp(preset.exp)
      .SetPartsMesh(GetUnitPartRandomMesh(s))
      .Get();
}

engine::Routine ChainUnitsFactory::FeedingRoutine(ChainUnitsController* controller, std::vector<ChainUnitPreset> presets,
                                                  std::shared_ptr<State> state) {
  // The routine runs on the controller, so `controller` is alive whenever it resumes; it reads
  // the factory only through the shared state, so the factory may be gone.
  auto builder = std::make_unique<ChainUnitBuilder>();
  // A reference, not a copy: Stop or Resume called between frames is seen at the next check. The
  // coroutine's own shared_ptr keeps the flag alive.
  const bool& paused = state->isPaused;
  // The head joins through AddUnit, with no room check and no look at the pause flag. Movement has
  // to start here, because later units are admitted only once the chain has moved away from the
  // start.
  if (ChainUnit* head = CreateStartUnit(*builder, *controller)) {
    controller->AddUnit(*head);
    controller->EnableMovement();
  }
  for (const ChainUnitPreset& preset : presets) {
    ChainUnit* unit = CreateMidUnit(*builder, *controller, preset, *state);
    if (!unit) continue;
    engine::Ref<ChainUnit> waiting(unit);
    // While paused, the short-circuit means TryAddUnit is not called at all. After each frame the
    // reference is checked before the condition dereferences the unit again; a unit destroyed
    // while waiting is given up and feeding goes on with the next preset.
    while (paused || !controller->TryAddUnit(*unit)) {
      co_await engine::NextFrame();
      if (!waiting.Get()) break;  // destroyed while waiting
    }
    co_await engine::NextFrame();
  }
  // This waits one frame, not until Resume: the tail may be built during a pause, and the loop
  // below then keeps it out of the chain.
  if (paused) co_await engine::NextFrame();
  ChainUnit* tail = CreateEndUnit(*builder, *controller);
  if (!tail) co_return;
  engine::Ref<ChainUnit> waitingTail(tail);
  while (paused || !controller->TryAddUnit(*tail)) {
    co_await engine::NextFrame();
    if (!waitingTail.Get()) co_return;
  }
}

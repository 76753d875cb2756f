#pragma once
// One chain: keeps its units in order (head first) and all their parts in one list, admits a new
// unit only when the chain has moved far enough from the spline's start to leave room for it,
// moves the chain every frame, routes hits so the head and the tail never take damage, counts
// deaths, closes the gap a dead unit leaves, declares the chain dead, reports the head touching
// the player and runs the revive. The chain moves only while no disable source is held.
//
// Times are seconds of game time; distances world units along the spline.
//
// Lists: a unit leaves `units`, `unitsParts` and the shape effects' lists when it is removed
// after its death, when it is set aside by a revive, when it is destroyed, and when its death
// ends the chain (so nothing ever moves or shapes a dead or destroyed unit). A dead chain is not
// revived. A death during a revive's backward run starts no gap closing (the backward spacing
// closes the gap), so it can never turn into a forward run. Every routine of the chain (movement,
// gap closing, revive, feeding) runs on this object and ends with it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/chains/ChainUnitsSplineMovement.h"
#include "gameplay/chains/effects/ChainEffect.h"
#include "gameplay/chains/effects/ChainTailEffect.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/spline/Spline.h"
#include "platform/tween/Tween.h"

class ChainUnitReviveHelper;
class ChainUnitAnimator;

class ChainUnitsController : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainUnitsController";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  static constexpr std::string_view LevelControllerSource = "level_controller";
  static constexpr std::string_view ControllerSource = "chain_unit_controller";
  static constexpr std::string_view StateBehaviorSource = "state_behavior";

  engine::Event<ChainUnitsController&> OnRevived;
  engine::Event<ChainUnitsController&> OnDeath;
  engine::Event<ChainUnitsController&> OnPlayerCollision;

  engine::Ref<ChainUnitsSplineMovement> splineMovement;
  std::vector<engine::Ref<ChainEffect>> chainEffects;
  engine::Ref<ChainTailEffect> tailEffect;
  int minUnitsCount = 1;
  float updateUnitsPositionTime = 0.5f;
  float updateUnitsPositionDelay = 0.07f;
  int untouchableUnitsCount = 2;

  ChainUnitsController();
  ~ChainUnitsController() override;

  /// `config` and `spline` must outlive the chain (the stage's data and scene); the curve is
  /// copied.
  void Initialize(spline::Spline* spline, const ChainUnitsConfig* config, const engine::AnimationCurve& splineSpeedLimitsCurve);
  bool TryAddUnit(ChainUnit& unit);
  bool HasAvailablePlaceForUnit(const ChainUnit& unit) const;
  void AddUnit(ChainUnit& unit);
  void RemoveUnit(ChainUnit& unit);

  void EnableChain(std::string_view source);
  void DisableChain(std::string_view source, bool isUntouchable);
  bool HasDisableChainSource() const { return !disableChainSources.empty(); }
  void RemoveDisableChainSource(std::string_view source);

  void EnableMovement();
  void DisableMovement();
  /// Stops the chain for a moment and pulls every part toward its place counted from the last
  /// part; nothing at all while the chain is disabled or running backward.
  void UpdateUnitsPosition(std::function<void()> onStartCallback, std::function<void()> onEndCallback);
  void EnablePartsEffects();
  void DisablePartsEffects();
  void EnableChainEffects();
  void DisableChainEffects();
  void InvokeChainDeath();

  /// Throws the chain back along its spline; after the backward run, OnReviveEnd. Does nothing
  /// for a dead chain (logged).
  void OnRevive();
  void MoveBackwards(float moveSpeed, float moveDuration);
  void OnReviveEnd();

  const std::vector<ChainUnit*>& Units() const { return units; }
  const std::vector<ChainUnitPart*>& UnitsParts() const { return unitsParts; }
  const std::vector<std::string>& DisableChainSources() const { return disableChainSources; }
  bool IsDisabled() const { return isDisabled; }
  bool IsUntouchable() const { return isUntouchableStatus; }
  bool IsDead() const { return isDead; }
  bool IsMovingBackwards() const { return isReviving; }
  int MaxUnitsCount() const { return maxUnitsCount; }
  int DeadUnitsCount() const { return deadUnitsCount; }
  bool IsMoving() const { return engine::IsRunning(movementRoutine); }
  bool IsClosingGap() const { return engine::IsRunning(updateUnitsPositionRoutine); }
  const ChainUnitsConfig* Config() const { return config; }
  spline::Spline* Spline() const { return spline; }
  ChainUnitReviveHelper* ReviveHelper() const { return reviveHelper.get(); }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("splineMovement", splineMovement);
    v("chainEffects", chainEffects);
    v("tailEffect", tailEffect);
    v("minUnitsCount", minUnitsCount);
    v("updateUnitsPositionTime", updateUnitsPositionTime);
    v("updateUnitsPositionDelay", updateUnitsPositionDelay);
    v("untouchableUnitsCount", untouchableUnitsCount);
  }

 private:
  /// The animator on the chain's first part (the head's), or null.
  ChainUnitAnimator* HeadAnimator() const;
  struct UnitLinks {
    engine::Subscription death, hit, collision, destroyed;
  };

  void Unit_OnDeath(Unit& unit);
  void Unit_OnHit(Unit& unit, IDamageData& damageData);
  void Unit_OnPlayerCollision(ChainUnit& unit);
  void Unit_OnDestroyed(ChainUnit& unit);
  void ReviveHelper_OnReviveCompleted();
  void SubscribePlayerCollision(ChainUnit& unit);
  /// Takes the unit and its parts out of every list (and its links), nothing else.
  void DropFromLists(ChainUnit& unit);
  engine::Routine MovementRoutine();
  engine::Routine BackwardRoutine(float moveDuration);
  engine::Routine UpdateUnitsPositionRoutine(std::function<void()> onEndCallback);

  std::vector<ChainUnit*> units;
  std::vector<ChainUnitPart*> unitsParts;
  std::unordered_map<ChainUnit*, UnitLinks> links;
  const ChainUnitsConfig* config = nullptr;
  spline::Spline* spline = nullptr;
  engine::AnimationCurve speedCurve;
  engine::RoutineHandle movementRoutine;
  engine::RoutineHandle updateUnitsPositionRoutine;
  std::unique_ptr<ChainUnitReviveHelper> reviveHelper;
  engine::Subscription reviveCompleted;
  tween::Tween reviveEndCall;
  std::vector<std::string> disableChainSources;
  bool isDisabled = false;
  bool isUntouchableStatus = false;
  bool isDead = false;
  bool isReviving = false;
  int maxUnitsCount = 0;
  int deadUnitsCount = 0;
};

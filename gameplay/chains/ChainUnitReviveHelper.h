#pragma once
// The part of a revive that sets units aside and feeds them back. After the backward run, every
// unit but the head with a part nearer the spline's start than the unit's own length is taken off
// the chain and disabled; then, one step at once and one per frame, the front-most unit still
// waiting rejoins as soon as the chain has room for it; when none is left, OnReviveCompleted.
// Its routines run on the chain's controller and end with it. A waiting unit destroyed meanwhile
// is dropped from the queue.
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/spline/Spline.h"

class ChainUnitsController;

class ChainUnitReviveHelper {
 public:
  engine::Event<> OnReviveCompleted;

  ChainUnitReviveHelper(spline::Spline* spline, ChainUnitsController* unitsController);

  void OnReviveStart(const std::vector<ChainUnit*>& inputUnits);
  void OnReviveEnd();
  bool IsPartAtSpawnPoint(const ChainUnitPart& part, double unitLenght) const;
  static bool IsFirstUnitPart(const std::vector<ChainUnit*>& units, const ChainUnitPart& part);

  /// The units waiting to rejoin, from the chain's back toward its front.
  std::vector<ChainUnit*> WaitingUnits() const;

 private:
  engine::Routine SetAsideRoutine(std::vector<ChainUnit*> units);
  engine::Routine ReAddRoutine();

  std::vector<engine::Ref<ChainUnit>> waitingUnits;
  spline::Spline* spline;
  ChainUnitsController* unitsController;
  engine::RoutineHandle reAddRoutine;
};

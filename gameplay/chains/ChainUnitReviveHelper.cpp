/*
 * Clears the start of the spline after a revive's backward run and lets the removed units back in
 * one at a time. OnReviveStart fills the waiting queue and takes those units out of the
 * controller; OnReviveEnd then starts the routine that empties the queue through the controller's
 * TryAddUnit. Both work on the same queue, so the start must come before the end.
 */
#include "gameplay/chains/ChainUnitReviveHelper.h"

#include <algorithm>

#include "gameplay/chains/ChainSplineHelper.h"
#include "gameplay/chains/ChainUnitsController.h"

ChainUnitReviveHelper::ChainUnitReviveHelper(spline::Spline* splineValue, ChainUnitsController* controller)
    : spline(splineValue), unitsController(controller) {}

bool ChainUnitReviveHelper::IsPartAtSpawnPoint(const ChainUnitPart& part, double unitLenght) const {
  if (!spline) return false;
  // The comparison is strict: for a unit of length 4, a part at distance 3.9 counts and one at 4
  // does not.
  return ChainSplineHelper::GetDistanceOnPath(*spline, part.transform()->position()) < unitLenght;
}

bool ChainUnitReviveHelper::IsFirstUnitPart(const std::vector<ChainUnit*>& units, const ChainUnitPart& part) {
  if (units.empty()) return false;
  const auto& parts = units.front()->UnitParts();
  return std::find(parts.begin(), parts.end(), &part) != parts.end();
}

std::vector<ChainUnit*> ChainUnitReviveHelper::WaitingUnits() const {
  std::vector<ChainUnit*> out;
  for (const auto& unit : waitingUnits)
    if (auto* u = unit.Get()) out.push_back(u);
  return out;
}

void ChainUnitReviveHelper::OnReviveStart(const std::vector<ChainUnit*>& inputUnits) {
  engine::StartRoutine(SetAsideRoutine(inputUnits), unitsController);
}

void ChainUnitReviveHelper::OnReviveEnd() {
  engine::StopRoutine(reAddRoutine);
  reAddRoutine = engine::StartRoutine(ReAddRoutine(), unitsController);
}

// Takes the list by value, since RemoveUnit shortens the controller's own list while this one is
// being walked.
engine::Routine ChainUnitReviveHelper::SetAsideRoutine(std::vector<ChainUnit*> units) {
  // From the back of the chain to its front; within a unit from its last part to its first. The
  // head is never set aside.
  for (size_t u = units.size(); u-- > 0;) {
    ChainUnit* unit = units[u];
    const auto& parts = unit->UnitParts();
    for (size_t p = parts.size(); p-- > 0;) {
      if (IsPartAtSpawnPoint(*parts[p], unit->Lenght()) && !IsFirstUnitPart(units, *parts[p])) {
        waitingUnits.emplace_back(unit);
        break;
      }
    }
  }
  for (size_t u = units.size(); u-- > 0;) {
    ChainUnit* unit = units[u];
    const bool waiting = std::any_of(waitingUnits.begin(), waitingUnits.end(),
                                     [unit](const engine::Ref<ChainUnit>& w) { return w.Get() == unit; });
    if (!waiting) continue;
    unitsController->RemoveUnit(*unit);
    unit->SetDisabled(true);
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(u));
  }
  co_await engine::NextFrame();
}

engine::Routine ChainUnitReviveHelper::ReAddRoutine() {
  while (true) {
    // Units destroyed while waiting leave the queue.
    std::erase_if(waitingUnits, [](const engine::Ref<ChainUnit>& w) { return w.Get() == nullptr; });
    if (waitingUnits.empty()) {
      OnReviveCompleted.Invoke();
      co_return;
    }
    // The queue runs from back to front, so its last entry rejoins first: with B ahead of C it
    // holds C, B, and B goes in before C, which restores the old order.
    ChainUnit* front = waitingUnits.back().Get();
    if (unitsController->TryAddUnit(*front)) waitingUnits.pop_back();
    co_await engine::NextFrame();
  }
}

/*
 * Runs a step over the units of a chain, either spreading outward from one unit or on the whole
 * list after a delay. Start turns a unit into its index and passes it to StartFromIndex, which
 * starts the SpreadRoutine coroutine on the controller. AllUnits bypasses the routine and uses a
 * delayed call.
 */
#include "gameplay/states/behaviors/ChainSpread.h"

#include "core/states/StateMachine.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace Core::Characters::States::Behaviors {

ChainUnitsController* ChainSpread::ControllerOf(const ChainUnit* unit) {
  if (!unit || !unit->transform()->parent()) return nullptr;
  return unit->transform()->parent()->GetComponent<ChainUnitsController>();
}

ChainUnitsController* ChainSpread::ControllerOfList(const std::vector<ChainUnit*>& units) {
  // An empty list yields null, since the controller is reached through a unit's parent.
  for (const ChainUnit* unit : units) {
    ChainUnitsController* controller = ControllerOf(unit);
    if (controller && &controller->Units() == &units) return controller;
  }
  return nullptr;
}

bool ChainSpread::Start(ChainUnit& unit, float delay, Step step) {
  ChainUnitsController* controller = ControllerOf(&unit);
  if (!controller) return false;
  const auto& units = controller->Units();
  auto it = std::find(units.begin(), units.end(), &unit);
  if (it == units.end()) return false;
  StartFromIndex(*controller, static_cast<int>(it - units.begin()), delay, std::move(step));
  return true;
}

engine::RoutineHandle ChainSpread::StartFromIndex(ChainUnitsController& controller, int startIndex, float delay, Step step) {
  return engine::StartRoutine(SpreadRoutine(&controller, startIndex, delay, std::move(step)), &controller);
}

// Both sides begin at startIndex, so the first round runs the step on that unit twice. With four
// units and a start of 1, the rounds handle 1 and 1, 0 and 2, then 3, and the next round ends the
// routine.
engine::Routine ChainSpread::SpreadRoutine(ChainUnitsController* controller, int startIndex, float delay, Step step) {
  // `controller` hosts this routine, so it is alive whenever the routine resumes. Units come
  // from its live list at each step and are handled at once, before anything else can run.
  int left = startIndex;
  int right = startIndex;
  while (true) {
    const auto& units = controller->Units();
    bool a = false;
    if (left >= 0) {
      if (left < static_cast<int>(units.size())) a = step(*units[static_cast<size_t>(left)]);
      --left;
    } else if (right >= static_cast<int>(units.size())) {
      co_return;
    }
    bool b = false;
    // `right` stays put while it is past the end, so units appended before the left side runs out
    // are still reached.
    if (right < static_cast<int>(controller->Units().size())) {
      b = step(*controller->Units()[static_cast<size_t>(right)]);
      ++right;
    }
    if (a || b) co_await engine::WaitForSeconds(delay);
    else co_await engine::NextFrame();
  }
}

void ChainSpread::AllUnits(ChainUnitsController& controller, float delay, Step step) {
  engine::Ref<ChainUnitsController> ref(&controller);
  tween::DelayedCall(delay, [ref, step] {
    if (auto* c = ref.Get()) {
      // A copy, so that a step which adds or removes chain units does not invalidate this loop's
      // iterators.
      const std::vector<ChainUnit*> units = c->Units();
      for (ChainUnit* unit : units) step(*unit);
    }
  }).SetTarget(&controller);
}

}  // namespace Core::Characters::States::Behaviors

#pragma once
// The spread that walks outward from a unit along its chain's live unit list: at step k the
// units at s - k and s + k are handled (s: the unit's position, found by walking the list from
// the front; no spread starts for a unit not in the list). A step that changed something is
// followed by `delay` seconds of game time, one that changed nothing by one frame; the routine
// ends when both sides have run out. The list is read live each step, so units that leave or
// join shift the positions; an index that fell past the end of the shrunken list handles
// nothing. The routine runs on the chain's controller: it outlives the state and the unit, and
// ends with the chain.
#include <functional>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "platform/engine/Routine.h"

namespace Core::Characters::States::Behaviors {

class ChainSpread {
 public:
  using Step = std::function<bool(ChainUnit&)>;
  /// The chain controller of a unit (the component on its parent object), or null.
  static ChainUnitsController* ControllerOf(const ChainUnit* unit);
  /// The controller whose live unit list is `units` (the very list, not a copy), or null.
  static ChainUnitsController* ControllerOfList(const std::vector<ChainUnit*>& units);
  /// Starts the spread from `unit`; false (nothing started) when the unit is not in its chain.
  static bool Start(ChainUnit& unit, float delay, Step step);
  /// Starts the spread at a given index of the controller's list.
  static engine::RoutineHandle StartFromIndex(ChainUnitsController& controller, int startIndex, float delay, Step step);
  /// After `delay` seconds of game time, the step on every unit of the chain in list order (a
  /// delayed call bound to the controller).
  static void AllUnits(ChainUnitsController& controller, float delay, Step step);

 private:
  static engine::Routine SpreadRoutine(ChainUnitsController* controller, int startIndex, float delay, Step step);
};

}  // namespace Core::Characters::States::Behaviors

#pragma once
// Routine helpers of the game's toolbox.
#include <string>

#include "platform/engine/Routine.h"

namespace engine {
class Behaviour;
class Text;
}  // namespace engine

namespace Extensions {

/// Stops `routine` on `owner` when it is set; returns whether it was.
bool StopCoroutineSafe(engine::Behaviour* owner, engine::RoutineHandle routine);

/// Counts the number shown by `text` (through `format`, "{0}" standing for the number) from
/// initValue up to maxValue over `duration` seconds of game time, on a routine of the text. A
/// duration of 0 or less shows maxValue at once.
engine::RoutineHandle AnimateText(engine::Text* text, int initValue, int maxValue, const std::string& format,
                                  float duration);

}  // namespace Extensions

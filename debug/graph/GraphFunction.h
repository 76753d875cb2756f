#pragma once
// A surface of the function-plot demo: (u, v) in -1..1 and t in seconds of game time to a point
// in the graph's local space. Single precision throughout.
#include "platform/engine/Vector3.h"

namespace DebugTools {

using GraphFunction = engine::Vector3 (*)(float u, float v, float t);

}  // namespace DebugTools

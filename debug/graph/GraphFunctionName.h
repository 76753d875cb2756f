#pragma once
// The surfaces the function-plot demo can draw; the numbers are what scene data carries.

namespace DebugTools {

enum class GraphFunctionName : int {
  Sine = 0,
  Sine2D = 1,
  MultiSine = 2,
  MultiSine2D = 3,
  Ripple = 4,
  Cylinder = 5,
  Sphere = 6,
  Torus = 7,
};

}  // namespace DebugTools

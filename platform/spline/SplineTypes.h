#pragma once
// Makes the spline component known to content files ("$type": "Spline"). Called once by the layer
// above before content is loaded.

namespace spline {

void RegisterTypes();

}  // namespace spline

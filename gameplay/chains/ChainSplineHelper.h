#pragma once
// The two projections the chain code uses: a point's distance along the spline from its start
// (world units) and the spline's direction there. Both search the whole spline, so the splines a
// chain runs on keep their arms well apart (further than a couple of part lengths).
#include "platform/engine/Vector3.h"
#include "platform/spline/Spline.h"

class ChainSplineHelper {
 public:
  static float GetDistanceOnPath(const spline::Spline& spline, engine::Vector3 point);
  static engine::Vector3 GetDirectionOnPath(const spline::Spline& spline, engine::Vector3 point);
};

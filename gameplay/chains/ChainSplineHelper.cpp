#include "gameplay/chains/ChainSplineHelper.h"

float ChainSplineHelper::GetDistanceOnPath(const spline::Spline& spline, engine::Vector3 point) {
  spline::SplineSample sample;
  spline.Project(point, sample, 0.0, 1.0, false);  // the rotation is not used
  return spline.Length(0.0, sample.percent);
}

engine::Vector3 ChainSplineHelper::GetDirectionOnPath(const spline::Spline& spline, engine::Vector3 point) {
  spline::SplineSample sample;
  spline.Project(point, sample, 0.0, 1.0, false);  // the rotation is not used
  return sample.forward;
}

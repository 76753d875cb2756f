#pragma once
// The spline library's registration (see platform/engine/Libraries.h): the Spline component for
// content ("$type": "Spline"). Registers the tweening library (and what is below it) first.
namespace spline {

struct SplineLibrary {
  static void Register();
};

}  // namespace spline

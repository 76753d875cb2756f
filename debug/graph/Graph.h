#pragma once
// The function-plot demo: keeps a square grid of `_resolution` x `_resolution` point objects
// under its own object and moves them each frame onto one of eight animated surfaces.
//
// Each frame, with t the game time in seconds, n the resolution and step = 2 / n: the point count
// is brought to n x n (new points are copies of the point template, scaled uniformly by step and
// parented here with their local values; surplus points are destroyed from the end of the list,
// last first; existing points keep their scale); then point i x n + j is placed at
// f(u, v, t) with u = step (j + 0.5) - 1 and v = step (i + 0.5) - 1, the cell centres of -1..1.
// Points are made and destroyed only when the resolution changes.
//
// A resolution below 1 keeps no points. A function number outside the eight is logged once and
// the Sine surface is drawn.
#include <array>
#include <string_view>
#include <vector>

#include "debug/graph/GraphFunction.h"
#include "debug/graph/GraphFunctionName.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"

namespace DebugTools {

class Graph : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "DebugTools.Graph";

  static constexpr float PI = 3.1415927f;

  /// The template of one point (scene data).
  engine::Transform* pointPrefab = nullptr;
  /// Points per side.
  int _resolution = 10;
  GraphFunctionName _function = GraphFunctionName::Sine;

  static engine::Vector3 Sine(float u, float v, float t);
  static engine::Vector3 Sine2D(float u, float v, float t);
  static engine::Vector3 MultiSine(float u, float v, float t);
  static engine::Vector3 MultiSine2D(float u, float v, float t);
  static engine::Vector3 Ripple(float u, float v, float t);
  static engine::Vector3 Cylinder(float u, float v, float t);
  static engine::Vector3 Sphere(float u, float v, float t);
  static engine::Vector3 Torus(float u, float v, float t);

  /// The eight surfaces, in the order of GraphFunctionName.
  static constexpr std::array<GraphFunction, 8> _functions = {Sine,   Sine2D,   MultiSine, MultiSine2D,
                                                              Ripple, Cylinder, Sphere,    Torus};

  /// The live points, in creation order.
  const std::vector<engine::Ref<engine::Transform>>& Points() const { return _points; }

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("pointPrefab", pointPrefab);
    v("_resolution", _resolution);
    v("_function", _function);
  }

 private:
  void ManagePoints(int count, float step);
  void AddPoint(float step);
  void RemovePoint();

  std::vector<engine::Ref<engine::Transform>> _points;
  /// The function number last logged as unknown (logged once per value).
  int reportedFunction = -1;
  bool reportedNoTemplate = false;
};

}  // namespace DebugTools

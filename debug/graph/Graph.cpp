/*
 * Draws an animated surface by moving a grid of point objects. Update checks the chosen function,
 * has ManagePoints bring the point list to the wanted size, then writes each point's local
 * position from the function's result. The surface functions depend only on u, v and t, so the
 * choice can change between frames with no state to carry over.
 */
#include "debug/graph/Graph.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace DebugTools {

using engine::Vector3;

Vector3 Graph::Sine(float u, float v, float t) { return {u, std::sin(PI * (u + t)), v}; }

Vector3 Graph::Sine2D(float u, float v, float t) {
  return {u, (std::sin(PI * (u + t)) + std::sin(PI * (v + t))) * 0.5f, v};
}

// The two waves add up to at most 1 + 0.5 = 1.5, so the factor 2/3 keeps the height within -1..1.
Vector3 Graph::MultiSine(float u, float v, float t) {
  return {u, (std::sin(PI * (u + t)) + 0.5f * std::sin(2 * PI * (u + 2 * t))) * 0.6666667f, v};
}

// The amplitudes sum to 4 + 1 + 0.5 = 5.5 and the factor is 1 / 5.5, which again keeps the height
// within -1..1.
Vector3 Graph::MultiSine2D(float u, float v, float t) {
  const float y = 4 * std::sin(PI * (u + v + 0.5f * t)) + std::sin(PI * (u + t)) + 0.5f * std::sin(2 * PI * (v + 2 * t));
  return {u, y * 0.18181819f, v};
}

// The 1 in the divisor prevents a division by zero at the centre, where d is 0; the height fades
// outwards, to at most 1/11 at d = 1.
Vector3 Graph::Ripple(float u, float v, float t) {
  const float d = std::sqrt(u * u + v * v);
  return {u, std::sin(PI * (4 * d - t)) / (1 + 10 * d), v};
}

Vector3 Graph::Cylinder(float u, float v, float t) {
  const float r = 0.8f + 0.2f * std::sin(PI * (6 * u + 2 * v + t));
  return {r * std::sin(PI * u), v, r * std::cos(PI * u)};
}

// The radius r stays within 0.6..1, and s shrinks to 0 at v = -1 and v = 1, which closes the
// surface at its poles.
Vector3 Graph::Sphere(float u, float v, float t) {
  const float r = 0.8f + 0.1f * std::sin(PI * (6 * u + t)) + 0.1f * std::sin(PI * (4 * v + t));
  const float s = r * std::cos(PI * v / 2);
  return {s * std::sin(PI * u), r * std::sin(PI * v / 2), s * std::cos(PI * u)};
}

// The ring radius r1 is 0.55..0.75 and the tube radius r2 is 0.15..0.25, so the surface reaches at
// most 1 from the axis.
Vector3 Graph::Torus(float u, float v, float t) {
  const float r1 = 0.65f + 0.1f * std::sin(PI * (6 * u + t));
  const float r2 = 0.2f + 0.05f * std::sin(PI * (4 * v + t));
  const float s = r1 + r2 * std::cos(PI * v);
  return {s * std::sin(PI * u), r2 * std::sin(PI * v), s * std::cos(PI * u)};
}

void Graph::Update() {
  const float t = engine::Time::time();
  int index = static_cast<int>(_function);
  if (index < 0 || index >= static_cast<int>(_functions.size())) {
    if (reportedFunction != index) {
      reportedFunction = index;
      engine::Debug::LogError("Graph: there is no function " + std::to_string(index) + "; the Sine surface is drawn.",
                              this);
    }
    index = 0;
  }
  const GraphFunction f = _functions[static_cast<size_t>(index)];
  const int n = _resolution > 0 ? _resolution : 0;
  // Resolution 10 gives step 0.2, so u and v run from 0.2 * 0.5 - 1 = -0.9 to 0.2 * 9.5 - 1 = 0.9.
  const float step = n > 0 ? 2.0f / static_cast<float>(n) : 0.0f;
  ManagePoints(n * n, step);
  // The index i * n + j below relies on exactly n * n entries; without a template the list can be
  // shorter.
  if (static_cast<int>(_points.size()) != n * n) return;
  for (int i = 0; i < n; ++i) {
    const float v = step * (static_cast<float>(i) + 0.5f) - 1;
    for (int j = 0; j < n; ++j) {
      const float u = step * (static_cast<float>(j) + 0.5f) - 1;
      if (engine::Transform* point = _points[static_cast<size_t>(i * n + j)].Get()) point->localPosition = f(u, v, t);
    }
  }
}

void Graph::ManagePoints(int count, float step) {
  // A point destroyed from outside leaves the list, so the count is of live points.
  std::erase_if(_points, [](const engine::Ref<engine::Transform>& p) { return p.Get() == nullptr; });
  const int have = static_cast<int>(_points.size());
  if (have == count) return;
  if (have < count) {
    for (int k = have; k < count; ++k) {
      AddPoint(step);
      // Without a template no point can be made; the frame stops at the count check.
      if (static_cast<int>(_points.size()) == k) return;
    }
    return;
  }
  // Going from 10 points per side to 8 removes 100 - 64 = 36 points.
  for (int k = have; k > count; --k) RemovePoint();
}

void Graph::AddPoint(float step) {
  if (pointPrefab == nullptr) {
    if (!reportedNoTemplate) {
      reportedNoTemplate = true;
      engine::Debug::LogError("Graph: no point template is set; nothing is drawn.", this);
    }
    return;
  }
  engine::GameObject* copy = engine::Instantiate(pointPrefab->gameObject(), transform(), false);
  copy->transform()->localScale = Vector3(step, step, step);
  _points.emplace_back(copy->transform());
}

// The list must not be empty, which ManagePoints ensures by calling this only while there are more
// points than wanted.
void Graph::RemovePoint() {
  engine::Transform* point = _points.back().Get();
  _points.pop_back();
  if (point) engine::Destroy(point->gameObject());
}

}  // namespace DebugTools

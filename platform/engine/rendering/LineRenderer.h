#pragma once
// A line through points (world space, or the object's local space without useWorldSpace), drawn
// with a width from startWidth to endWidth. State only. Reading or writing a point outside
// [0, positionCount) is ignored (reads give the zero vector).
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/rendering/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static constexpr std::string_view TypeName = "LineRenderer";

  LineRenderer() = default;

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Grows with zero points or drops the last ones.
  void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  void SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
  }
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero;
  }
  /// Replaces every point (the count becomes the list's).
  void SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }

  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("positions", positions);
    v("useWorldSpace", useWorldSpace);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
  }
};

}  // namespace engine

#pragma once
// Fixed-size cells in a grid: filled along startAxis from startCorner, as many per row (or
// column) as fit, or exactly constraintCount columns or rows.
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view TypeName = "GridLayoutGroup";

  enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis : int { Horizontal = 0, Vertical = 1 };
  enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup();

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
  }

 private:
  int CellsPerRow(float width) const;
};

}  // namespace engine

#pragma once
// Layout groups place their active children in sibling order.
//
// Horizontal and vertical groups line the children up along their axis with `spacing` between
// them, inside `padding`. Along each axis, with childControl the group sets the children's sizes
// from their layout sizes (a LayoutElement's values, a nested group's computed size, else 0) and
// with childForceExpand hands out the extra space (every child counts as flexible); without
// childControl a child keeps its size. Whatever space is left over is shared by childAlignment.
// The grid (GridLayoutGroup.h) places fixed-size cells in rows or columns.
//
// The canvases lay out again what something marked (LayoutRebuilder.h: a child came, went, or
// changed size; the group's own rectangle or properties changed), and a group re-places its
// children when the result differs from what it placed last time or when its layout was marked
// for rebuild; so a tween that moves a laid-out child keeps its effect until the layout changes,
// as on a device. LayoutRebuilder holds the immediate rebuild.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;
struct LayoutPropertySnapshot;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const;

  /// Sizes computed by the last layout pass (padding included), per axis 0 (x) and 1 (y).
  float GetTotalMinSize(int axis) const { return totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible[axis]; }

  // Layout steps (LayoutRebuilder runs them: inputs bottom up, then placement top down, the
  // horizontal axis first).
  virtual void CalculateLayoutInput(int axis) = 0;
  virtual void SetLayout(int axis) = 0;
  /// Applies the placements of SetLayout when they differ from the last ones (or when forced).
  void Commit(int axis, bool force);

  void OnEnable() override;
  void OnDisable() override;
  /// The next layout pass re-places the children even if nothing changed.
  void MarkDirty() { dirty[0] = dirty[1] = true; }

  template <class V>
  void Fields(V& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
  }

 protected:
  /// The active children that take part (sibling order), gathered for the current pass.
  std::vector<RectTransform*> rectChildren;
  void CollectChildren();
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  /// Queues the child's placement along an axis: `pos` from the left (x) or top (y) edge, with
  /// a size, or keeping its own size.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  /// Takes the concrete type's properties (its Fields) for the change check (LayoutRebuilder).
  bool (*takeSnapshot)(Behaviour& component, LayoutPropertySnapshot& last) = nullptr;

 private:
  struct Placement {
    RectTransform* child;
    uint64_t id;
    float anchored;
    float size;
    bool sized;
    bool operator==(const Placement& o) const {
      return id == o.id && anchored == o.anchored && size == o.size && sized == o.sized;
    }
  };
  float totalMin[2] = {0, 0};
  float totalPreferred[2] = {0, 0};
  float totalFlexible[2] = {0, 0};
  std::vector<Placement> pending[2];
  std::vector<Placement> applied[2];
  bool dirty[2] = {true, true};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  HorizontalOrVerticalLayoutGroup();

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
  }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view TypeName = "HorizontalLayoutGroup";

  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view TypeName = "VerticalLayoutGroup";

  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine

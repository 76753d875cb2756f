/*
 * Lays out UI trees in two passes, widths first and then heights. In each pass the groups measure
 * themselves from the leaves up, then fitters and groups set sizes and positions from the root
 * down, so a child group works inside the size its parent has just given it. Placements are
 * gathered in pending lists and written by Commit when they differ from the last ones applied.
 * Enabled layout components are watched for changed properties; changes queue rects, and
 * RebuildMarked turns the queue into a list of distinct layout roots and updates each one.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {
// A disabled element counts as no element at all, so its sizes fall back to the group's.
LayoutElement* ElementOf(const RectTransform* rect) {
  LayoutElement* e = rect->GetComponent<LayoutElement>();
  return e && e->isActiveAndEnabled() ? e : nullptr;
}
// With several groups on one object, the first enabled one in component order is used, the same
// choice UpdateLayout makes.
LayoutGroup* GroupOf(const GameObject* g) {
  if (!g) return nullptr;
  for (auto& c : g->AllComponents())
    if (auto* group = detail::ComponentAs<LayoutGroup>(c.get()); group && group->isActiveAndEnabled()) return group;
  return nullptr;
}
LayoutGroup* GroupOf(const RectTransform* rect) { return GroupOf(rect->gameObject()); }

/// The three layout sizes along an axis, with one look-up of the element and the group.
void SizesOf(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
  LayoutElement* e = ElementOf(rect);
  LayoutGroup* g = GroupOf(rect);
  // A value of 0 or more on the element wins over the group's total; with neither an element value
  // nor a group the size is 0.
  min = 0;
  if (e != nullptr && (axis == 0 ? e->minWidth : e->minHeight) >= 0) min = axis == 0 ? e->minWidth : e->minHeight;
  else if (g != nullptr) min = g->GetTotalMinSize(axis);
  // Preferred starts at the minimum and never drops below it: a minimum of 50 with a preferred
  // size of 30 gives 50. The interpolation in SetChildrenAlongAxis relies on this order.
  preferred = min;
  if (e != nullptr && (axis == 0 ? e->preferredWidth : e->preferredHeight) >= 0)
    preferred = std::max(min, axis == 0 ? e->preferredWidth : e->preferredHeight);
  else if (g != nullptr) preferred = std::max(min, g->GetTotalPreferredSize(axis));
  flexible = 0;
  if (e != nullptr && (axis == 0 ? e->flexibleWidth : e->flexibleHeight) >= 0)
    flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
  else if (g != nullptr) flexible = std::max(0.0f, g->GetTotalFlexibleSize(axis));
}
}  // namespace

// ---------------------------------------------------------------- LayoutGroup

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::OnEnable() {
  MarkDirty();
  LayoutRebuilder::Watch(this, takeSnapshot);
}

void LayoutGroup::OnDisable() {
  // Children keep where they are; the next time the group runs it places them afresh.
  applied[0].clear();
  applied[1].clear();
  MarkDirty();
  LayoutRebuilder::Unwatch(this);
}

// Watch needs a snapshot function made for the concrete class, and the shared OnEnable passes on
// this pointer. It has to be set before the group is enabled; a null pointer makes Watch return
// without watching.
HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup() {
  takeSnapshot = &LayoutRebuilder::Snapshot<HorizontalOrVerticalLayoutGroup>;
}

GridLayoutGroup::GridLayoutGroup() { takeSnapshot = &LayoutRebuilder::Snapshot<GridLayoutGroup>; }

// Rebuilds the child list in sibling order, which is also the placing order. Destroyed and
// inactive children and those with a plain transform are left out. The list is refilled in the
// width pass and reused for the heights, so the width calculation has to come first.
void LayoutGroup::CollectChildren() {
  rectChildren.clear();
  GameObject* g = gameObject();
  if (!g) return;
  for (size_t i = 0; i < g->childCount(); ++i) {
    GameObject* c = g->GetChild(i);
    if (c->IsDestroyed() || !c->activeInHierarchy()) continue;
    auto* r = RectTransform::Of(c->transform());
    if (!r) continue;
    LayoutElement* e = c->GetComponent<LayoutElement>();  // a cached type look-up, no cast
    // The ignoreLayout flag counts only while its element is enabled; disabling the element brings
    // the child back into the layout.
    if (e && e->isActiveAndEnabled() && e->ignoreLayout) continue;
    rectChildren.push_back(r);
  }
}

// Splits the alignment number into column and row of a three by three table, as 0, 0.5 or 1. Value
// 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Takes the content size without padding and adds the padding itself. With a width of 200, padding
// of 10 on both sides and content of 100, the surplus is 80; centred, the content starts at 10 +
// 40 = 50. Content that is too large makes the surplus negative, so anything but start alignment
// moves it back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// These totals are what a parent group, a fitter and this group's own SetLayout read afterwards,
// so they must be stored before any of those run for the axis.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin[axis] = min;
  totalPreferred[axis] = preferred;
  totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  // pos is measured from the left or top edge, while anchored positions refer to the pivot and y
  // grows upwards. With pos 10, size 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 -
  // 20 = -30.
  float anchored = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1 - child->pivot()[axis]);
  pending[axis].push_back(Placement{child, child->GetInstanceID(), anchored, size, true});
}

// Places the child at the size it already has. The size is still needed to find the pivot and is
// recorded with the placement, but the false flag keeps Commit from writing it.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  float size = child->sizeDelta()[axis];
  float anchored = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1 - child->pivot()[axis]);
  pending[axis].push_back(Placement{child, child->GetInstanceID(), anchored, size, false});
}

// Writes the gathered placements of one axis and remembers them. When nothing is forced or dirty
// and the list equals the last one applied, the children are not touched, so a repeated pass
// causes no transform changes.
void LayoutGroup::Commit(int axis, bool force) {
  std::vector<Placement>& now = pending[axis];
  if (force || dirty[axis] || now != applied[axis]) {
    for (const Placement& p : now) {
      RectTransform* c = p.child;
      Vector2 anchoredPos = c->anchoredPosition();
      anchoredPos[axis] = p.anchored;
      Vector2 up(0, 1);
      // The computed positions count from the parent's top left corner, so both anchors must sit
      // there; other anchors would give the same numbers another meaning.
      if (c->anchorMin().x != 0 || c->anchorMin().y != 1 || c->anchorMax().x != 0 || c->anchorMax().y != 1)
        c->SetAnchors(up, up);
      if (p.sized && c->sizeDelta()[axis] != p.size) {
        Vector2 size = c->sizeDelta();
        size[axis] = p.size;
        c->SetSizeDelta(size);
      }
      // The position was read before the anchors and size were changed and is written last, so the
      // value on the other axis is carried over unchanged.
      c->SetAnchoredPosition(anchoredPos);
    }
    applied[axis] = now;
    dirty[axis] = false;
  }
  // Cleared even when nothing was written; otherwise the next pass would append to this one's
  // placements.
  now.clear();
}

// ---------------------------------------------------------------- horizontal and vertical

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled asks for exactly its present size, so it can neither
  // shrink nor grow.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    SizesOf(child, axis, min, preferred, flexible);
  }
  // Raising the weight to at least 1 gives children without a flexible size an equal share: two of
  // them with a surplus of 60 get 30 each.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  if (axis == 0) CollectChildren();
  float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float tMin = combinedPadding, tPreferred = combinedPadding, tFlexible = 0;
  // True when this axis crosses the stacking direction: the width of a vertical group or the
  // height of a horizontal one. Crosswise the largest child decides the total; along the stack the
  // sizes add up.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      tMin = std::max(min + combinedPadding, tMin);
      tPreferred = std::max(preferred + combinedPadding, tPreferred);
      tFlexible = std::max(flexible, tFlexible);
    } else {
      tMin += min + spacing;
      tPreferred += preferred + spacing;
      tFlexible += flexible;
    }
  }
  // The loop adds a gap after every child, one too many. Three children of 50 with spacing 10 and
  // padding 20 give 20 + 180 - 10 = 190. An empty group has no gap to take back.
  if (!alongOtherAxis && !rectChildren.empty()) {
    tMin -= spacing;
    tPreferred -= spacing;
  }
  tPreferred = std::max(tMin, tPreferred);
  SetLayoutInputForAxis(tMin, tPreferred, tFlexible, axis);
}

// Turns the totals from CalcAlongAxis for the same axis into placements. It reads the group's
// current rect, so a parent or fitter that resizes the group has to act first.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform()->rect().size()[axis];
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  if (alongOtherAxis) {
    float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : rectChildren) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // The child gets the inner size, but no less than its minimum and, unless flexible, no more
      // than its preferred size. With an inner size of 180, a minimum of 50 and a preferred size
      // of 100 it gets 100; a flexible child gets 180.
      float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // An uncontrolled child keeps its size and is aligned inside the space reserved for it.
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Nobody can take the surplus, so the whole block is aligned instead. GetStartOffset adds the
    // padding again, which is why it is subtracted from the total here.
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      // Surplus per unit of flexible size: 60 spare over a total weight of 3 gives 20, so a child
      // of weight 2 grows by 40.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // Tells how far between minimum and preferred the children can grow. A size of 150 between
  // totals of 100 and 200 gives 0.5, so a child with 40 and 80 becomes 60. Equal totals would
  // divide by zero; the factor then stays 0, and minimum and preferred are the same anyway.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : rectChildren) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      // The child stays at its own size within its share: a share of 100, a size of 60 and centre
      // alignment shift it by 20.
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  }
}

// ---------------------------------------------------------------- grid

int GridLayoutGroup::CellsPerRow(float width) const {
  // A step of zero or less cannot be divided by; the huge count puts all children in one row.
  if (cellSize.x + spacing.x <= 0) return std::numeric_limits<int>::max();
  // One spacing is added because n cells have n - 1 gaps. A width of 320 without padding, cells of
  // 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding error from turning an
  // exact fit into 2, and the maximum keeps one cell in a grid that is too narrow.
  return std::max(1, Mathf::FloorToInt((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) {
    CollectChildren();
    int count = static_cast<int>(rectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
      // Rounds up to whole columns: 5 children in 2 rows give 3. The small subtraction stops an
      // exact quotient with a rounding error from gaining a column.
      minColumns = preferredColumns =
          Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(std::max(constraintCount, 1)) - 0.001f);
    } else {
      minColumns = 1;
      // Aims at a roughly square grid: 10 children have a root of about 3.16 and so prefer 4
      // columns.
      preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    float pad = static_cast<float>(padding.horizontal());
    // The last column has no gap after it. Three columns of 100 with spacing 10 and padding 20
    // need 20 + 330 - 10 = 340. The flexible size of -1 reads as 0 in SizesOf.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
    return;
  }
  int count = static_cast<int>(rectChildren.size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(std::max(constraintCount, 1)) - 0.001f);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    // The row count depends on the width already applied, so heights can be measured only after
    // the width pass has set the sizes.
    int perRow = CellsPerRow(rectTransform()->rect().width);
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(perRow));
  }
  float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  int count = static_cast<int>(rectChildren.size());
  // Returning here also protects the clamps below, whose upper bound would be 0 and lie under
  // their lower bound of 1.
  if (count == 0) return;
  Rect r = rectTransform()->rect();
  int cellCountX = 1, cellCountY = 1;
  int cc = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = cc;
    // Division rounded up: 7 children in 3 columns take 2 full rows and 1 more.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = cc;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = CellsPerRow(r.width);
    cellCountY = cellSize.y + spacing.y <= 0
                     ? std::numeric_limits<int>::max()
                     : std::max(1, Mathf::FloorToInt((r.height - static_cast<float>(padding.vertical()) + spacing.y +
                                                      0.001f) / (cellSize.y + spacing.y)));
  }
  // The corner number holds two choices: the remainder by 2 is the right side, the quotient is the
  // bottom. Value 2 gives 0 and 1, the lower left.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Columns in use, not columns that fit: two children with room for three give 2, so the
    // alignment works on the occupied block.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  }
  Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  float start = GetStartOffset(axis, required[axis]);
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells per row, child 4 lands in column 1 of row 1, both counted from 0.
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Starting from the right mirrors the column: with 3 columns in use, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    int p = axis == 0 ? px : py;
    SetChildAlongAxis(rectChildren[static_cast<size_t>(i)], axis,
                      start + (cellSize[axis] + spacing[axis]) * static_cast<float>(p), cellSize[axis]);
  }
}

// ---------------------------------------------------------------- fitter, utility, rebuilder

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Watch(this, &LayoutRebuilder::Snapshot<ContentSizeFitter>); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unwatch(this); }
// Watching an element as well lets a change to its plain size fields trigger a layout.
void LayoutElement::OnEnable() { LayoutRebuilder::Watch(this, &LayoutRebuilder::Snapshot<LayoutElement>); }
void LayoutElement::OnDisable() { LayoutRebuilder::Unwatch(this); }

// Sizes the object from its own element and group, using the group's totals for this axis. It
// therefore runs after the measuring step and before the group on the same object places its
// children.
void ContentSizeFitter::SetLayout(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* r = RectTransform::Of(transform());
  if (fit == FitMode::Unconstrained || !r) return;
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
  // An unchanged size is not written again, which avoids needless transform changes.
  if (r->rect().size()[axis] != size) r->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}


// A group's share of the answer comes from its last measuring step, so a call between layouts can
// return older totals.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  float min, preferred, flexible;
  SizesOf(rect, axis, min, preferred, flexible);
  return min;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float min, preferred, flexible;
  SizesOf(rect, axis, min, preferred, flexible);
  return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  float min, preferred, flexible;
  SizesOf(rect, axis, min, preferred, flexible);
  return flexible;
}

void LayoutRebuilder::UpdateLayout(RectTransform* root, bool force) {
  if (!root || !root->gameObject()) return;
  // The layout controllers of the tree, depth first (kept between calls: no allocation per frame).
  struct Node {
    LayoutGroup* group;
    ContentSizeFitter* fitter;
  };
  // Being static, both lists are shared by all calls: a nested call from within a layout would
  // overwrite the outer one's nodes.
  static std::vector<Node> nodes;
  static std::vector<GameObject*> stack;
  nodes.clear();
  stack.assign(1, root->gameObject());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Skipping before the children are pushed drops the whole subtree of an inactive or destroyed
    // object.
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    Node n{nullptr, nullptr};
    if (RectTransform::Of(g->transform())) {
      for (auto& c : g->AllComponents()) {
        if (auto* lg = detail::ComponentAs<LayoutGroup>(c.get()); lg && !n.group && lg->isActiveAndEnabled()) n.group = lg;
        if (auto* f = detail::ComponentAs<ContentSizeFitter>(c.get()); f && !n.fitter && f->isActiveAndEnabled())
          n.fitter = f;
      }
    }
    if (n.group || n.fitter) nodes.push_back(n);
    // Pushed last to first, so that the first child is popped first and the nodes keep hierarchy
    // order, parents before their children.
    for (size_t i = g->childCount(); i > 0; --i) stack.push_back(g->GetChild(i - 1));
  }
  for (int axis = 0; axis < 2; ++axis) {
    for (size_t i = nodes.size(); i > 0; --i)  // children before their parents
      if (LayoutGroup* g = nodes[i - 1].group) g->CalculateLayoutInput(axis);
    // Forward order sizes parents before the groups inside them. On one object the fitter goes
    // first, so that the group places its children in the final size.
    for (const Node& n : nodes) {
      if (n.fitter) n.fitter->SetLayout(axis);
      if (n.group) {
        n.group->SetLayout(axis);
        n.group->Commit(axis, force);
      }
    }
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  root->ForceUpdateRectTransforms();
  // Forcing makes Commit write even unchanged placements, which puts back children that were moved
  // by hand since the last layout.
  UpdateLayout(root, true);
}

// The parent's groups are marked too, since this rect's size may feed their layout. Only the rect
// itself is queued; LayoutRoot finds the way up later.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  for (LayoutGroup* g : rect->GetComponents<LayoutGroup>()) g->MarkDirty();
  if (Transform* p = rect->parent())
    if (p->gameObject())
      for (LayoutGroup* g : p->gameObject()->GetComponents<LayoutGroup>()) g->MarkDirty();
  SetDirty(rect);
}

// ---------------------------------------------------------------- marks and watches

namespace {
// Holds a plain pointer, so a component must be unwatched before it goes away; the OnDisable
// methods here do that.
struct Watched {
  Behaviour* component;
  LayoutRebuilder::SnapshotFn take;
  LayoutPropertySnapshot last;
};
struct LayoutState {
  std::vector<RectTransform*> marked;  // since the last canvas update; null: gone meanwhile
  std::vector<RectTransform*> batch;   // the marks being laid out (kept between passes)
  std::vector<RectTransform*> roots;   // their layout roots, each once
  std::vector<Watched> watched;        // enabled layout components
};
LayoutState& LS() {
  static LayoutState s;
  return s;
}

RectTransform* RectOf(Behaviour* component) { return RectTransform::Of(component->transform()); }

/// The highest rect transform reached from `r` through parents that have an enabled group.
RectTransform* LayoutRoot(RectTransform* r) {
  // Climbing stops at the first parent without an enabled group. A label in a row inside a column
  // yields the column, since a change in the label can resize both.
  RectTransform* root = r;
  for (Transform* p = r->parent(); p; p = p->parent()) {
    RectTransform* pr = RectTransform::Of(p);
    if (!pr || !GroupOf(p->gameObject())) break;
    root = pr;
  }
  return root;
}

/// Laid out by the canvas update: active, and on or under an enabled canvas.
bool OnACanvas(const RectTransform* r) {
  const GameObject* g = r->gameObject();
  if (!g || !g->activeInHierarchy()) return false;
  for (; g; g = g->parent())
    for (auto& c : g->AllComponents())
      if (auto* canvas = detail::ComponentAs<Canvas>(c.get()); canvas && canvas->isActiveAndEnabled()) return true;
  return false;
}
}  // namespace

void LayoutRebuilder::SetDirty(RectTransform* rect) {
  // The layoutQueued flag keeps a rect from being listed twice without a search. Whoever empties
  // the list must clear the flag, or the rect could not be queued again.
  if (!rect || rect->layoutQueued || rect->IsDestroyed()) return;
  const GameObject* g = rect->gameObject();
  if (!g || !g->IsLive()) return;  // a template is laid out once it is copied into a scene
  rect->layoutQueued = true;
  LS().marked.push_back(rect);
}

// The entry becomes null instead of being erased, so the readers of the list test for null.
void LayoutRebuilder::Forget(RectTransform* rect) { std::replace(LS().marked.begin(), LS().marked.end(), rect, static_cast<RectTransform*>(nullptr)); }

void LayoutRebuilder::Watch(Behaviour* component, SnapshotFn take) {
  if (!component || !take) return;
  // Removing an older entry first keeps one entry per component.
  Unwatch(component);
  Watched w{component, take, {}};
  // Stores the starting values, so the next update does not take them for a change; the layout
  // needed now is requested directly below.
  take(*component, w.last);  // the properties now
  LS().watched.push_back(w);
  SetDirty(RectOf(component));
}

void LayoutRebuilder::Unwatch(Behaviour* component) {
  auto& list = LS().watched;
  auto it = std::find_if(list.begin(), list.end(), [&](const Watched& w) { return w.component == component; });
  // A component that is not watched changes nothing and queues no layout.
  if (it == list.end()) return;
  list.erase(it);
  SetDirty(RectOf(component));
}

void LayoutRebuilder::RebuildMarked() {
  LayoutState& s = LS();
  // Layout properties are plain fields: a changed one is noticed here.
  for (Watched& w : s.watched)
    if (w.take(*w.component, w.last)) SetDirty(RectOf(w.component));
  if (s.marked.empty()) return;
  // The marks of this pass are taken first, so that what the pass itself changes (a group sizing
  // its children) is marked for the next update, where it settles.
  s.batch.swap(s.marked);
  s.roots.clear();
  // The flags are cleared before any layout runs, so that a rect changed during the pass can be
  // queued again for the next one.
  for (RectTransform* r : s.batch)
    if (r) r->layoutQueued = false;
  for (RectTransform* r : s.batch) {
    if (!r || r->IsDestroyed()) continue;
    RectTransform* root = LayoutRoot(r);
    // Several marked siblings usually share a root; the search keeps it from being laid out once
    // per mark.
    if (std::find(s.roots.begin(), s.roots.end(), root) == s.roots.end() && OnACanvas(root)) s.roots.push_back(root);
  }
  // Emptied but with its storage kept; the next swap hands it to the queue as an empty list.
  s.batch.clear();
  // Laying out calls no game code: the roots stay as they are meanwhile.
  for (RectTransform* root : s.roots) UpdateLayout(root, false);
}

void LayoutRebuilder::Reset() {
  LayoutState& s = LS();
  // Without clearing the flags, SetDirty would ignore these rects from then on.
  for (RectTransform* r : s.marked)
    if (r) r->layoutQueued = false;
  s.marked.clear();
  s.watched.clear();
  positionsDirty = false;
}

size_t LayoutRebuilder::PendingCount() {
  size_t n = 0;
  // Counts the entries still in place, leaving out those that Forget set to null.
  for (RectTransform* r : LS().marked) n += r != nullptr;
  return n;
}

}  // namespace engine

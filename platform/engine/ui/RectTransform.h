#pragma once
// The placement of a UI element: a rectangle anchored in its parent's rectangle.
//
// The stored state is what content files and layout code speak in: anchors (fractions of the
// parent rectangle), the pivot (a fraction of the element's own rectangle), the anchored
// position (the pivot's offset from the anchor reference point) and the size delta (the size
// beyond what the anchors span). The rectangle is
//   size     = parent size x (anchorMax - anchorMin) + sizeDelta
//   rect     = (-pivot x size, size)                      (in the element's own space)
//   local xy = anchoredPosition + parent.rect.min + parent.rect.size x lerp(anchorMin, anchorMax, pivot)
// An element whose parent has no rectangle (a root canvas, a template root) measures against the
// screen: the rectangle (0, 0, Screen::width, Screen::height) of its parent's space. Canvases are
// screen-space overlays, so world units are screen pixels.
//
// Transform::localPosition is kept in step with the anchored position: writes through this class
// update it at once (and the children's, when the rectangle changes size), a localPosition
// written by other code (a tween, SetPosition, SetParent keeping the world pose) is taken over as
// the new anchored position, and a parent change that keeps local values keeps the anchored
// position (the element keeps its place relative to its new anchors); after every parent change
// (SetParent, Instantiate) the element and everything below it are re-placed at once. UI
// components and the per-frame UI pass call SyncChain/SyncTree so positions read through
// Transform stay right after other changes (a resized screen).
#include <array>
#include <string_view>
#include <type_traits>

#include "platform/engine/JsonFwd.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"

namespace engine {

class RectTransform : public Transform {
 public:
  static constexpr std::string_view TypeName = "RectTransform";

  enum class Axis : int { Horizontal = 0, Vertical = 1 };
  enum class Edge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() { asRect = this; }
  ~RectTransform() override;

  /// The transform as a RectTransform, or nullptr when it is another kind (no dynamic_cast:
  /// per-frame UI code uses this).
  static RectTransform* Of(Transform* t) { return t ? t->asRect : nullptr; }
  static const RectTransform* Of(const Transform* t) { return t ? t->asRect : nullptr; }

  Vector2 anchorMin() const { return anchorMinValue; }
  Vector2 anchorMax() const { return anchorMaxValue; }
  Vector2 pivot() const { return pivotValue; }
  Vector2 sizeDelta() const { return sizeDeltaValue; }
  Vector2 anchoredPosition() const;
  /// Lower-left corner relative to the lower-left anchor, and upper-right to the upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  /// The rectangle in the element's own space.
  Rect rect() const;

  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors the element to one edge of the parent, `inset` from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Corners in the element's own space and in world space: bottom-left, top-left, top-right,
  /// bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  /// The rectangle of the parent this element measures against (see the top of this file).
  Rect parentRect() const;

  /// Brings localPosition in step for every ancestor (top down) and this element.
  void SyncChain();
  /// Brings localPosition in step for this element and every descendant.
  void SyncTree();
  /// Both: the whole chain above and the tree below.
  void ForceUpdateRectTransforms();

  void CopyPoseFrom(const Transform& other) override;
  void BringPoseInStep() override { Sync(); }
  /// Re-places the element by its anchors in the new parent's rectangle.
  void OnTransformParentChanged() override;
  /// The layout around the element is laid out again (LayoutRebuilder::SetDirty).
  void OnTransformChildrenChanged() override;
  void OnActiveInHierarchyChanged() override;

  /// Content gives a UI element's placement here ("$type": "RectTransform"); an anchored
  /// position read from content is the truth from then on. Written out or copied, the anchored
  /// position is the effective one (a copy is placed by it under its new parent).
  template <class V>
  void Fields(V& v) {
    if constexpr (!std::is_same_v<V, JsonReader>) FoldAnchored();
    const Vector2 before = anchoredValue;
    v("anchorMin", anchorMinValue);
    v("anchorMax", anchorMaxValue);
    v("anchoredPosition", anchoredValue);
    v("sizeDelta", sizeDeltaValue);
    v("pivot", pivotValue);
    if constexpr (std::is_same_v<V, JsonReader>) {
      if (anchoredValue.x != before.x || anchoredValue.y != before.y) state = SyncState::Anchored;
      FieldsRead();
    }
  }

 private:
  friend class LayoutRebuilder;
  /// Content changed the rectangle without the setters: the layout and positions are marked.
  void FieldsRead();
  enum class SyncState : int {
    Anchored,  // the anchored position is the truth (fresh, or loaded from content)
    Local,     // localPosition is the truth, relative to the current parent
    Synced,    // localPosition was last written here, from the anchored position
  };
  Vector2 AnchorReference(const Rect& parent) const;
  /// rect() for a parent rectangle of `parentArea`.
  Rect RectWithin(const Rect& parentArea) const;
  /// A rectangle's corners: bottom-left, top-left, top-right, bottom-right.
  static std::array<Vector3, 4> CornersOf(const Rect& r);
  /// Makes the stored anchored position the effective one.
  void Adopt();
  /// Stores the effective anchored position without changing what any read gives afterwards.
  void FoldAnchored();
  /// Writes localPosition from the anchored position, for this element only.
  void Sync();
  void ChildrenSyncTree();
  template <class F>
  void ChangeRect(F&& change);

  Vector2 anchorMinValue{0.5f, 0.5f};
  Vector2 anchorMaxValue{0.5f, 0.5f};
  Vector2 anchoredValue;
  Vector2 sizeDeltaValue{100, 100};
  Vector2 pivotValue{0.5f, 0.5f};

  SyncState state = SyncState::Anchored;
  Vector2 syncedLocal;                  // localPosition.xy as last written by Sync
  const Transform* syncedParent = nullptr;  // parent at the last Sync (this: unknown)
  Vector2 syncedRef;                    // anchor reference point at the last Sync
  bool layoutQueued = false;            // marked for the next layout pass (LayoutRebuilder)
};

/// Conversions between screen points and rectangles. Canvases are screen-space overlays: a
/// world point's screen position is its x and y.
class RectTransformUtility {
 public:
  /// The point where the screen ray through `screenPoint` meets the element's plane, in the
  /// element's own space. False when the element is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 Vector2& localPoint);
  /// The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
  /// The element's centre on the screen.
  static Vector2 ScreenCenter(const RectTransform* rect);
};

}  // namespace engine

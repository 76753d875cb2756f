#include "platform/engine/ui/RectTransform.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
bool SameXY(Vector3 local, Vector2 synced) { return local.x == synced.x && local.y == synced.y; }
}  // namespace


RectTransform::~RectTransform() {
  if (layoutQueued) LayoutRebuilder::Forget(this);
}

void RectTransform::FieldsRead() {
  LayoutRebuilder::SetDirty(this);
  LayoutRebuilder::SetPositionsDirty();
}

void RectTransform::OnTransformChildrenChanged() { LayoutRebuilder::SetDirty(this); }
void RectTransform::OnActiveInHierarchyChanged() { LayoutRebuilder::SetDirty(this); }

void RectTransform::CopyPoseFrom(const Transform& other) {
  Transform::CopyPoseFrom(other);
  if (auto* r = RectTransform::Of(&other)) {
    anchorMinValue = r->anchorMinValue;
    anchorMaxValue = r->anchorMaxValue;
    sizeDeltaValue = r->sizeDeltaValue;
    pivotValue = r->pivotValue;
    anchoredValue = r->anchoredPosition();
    state = SyncState::Anchored;
  } else if (other.localPosition.x != 0 || other.localPosition.y != 0) {
    state = SyncState::Local;  // a placed plain transform turned into a rectangle keeps its place
  } else {
    anchoredValue = Vector2::zero;  // an unplaced one starts as a fresh rectangle
    state = SyncState::Anchored;
  }
  FieldsRead();  // placed at the next canvas update
}

void RectTransform::OnTransformParentChanged() {
  Canvas::HierarchyChanged();  // a canvas here may have gained or lost one above it
  // The engine calls this before it writes a kept world pose, so a move by other code that was
  // not taken over yet was made where the element was last synced.
  if (state == SyncState::Synced && !SameXY(localPosition, syncedLocal)) {
    anchoredValue = Vector2(localPosition.x, localPosition.y) - syncedRef;
    state = SyncState::Anchored;
  }
  Sync();
}

Rect RectTransform::parentRect() const {
  if (auto* p = RectTransform::Of(parent())) return p->rect();
  return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 along = anchorMinValue + (anchorMaxValue - anchorMinValue) * pivotValue;
  return p.min() + p.size() * along;
}

Rect RectTransform::rect() const { return RectWithin(parentRect()); }

Rect RectTransform::RectWithin(const Rect& parentArea) const {
  Vector2 size = parentArea.size() * (anchorMaxValue - anchorMinValue) + sizeDeltaValue;
  return Rect(-(pivotValue * size), size);
}

std::array<Vector3, 4> RectTransform::CornersOf(const Rect& r) {
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 local(localPosition.x, localPosition.y);
  switch (state) {
    case SyncState::Anchored:
      return anchoredValue;
    case SyncState::Local:
      return local - AnchorReference(parentRect());
    case SyncState::Synced:
      if (SameXY(localPosition, syncedLocal)) return anchoredValue;
      // Moved by other code since the last sync, in the parent's space of that moment when the
      // parent is the same one (so a relative move stays relative), else in the current one.
      return local - (parent() == syncedParent ? syncedRef : AnchorReference(parentRect()));
  }
  return anchoredValue;
}

void RectTransform::FoldAnchored() {
  switch (state) {
    case SyncState::Anchored:
      return;
    case SyncState::Local:
      anchoredValue = anchoredPosition();  // not read while the state is Local
      return;
    case SyncState::Synced: {
      const Vector2 local(localPosition.x, localPosition.y);
      if (SameXY(localPosition, syncedLocal)) return;
      // Moved by other code since the last sync: take the move as synced, against the same
      // reference point, so later moves read as before.
      anchoredValue = anchoredPosition();
      syncedRef = local - anchoredValue;
      syncedLocal = local;
      syncedParent = parent();
      return;
    }
  }
}

void RectTransform::Adopt() {
  anchoredValue = anchoredPosition();
  state = SyncState::Anchored;
}

void RectTransform::Sync() {
  Adopt();
  Vector2 ref = AnchorReference(parentRect());
  localPosition.x = anchoredValue.x + ref.x;
  localPosition.y = anchoredValue.y + ref.y;
  syncedLocal = Vector2(localPosition.x, localPosition.y);
  syncedParent = parent();
  syncedRef = ref;
  state = SyncState::Synced;
}

void RectTransform::ChildrenSyncTree() {
  GameObject* g = gameObject();
  if (!g) return;
  // Sync never calls out, so one buffer serves every call (no allocation per frame).
  static std::vector<GameObject*> stack;
  stack.clear();
  for (size_t i = g->childCount(); i > 0; --i) stack.push_back(g->GetChild(i - 1));
  while (!stack.empty()) {
    GameObject* c = stack.back();
    stack.pop_back();
    if (auto* r = RectTransform::Of(c->transform())) r->Sync();
    for (size_t i = c->childCount(); i > 0; --i) stack.push_back(c->GetChild(i - 1));
  }
}

void RectTransform::SyncTree() {
  Sync();
  ChildrenSyncTree();
}

void RectTransform::SyncChain() {
  // The nearest rect above syncs its own chain first (parents before children); recursing instead
  // of listing the chain keeps a sync free of allocations.
  for (Transform* t = parent(); t; t = t->parent())
    if (auto* r = RectTransform::Of(t)) {
      r->SyncChain();
      break;
    }
  Sync();
}

void RectTransform::ForceUpdateRectTransforms() {
  SyncChain();
  ChildrenSyncTree();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDeltaValue * pivotValue; }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDeltaValue * (Vector2::one - pivotValue);
}

// Setters that change the rectangle: fold in outside moves of the children first (their
// anchored positions are read against the old rectangle), then change, then re-place them.
template <class F>
void RectTransform::ChangeRect(F&& change) {
  if (GameObject* g = gameObject())
    for (size_t i = 0; i < g->childCount(); ++i)
      if (auto* r = RectTransform::Of(g->GetChild(i)->transform())) r->Adopt();
  Adopt();
  change();
  SyncTree();
  LayoutRebuilder::SetDirty(this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  ChangeRect([&] { anchorMinValue = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  ChangeRect([&] { anchorMaxValue = value; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeRect([&] {
    anchorMinValue = min;
    anchorMaxValue = max;
  });
}
void RectTransform::SetPivot(Vector2 value) {
  ChangeRect([&] { pivotValue = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  ChangeRect([&] { sizeDeltaValue = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredValue = value;
  state = SyncState::Anchored;
  Sync();  // the rectangle's size is unchanged: the children stay where they are
}

void RectTransform::SetOffsetMin(Vector2 value) {
  ChangeRect([&] {
    Vector2 offset = value - (anchoredValue - sizeDeltaValue * pivotValue);
    sizeDeltaValue -= offset;
    anchoredValue += offset * (Vector2::one - pivotValue);
  });
}

void RectTransform::SetOffsetMax(Vector2 value) {
  ChangeRect([&] {
    Vector2 offset = value - (anchoredValue + sizeDeltaValue * (Vector2::one - pivotValue));
    sizeDeltaValue += offset;
    anchoredValue += offset * pivotValue;
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  float parentSize = parentRect().size()[i];
  ChangeRect([&] { sizeDeltaValue[i] = size - parentSize * (anchorMaxValue[i] - anchorMinValue[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  ChangeRect([&] {
    float anchor = end ? 1.0f : 0.0f;
    anchorMinValue[axis] = anchor;
    anchorMaxValue[axis] = anchor;
    sizeDeltaValue[axis] = size;
    anchoredValue[axis] = end ? -inset - size * (1 - pivotValue[axis]) : inset + size * pivotValue[axis];
  });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const { return CornersOf(rect()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // GetLocalCorners with the parent's rectangle read once (its size and the anchor reference
  // both come from it), then placed through the parent with the effective local position (in
  // step even before a sync), the four corners in one walk up the parents.
  const Rect parentArea = parentRect();
  std::array<Vector3, 4> c = CornersOf(RectWithin(parentArea));
  Vector2 a = anchoredPosition();
  Vector2 ref = AnchorReference(parentArea);
  Vector3 local(a.x + ref.x, a.y + ref.y, localPosition.z);
  for (Vector3& p : c) p = local + localRotation * Vector3::Scale(localScale, p);
  if (Transform* par = parent()) par->TransformPoints(c.data(), 4);
  return c;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
  if (!rect) return false;
  std::array<Vector3, 4> c = rect->GetWorldCorners();
  Vector3 normal = Vector3::Cross(c[1] - c[0], c[3] - c[0]);
  if (normal.sqrMagnitude() < 1e-12f) normal = rect->rotation() * Vector3::forward;
  // The screen ray runs along z through (x, y).
  Vector3 origin(screenPoint.x, screenPoint.y, 0);
  float facing = normal.z;
  if (Mathf::Abs(facing) < 1e-6f) return false;
  float t = Vector3::Dot(normal, c[0] - origin) / facing;
  worldPoint = Vector3(screenPoint.x, screenPoint.y, t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  std::array<Vector3, 4> c = rect->GetWorldCorners();
  std::array<Vector3, 4> l = rect->GetLocalCorners();
  // Express the point in the rectangle's edge basis, then in its own coordinates.
  Vector3 u = c[3] - c[0], v = c[1] - c[0], d = world - c[0];
  float uu = Vector3::Dot(u, u), vv = Vector3::Dot(v, v), uv = Vector3::Dot(u, v);
  float du = Vector3::Dot(d, u), dv = Vector3::Dot(d, v);
  float det = uu * vv - uv * uv;
  if (Mathf::Abs(det) < 1e-12f) {
    // A zero-size rectangle: fall back to the transform's inverse.
    Vector3 p = rect->InverseTransformPoint(world);
    localPoint = Vector2(p.x, p.y);
    return true;
  }
  float s = (du * vv - dv * uv) / det;
  float t = (dv * uu - du * uv) / det;
  localPoint = Vector2(l[0].x + s * (l[3].x - l[0].x), l[0].y + t * (l[1].y - l[0].y));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
  if (!rect) return Vector2::zero;
  std::array<Vector3, 4> c = rect->GetWorldCorners();
  return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
}

}  // namespace engine

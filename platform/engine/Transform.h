#pragma once
// Placement in the hierarchy: local position, rotation and scale relative to the parent, world
// values derived through the parent chain.
#include <cstddef>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

enum class Space : int { World = 0, Self = 1 };

class RectTransform;

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;

  Vector3 localPosition = Vector3::zero;
  Quaternion localRotation = Quaternion::identity;
  Vector3 localScale = Vector3::one;

  /// The local pose: what an object's "transform" entry in content gives, and what a copy of a
  /// transform of any kind takes (a derived transform lists its own fields besides).
  template <class V>
  void Fields(V& v) {
    v("localPosition", localPosition);
    v("localRotation", localRotation);
    v("localScale", localScale);
  }

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
  Vector3 lossyScale() const;
  void SetLocalPositionAndRotation(Vector3 p, Quaternion r) {
    localPosition = p;
    localRotation = r;
  }
  /// SetPosition(p) then SetRotation(r), with one walk up the parents.
  void SetPositionAndRotation(Vector3 p, Quaternion r);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  /// Turns the object to look along `direction` with world up; a zero direction changes nothing.
  void SetForward(Vector3 direction);

  Vector3 TransformPoint(Vector3 local) const;
  /// TransformPoint of each of `count` points, in place, with one walk up the parents (each
  /// result is bit for bit TransformPoint's).
  void TransformPoints(Vector3* points, int count) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
  }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  /// Turns to face `worldPoint`; looking at its own position changes nothing.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up);
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

  // Hierarchy.
  /// The parent object's transform, or nullptr for a root (kept by the engine whenever the
  /// object is linked under a parent, unlinked, cloned or given a new transform).
  Transform* parent() const { return parentLink; }
  /// Reparents (nullptr: to the scene root). With worldPositionStays the world pose is kept,
  /// else the local values are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root() const;
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  /// Child path "a/b/c", or nullptr.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  size_t GetSiblingIndex() const;
  /// An index past the last child puts the object last.
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Number of ancestors.
  int hierarchyDepth() const;
  void DetachChildren();

  /// Called by the engine right after the parent of this transform or of one of its ancestors
  /// changed (SetParent, creation or Instantiate under a parent), before any enable callbacks
  /// that the move causes; a parent change that keeps the world pose writes the local pose
  /// after this call.
  virtual void OnTransformParentChanged() {}
  /// Called by the engine right after a child was added to, removed from or moved among the
  /// children of this transform.
  virtual void OnTransformChildrenChanged() {}
  /// Called by the engine right after SetActive changed whether the object is active in the
  /// hierarchy (once, for the object set; not for those below it).
  virtual void OnActiveInHierarchyChanged() {}

  /// Brings localPosition in step with the placement this transform stands for (a rect
  /// transform's anchors), for this transform alone. Instantiate calls it on the original and
  /// its ancestors before it reads the original's world pose.
  virtual void BringPoseInStep() {}

  /// Copies local pose fields from another transform of any kind.
  virtual void CopyPoseFrom(const Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
  }

 /// Whether this transform is a RectTransform (the object is a UI object).
  bool IsRect() const { return asRect != nullptr; }

 private:
  friend class RectTransform;
  friend class GameObject;
  RectTransform* asRect = nullptr;  // this, when it is a RectTransform (RectTransform::Of, no cast)
  Transform* parentLink = nullptr;  // gameObject()->parent()->transform(), kept by GameObject
};


}  // namespace engine

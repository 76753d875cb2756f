/*
 * Switches, destroys, re-parents and measures scene objects, and drives animator triggers. The
 * activation overloads all end in SetObjectActive, whose alive check lets callers pass null or
 * destroyed objects; ParentAndReset, TransformPoints and SetTrigger make no such check and need
 * valid pointers.
 */
#include "core/extensions/ObjectExtensions.h"

#include <bit>

#include "platform/engine/animation/Animator.h"

namespace Extensions {

namespace {

void SetObjectActive(engine::GameObject* gameObject, bool active) {
  if (engine::Alive(gameObject)) gameObject->SetActive(active);
}

engine::GameObject* ObjectOf(engine::Component* component) {
  return engine::Alive(component) ? component->gameObject() : nullptr;
}

}  // namespace

void SetActive(engine::GameObject* gameObject) { SetObjectActive(gameObject, true); }
void SetInactive(engine::GameObject* gameObject) { SetObjectActive(gameObject, false); }
void SetActive(engine::Component* component) { SetObjectActive(ObjectOf(component), true); }
void SetInactive(engine::Component* component) { SetObjectActive(ObjectOf(component), false); }

void DestroyChildren(engine::Transform* transform) {
  if (!engine::Alive(transform)) return;
  // Destruction waits for the end of the frame, so childCount and the indices hold still while the
  // loop runs.
  for (size_t i = 0; i < transform->childCount(); ++i) engine::Destroy(transform->GetChild(i)->gameObject());
}

int GetParentsCount(const engine::Transform* transform) {
  int count = 0;
  // Counting starts at the parent, so a root, like a null transform, gives 0.
  for (const engine::Transform* t = transform ? transform->parent() : nullptr; t != nullptr; t = t->parent()) ++count;
  return count;
}

void ParentAndReset(engine::Transform* transform, engine::Transform* parent, bool resetPosition,
                    bool resetRotation, bool resetScale) {
  // SetParent rewrites the local pose to keep the world placement, so the resets have to follow
  // it; a part whose flag is off keeps its world value.
  transform->SetParent(parent, true);
  if (resetPosition) transform->localPosition = engine::Vector3::zero;
  if (resetRotation) transform->localRotation = engine::Quaternion::identity;
  if (resetScale) transform->localScale = engine::Vector3::one;
}

std::vector<engine::Vector3>& TransformPoints(std::vector<engine::Vector3>& points, const engine::Transform* parent) {
  for (engine::Vector3& p : points) p = parent->TransformPoint(p);
  return points;
}

int GetLayerNumber(engine::LayerMask layerMask) {
  if (layerMask.value == 0) return 31;
  // A mask of binary 1010 has 28 leading zeros, which gives 31 - 28 = 3. An empty mask would give
  // -1 here, hence the case above.
  return 31 - std::countl_zero(layerMask.value);
}

void SetTrigger(engine::Animator* animator, std::string_view trigger, bool value) {
  SetTrigger(animator, engine::Animator::StringToHash(trigger), value);
}

void SetTrigger(engine::Animator* animator, int triggerId, bool value) {
  if (value) animator->SetTrigger(triggerId);
  else animator->ResetTrigger(triggerId);
}

}  // namespace Extensions

#pragma once
// Scene-object and component helpers of the game's toolbox.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Animator;
}

namespace Extensions {

/// The index of the mask's highest set bit; 31 for an empty mask.
int GetLayerNumber(engine::LayerMask layerMask);

/// Sets the animator's trigger when `value` is true, resets it when false.
void SetTrigger(engine::Animator* animator, std::string_view trigger, bool value);
void SetTrigger(engine::Animator* animator, int triggerId, bool value);

/// Switches the object's active flag on; nothing for a missing or destroyed object.
void SetActive(engine::GameObject* gameObject);
void SetInactive(engine::GameObject* gameObject);
/// Switches the active flag of the component's object; nothing when the component or its object
/// is missing or destroyed.
void SetActive(engine::Component* component);
void SetInactive(engine::Component* component);

/// Destroys the object of every direct child (at the end of the frame).
void DestroyChildren(engine::Transform* transform);
/// The number of ancestors up to the root.
int GetParentsCount(const engine::Transform* transform);
/// Re-parents keeping the world placement, then resets the local pose parts flagged.
void ParentAndReset(engine::Transform* transform, engine::Transform* parent, bool resetPosition = true,
                    bool resetRotation = true, bool resetScale = true);
/// Converts every point in place from the parent's local space to world space.
std::vector<engine::Vector3>& TransformPoints(std::vector<engine::Vector3>& points, const engine::Transform* parent);

/// A new in-memory copy of a data asset, to change without touching the shared one.
template <class T>
std::unique_ptr<T> Copy(const T& asset) {
  return engine::CloneAsset(asset);
}

/// The first T on the context's object or its ancestors (inactive ones too when
/// includeInactive). With excludeSelf, a T found on the context's own object gives null.
template <class T>
T* GetComponentInParent(const engine::Component* context, bool excludeSelf, bool includeInactive) {
  if (!engine::Alive(context) || context->gameObject() == nullptr) return nullptr;
  T* found = context->gameObject()->GetComponentInParent<T>(includeInactive);
  if (excludeSelf && found != nullptr) {
    auto* component = dynamic_cast<engine::Component*>(found);
    if (component != nullptr && component->gameObject() == context->gameObject()) return nullptr;
  }
  return found;
}

/// The cached components V of `key`'s object and its active children, looked up and cached on
/// first use.
template <class T, class V>
const std::vector<V*>& GetComponentsInChildrenOrAdd(std::unordered_map<const T*, std::vector<V*>>& dictionary,
                                                    const T* key) {
  auto it = dictionary.find(key);
  if (it != dictionary.end()) return it->second;
  return dictionary[key] = key->template GetComponentsInChildren<V>(false);
}

}  // namespace Extensions

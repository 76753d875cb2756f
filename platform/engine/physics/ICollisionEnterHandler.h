#pragma once
// Told when a solid collider on this object starts to touch another solid collider. The physics
// step sends it through Dispatch after the step that found the contact, to the active, enabled
// components of the collider's object.
namespace engine {

class Collider;

class ICollisionEnterHandler {
 public:
  virtual ~ICollisionEnterHandler() = default;
  /// `other` is the collider touched.
  virtual void OnCollisionEnter(Collider& other) = 0;
};

}  // namespace engine

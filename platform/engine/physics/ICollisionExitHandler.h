#pragma once
// Told when a solid collider on this object stops touching another solid collider. The physics
// step sends it through Dispatch after the step that found the contact ended, to the active,
// enabled components of the collider's object.
namespace engine {

class Collider;

class ICollisionExitHandler {
 public:
  virtual ~ICollisionExitHandler() = default;
  /// `other` is the collider no longer touched.
  virtual void OnCollisionExit(Collider& other) = 0;
};

}  // namespace engine

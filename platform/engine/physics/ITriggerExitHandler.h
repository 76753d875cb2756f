#pragma once
// Told when another collider stops overlapping a trigger collider on this object. The physics
// step sends it through Dispatch after the step that found the overlap ended, to the active,
// enabled components of the trigger collider's object.
namespace engine {

class Collider;

class ITriggerExitHandler {
 public:
  virtual ~ITriggerExitHandler() = default;
  /// `other` is the collider that left.
  virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace engine

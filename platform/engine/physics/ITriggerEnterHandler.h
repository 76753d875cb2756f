#pragma once
// Told when another collider starts to overlap a trigger collider on this object. The physics
// step sends it through Dispatch after the step that found the overlap, to the active, enabled
// components of the trigger collider's object.
namespace engine {

class Collider;

class ITriggerEnterHandler {
 public:
  virtual ~ITriggerEnterHandler() = default;
  /// `other` is the collider that entered.
  virtual void OnTriggerEnter(Collider& other) = 0;
};

}  // namespace engine

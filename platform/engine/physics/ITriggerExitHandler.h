#pragma once
// Implemented by a behaviour that hears when another collider stops touching a trigger collider on
// its own object (delivered after the physics step in which it happened).
namespace engine {

class Collider;

class ITriggerExitHandler {
 public:
  virtual ~ITriggerExitHandler() = default;
  virtual void OnTriggerExit(Collider* other) = 0;
};

}  // namespace engine

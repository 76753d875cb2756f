#pragma once
// Implemented by a behaviour that hears when another collider starts to touch a trigger collider
// on its own object (delivered after the physics step in which it happened).
namespace engine {

class Collider;

class ITriggerEnterHandler {
 public:
  virtual ~ITriggerEnterHandler() = default;
  virtual void OnTriggerEnter(Collider* other) = 0;
};

}  // namespace engine

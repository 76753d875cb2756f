#pragma once
// The owner interfaces of a scene's initialization queue (core/boot/InitializationQueue.h): what
// it calls instead of the engine's unordered creation, first-frame and per-frame callbacks.
// They are declared here, in the lowest library with a component that takes part in the queue
// (the adaptive performance controller), so that the queue above finds that component too;
// core/boot/ManualOwners.h brings them to the core.

namespace Core::Infrastructure {

class IManualAwakeOwner {
 public:
  virtual ~IManualAwakeOwner() = default;
  virtual void ManualAwake() = 0;
};

class IManualStartOwner {
 public:
  virtual ~IManualStartOwner() = default;
  virtual void ManualStart() = 0;
};

class IManualUpdateOwner {
 public:
  virtual ~IManualUpdateOwner() = default;
  virtual void ManualUpdate() = 0;
};

}  // namespace Core::Infrastructure

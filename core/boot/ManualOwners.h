#pragma once
// The owner interfaces of the initialization queue: what it calls instead of the engine's
// unordered creation, first-frame and per-frame callbacks.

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

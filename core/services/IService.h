#pragma once
// The interface of every service: created once by the service locator during boot.

namespace Infrastructure::Services {

class IService {
 public:
  virtual ~IService() = default;
  /// Called when the locator registers the service.
  virtual void OnServiceCreated() = 0;
  /// Called when the locator unregisters or destroys it.
  virtual void OnServiceDestroyed() = 0;
};

}  // namespace Infrastructure::Services

/*
 * Forwards each call to ServiceLocator's static operations and keeps no state of its own. Lookups
 * match the exact registered type and throw when nothing is there, so code that can do without a
 * service asks Has first.
 */
#pragma once
// The facade through which the game finds its services: Service::Get<AudioService>().
#include "core/services/ServiceLocator.h"

namespace Infrastructure::Services {

class Service {
 public:
  template <class T>
  static T& Get() {
    return ServiceLocator::GetSingle<T>();
  }
  template <class T>
  static void Get(T*& outVariable) {
    outVariable = &ServiceLocator::GetSingle<T>();
  }
  template <class T>
  static void SetTo(T*& variable) {
    variable = &ServiceLocator::GetSingle<T>();
  }
  template <class T>
  static bool Has() {
    return ServiceLocator::HasSingle<T>();
  }
  static void Register(IService* service) { ServiceLocator::Register(service); }
  static void Unregister(IService* service) { ServiceLocator::Unregister(service); }
  // Files the service under T instead of its run-time type, so lookups and removal must name the
  // same T.
  template <class T>
  static void Register(IService* service) {
    ServiceLocator::Register<T>(service);
  }
  template <class T>
  static void Unregister(IService* service) {
    ServiceLocator::Unregister<T>(service);
  }
};

}  // namespace Infrastructure::Services

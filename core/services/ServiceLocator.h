#pragma once
// The registry of services, keyed by exact type. The locator asset holds two ordered lists of
// services, registers them in list order and runs each one's creation hook inside its
// registration, so a service may use in its creation hook any service registered before it.
#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/services/IService.h"
#include "platform/engine/RefField.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeName.h"

namespace Infrastructure::Services {

/// Raised when a service is asked for that is not registered.
class NullReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ServiceLocator : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.ServiceLocator";

  /// One entry of a service list.
  struct InitQueuePart {
    IService* service = nullptr;
    /// Whether the entry names a service.
    bool IsValuesSet() const { return service != nullptr; }
    /// Registers the service, then calls the callback.
    void Init(const std::function<void()>& callback);

    template <class V>
    void Fields(V& v) {
      v("service", service);
    }
  };

  /// Services created before the boot scene's manual awake.
  std::vector<InitQueuePart> bootInitializationQueueServices;
  /// Services created after it.
  std::vector<InitQueuePart> initializationQueueServices;

  /// The locator Init ran on last; every static operation uses its registry.
  static inline ServiceLocator* Instance = nullptr;

  /// Drops empty list entries, makes this locator the Instance and starts an empty registry.
  void Init();
  /// Registers every entry of the boot list in order, then calls the callback (if any).
  void RegisterBootInitializationQueue(const std::function<void()>& callback);
  /// Registers every entry of the main list in order, then calls the callback (if any).
  void RegisterInitializationQueue(const std::function<void()>& callback);
  /// Calls OnServiceDestroyed on every registered service in registration order, then empties
  /// the registry.
  void DestroyAllServices();

  /// Registers under the object's exact run-time type; a type already registered is skipped.
  static void Register(IService* obj);
  static void Unregister(IService* service);
  template <class T>
  static void Register(IService* obj) {
    RegisterAs(typeid(T), obj);
  }
  template <class T>
  static void Unregister(IService* obj) {
    UnregisterAs(typeid(T), obj);
  }

  /// The service registered under exactly T. Throws NullReferenceException
  /// ("Not find <full type name> singleton!") when there is none.
  template <class T>
  static T& GetSingle() {
    T* service = HasSingle<T>() ? dynamic_cast<T*>(Find(typeid(T))) : nullptr;
    if (service == nullptr) {
      throw NullReferenceException(fmt::format("Not find {0} singleton!", FullTypeName<T>()));
    }
    return *service;
  }
  template <class T>
  static bool HasSingle() {
    return Instance != nullptr && Instance->hasRegistry && Instance->Find(typeid(T)) != nullptr;
  }

  /// The type's full dotted name ("Infrastructure.Services.SceneLoader").
  template <class T>
  static std::string FullTypeName() {
    return Dotted(engine::TypeNameOf<T>());
  }

  template <class V>
  void Fields(V& v) {
    v("bootInitializationQueueServices", bootInitializationQueueServices);
    v("initializationQueueServices", initializationQueueServices);
  }

 private:
  static void RegisterAs(std::type_index key, IService* obj);
  static void UnregisterAs(std::type_index key, IService* obj);
  static IService* Find(std::type_index key);
  static std::string Dotted(std::string name);
  /// How a service object is named in the log: "asset name (full type name)".
  static std::string TextOf(IService* service);
  static bool CheckRegistry(std::string_view operation, IService* obj);

  std::unordered_map<std::type_index, IService*> singletonObjectsDict;
  std::vector<std::type_index> registrationOrder;
  bool hasRegistry = false;
};

}  // namespace Infrastructure::Services

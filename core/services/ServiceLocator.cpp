/*
 * Keeps the registry behind service lookups: a map from type to service, plus registrationOrder,
 * because the unordered map remembers no order. Init must run first; the queue calls then register
 * their lists one service at a time through RegisterAs, and DestroyAllServices ends them. The map
 * and the order list must change together. Services are held as plain pointers and are not deleted
 * here.
 */
#include "core/services/ServiceLocator.h"

#include <algorithm>

#include "core/extensions/NumberExtensions.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"

namespace Infrastructure::Services {

namespace {

const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);

void RegisterList(std::vector<ServiceLocator::InitQueuePart>& list, const std::function<void()>& callback) {
  for (size_t i = 0; i < list.size(); ++i) ServiceLocator::Register(list[i].service);
  if (callback) callback();
}

}  // namespace

void ServiceLocator::InitQueuePart::Init(const std::function<void()>& callback) {
  Register(service);
  if (callback) callback();
}

void ServiceLocator::Init() {
  // Empty entries are dropped here; each would otherwise log an error when its list is registered.
  auto unset = [](const InitQueuePart& p) { return !p.IsValuesSet(); };
  std::erase_if(bootInitializationQueueServices, unset);
  std::erase_if(initializationQueueServices, unset);
  Instance = this;
  // Services still registered from an earlier Init are forgotten without their OnServiceDestroyed;
  // DestroyAllServices is what calls it.
  singletonObjectsDict.clear();
  registrationOrder.clear();
  hasRegistry = true;
}

void ServiceLocator::RegisterBootInitializationQueue(const std::function<void()>& callback) {
  RegisterList(bootInitializationQueueServices, callback);
}

void ServiceLocator::RegisterInitializationQueue(const std::function<void()>& callback) {
  RegisterList(initializationQueueServices, callback);
}

void ServiceLocator::DestroyAllServices() {
  // The hooks run while the map is still full, so one can look up another service. They must not
  // register or unregister, since this loop walks registrationOrder itself.
  for (const std::type_index& key : registrationOrder) singletonObjectsDict.at(key)->OnServiceDestroyed();
  singletonObjectsDict.clear();
  registrationOrder.clear();
}

// Applying typeid to a dereferenced null pointer throws, so null gets a placeholder key, which
// CheckRegistry refuses before it can be stored.
void ServiceLocator::Register(IService* obj) { RegisterAs(obj ? typeid(*obj) : typeid(void), obj); }

void ServiceLocator::Unregister(IService* service) {
  UnregisterAs(service ? typeid(*service) : typeid(void), service);
}

void ServiceLocator::RegisterAs(std::type_index key, IService* obj) {
  if (!CheckRegistry("register", obj)) return;
  ServiceLocator& locator = *Instance;
  if (locator.singletonObjectsDict.contains(key)) return;  // the first registration wins
  locator.singletonObjectsDict.emplace(key, obj);
  locator.registrationOrder.push_back(key);
  // The service is already in the map here, so its hook can find itself as well as everything
  // registered earlier. A skipped duplicate gets no hook call.
  obj->OnServiceCreated();
  engine::Debug::Log(Extensions::SetColor(fmt::format("Service registered {0}.", TextOf(obj)), grey));
}

void ServiceLocator::UnregisterAs(std::type_index key, IService* obj) {
  if (!CheckRegistry("unregister", obj)) return;
  ServiceLocator& locator = *Instance;
  auto it = locator.singletonObjectsDict.find(key);
  if (it == locator.singletonObjectsDict.end()) return;
  // Saved because the erase invalidates the iterator. The hook goes to the stored service, which
  // need not be obj, and runs after the removal, so a lookup of this key already fails inside it.
  IService* registered = it->second;
  locator.singletonObjectsDict.erase(it);
  std::erase(locator.registrationOrder, key);
  registered->OnServiceDestroyed();
  engine::Debug::Log(Extensions::SetColor(fmt::format("Service unregistered {0}.", TextOf(obj)), grey));
}

IService* ServiceLocator::Find(std::type_index key) {
  if (Instance == nullptr || !Instance->hasRegistry) return nullptr;
  auto it = Instance->singletonObjectsDict.find(key);
  return it == Instance->singletonObjectsDict.end() ? nullptr : it->second;
}

bool ServiceLocator::CheckRegistry(std::string_view operation, IService* obj) {
  // Null is tested first because TextOf, used in the next message, dereferences the service.
  if (obj == nullptr) {
    engine::Debug::LogError(fmt::format("Service locator: cannot {} a missing service.", operation));
    return false;
  }
  if (Instance == nullptr || !Instance->hasRegistry) {
    engine::Debug::LogError(fmt::format("Service locator: cannot {} {} before Init.", operation, TextOf(obj)));
    return false;
  }
  return true;
}

std::string ServiceLocator::Dotted(std::string name) {
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.replace(at, 2, ".");
  }
  return name;
}

std::string ServiceLocator::TextOf(IService* service) {
  const std::string type = Dotted(engine::Demangle(typeid(*service).name()));
  // IService is unrelated to engine::Object, so this cast succeeds only for a service that derives
  // from both; the others, and objects with an empty name, are shown by type alone.
  if (auto* object = dynamic_cast<engine::Object*>(service); object && !object->name.empty()) {
    return fmt::format("{} ({})", object->name, type);
  }
  return type;
}

}  // namespace Infrastructure::Services

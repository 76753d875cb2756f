/*
 * Routes texts from the Java side by the exact pair of object name and method. Listen makes one
 * event per pair on first use, and Send looks the pair up and invokes its event before returning.
 */
#include "platform/bridge/JavaMessages.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/engine/Debug.h"

namespace engine::bridge {

namespace {
using Key = std::pair<std::string, std::string>;

std::map<Key, std::unique_ptr<Event<std::string>>>& Receivers() {
  static std::map<Key, std::unique_ptr<Event<std::string>>> receivers;
  return receivers;
}
}  // namespace

Subscription JavaMessages::Listen(const std::string& objectName, const std::string& method,
                                  Receiver fn) {
  auto& slot = Receivers()[Key{objectName, method}];
  if (!slot) slot = std::make_unique<Event<std::string>>();
  return slot->Subscribe([fn = std::move(fn)](std::string text) { fn(text); });
}

bool JavaMessages::Send(const std::string& objectName, const std::string& method,
                        const std::string& text) {
  auto it = Receivers().find(Key{objectName, method});
  // Events stay in the map after their last subscription ends, so finding the pair is not enough.
  // Using find also keeps unknown names from adding entries.
  if (it == Receivers().end() || !it->second->HasSubscribers()) {
    Debug::LogWarning("Java message " + method + " for " + objectName + " has no receiver");
    return false;
  }
  it->second->Invoke(text);
  return true;
}

}  // namespace engine::bridge

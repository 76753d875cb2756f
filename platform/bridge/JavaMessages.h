#pragma once
// Messages from the Java side to a named engine object: object name, method name, one text.
// The component that takes them listens under its object's name while it is enabled.
#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace engine::bridge {

class JavaMessages {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  /// `fn` receives the messages for `method` of the object named `objectName` until the
  /// subscription is reset.
  [[nodiscard]] static Subscription Listen(const std::string& objectName, const std::string& method,
                                           Receiver fn);

  /// Delivers a message at once. Without a receiver it logs a warning and returns false.
  static bool Send(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace engine::bridge

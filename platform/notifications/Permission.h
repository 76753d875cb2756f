#pragma once
// The device's run-time permissions. A request shows the platform's dialog and does not wait
// for it; on this desktop build the scripted answer is given at once (granted by default), and
// every request is recorded.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::notifications {

class Permission {
 public:
  static bool HasUserAuthorizedPermission(std::string_view permission);
  static void RequestUserPermission(std::string_view permission);

  // Scripting.
  /// The player's answer to the next requests: granted, refused, or no answer yet (nullopt).
  static inline std::optional<bool> answer = true;
  static void Grant(std::string_view permission);
  static void Revoke(std::string_view permission);
  static const std::vector<std::string>& Requests();
  /// Nothing granted, nothing requested, answers granted.
  static void Reset();

 private:
  static inline std::set<std::string, std::less<>> granted;
  static inline std::vector<std::string> requests;
};

}  // namespace engine::notifications

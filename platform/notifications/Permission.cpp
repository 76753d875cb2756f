/*
 * Keeps the granted permissions as a set of names; a request is logged first, then settled from
 * the scripted answer before the call returns.
 */
#include "platform/notifications/Permission.h"

namespace engine::notifications {

bool Permission::HasUserAuthorizedPermission(std::string_view permission) { return granted.count(permission) > 0; }

void Permission::RequestUserPermission(std::string_view permission) {
  requests.emplace_back(permission);
  // Without an answer the set stays as it was, so a permission granted earlier still reads as
  // authorized.
  if (answer.has_value()) {
    if (*answer) {
      Grant(permission);
    } else {
      Revoke(permission);
    }
  }
}

void Permission::Grant(std::string_view permission) { granted.emplace(permission); }

void Permission::Revoke(std::string_view permission) {
  auto it = granted.find(permission);
  if (it != granted.end()) granted.erase(it);
}

const std::vector<std::string>& Permission::Requests() { return requests; }

void Permission::Reset() {
  granted.clear();
  requests.clear();
  answer = true;
}

}  // namespace engine::notifications

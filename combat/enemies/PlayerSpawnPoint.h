#pragma once
// Where the player's actor appears in a level.
#include <string_view>

#include "platform/engine/Component.h"

namespace Core::Characters {

class PlayerSpawnPoint : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.PlayerSpawnPoint";
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters

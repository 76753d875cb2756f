#pragma once
// While enabled, turns its object about the vertical toward the player, at once and then every
// frame (with ignoreAxisZ the local Z angle is zeroed afterwards). Disabling it, or
// StopLookAtPlayer, stops the turning; without a player there is nothing to look at.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"

namespace Core::Characters {

class LookAtPlayerHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.LookAtPlayerHelper";
  bool ignoreAxisZ = false;

  LookAtPlayerHelper() = default;

  void OnEnable() override { InvokeLookAtPlayer(); }
  void OnDisable() override { StopLookAtPlayer(); }
  void InvokeLookAtPlayer();
  void StopLookAtPlayer();

  template <class V>
  void Fields(V& v) {
    v("ignoreAxisZ", ignoreAxisZ);
  }

 private:
  engine::Routine LookAtPlayer();

  engine::Ref<engine::Transform> player;
  engine::RoutineHandle lookAtPlayerRoutine;
};

}  // namespace Core::Characters

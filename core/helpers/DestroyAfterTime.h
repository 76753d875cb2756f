#pragma once
// Destroys its own object a fixed time (game time) after it is created.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Core::Helpers {

class DestroyAfterTime : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Helpers.DestroyAfterTime";

  /// Seconds of game time before the object is destroyed.
  float time = 5;

  void Awake() override { DelayedDestroy(); }
  void OnDestroy() override { call.Kill(); }

  /// Schedules the destruction of the object after `time`.
  void DelayedDestroy();

  template <class V>
  void Fields(V& v) {
    v("time", time);
  }

 private:
  tween::Tween call;
};

}  // namespace Core::Helpers

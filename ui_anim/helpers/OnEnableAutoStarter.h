#pragma once
// Shows its own object with animation, with no end callback, each time the object becomes
// enabled. Activated from inside a show of the same object, it starts a show run of its own
// first; the outer show, which starts last, is the one that reports.
#include <string_view>

#include "platform/engine/Component.h"

namespace Features::SimpleAnimation {

class OnEnableAutoStarter : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableAutoStarter";

  template <class V>
  void Fields(V&) {}

 protected:
  void OnEnable() override;
};

}  // namespace Features::SimpleAnimation

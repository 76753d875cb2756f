#pragma once
// Deactivates its own object when it is created (an object authored active for editing that
// must start hidden).
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class DisableOnAwake : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "DisableOnAwake";

  void Awake() override { gameObject()->SetActive(false); }

  template <class V>
  void Fields(V&) {}
};

#pragma once
// A marker on a rewarded-ad button: while enabled, `marker` is on exactly when rewarded ads are
// granted without being shown (the saved "no_rv_enabled" flag).
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

class NoRvMarker : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "NoRvMarker";

  engine::Ref<engine::GameObject> marker;

  void OnEnable() override;

  template <class V>
  void Fields(V& v) {
    v("marker", marker);
  }
};

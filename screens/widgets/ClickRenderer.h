#pragma once
// Touch marks: every frame, one mark (a copy of spritePrefab from the object pool) under this
// object at each current touch's screen position, given back to the pool after displayTime
// seconds of game time. A held or moving finger leaves one mark per frame.
#include <string_view>
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class ClickRenderer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ClickRenderer";

  engine::GameObject* spritePrefab = nullptr;
  float displayTime = 0.5f;
  /// Kept for content written for older versions; not used.
  std::vector<engine::Ref<engine::GameObject>> sprites;

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("spritePrefab", spritePrefab);
    v("displayTime", displayTime);
    v("sprites", sprites);
  }
};

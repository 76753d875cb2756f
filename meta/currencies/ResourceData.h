#pragma once
// The display data of one currency: its type and its icon.
#include "meta/currencies/ConsumableType.h"
#include "platform/engine/ui/Sprite.h"

struct ResourceData {
  ConsumableType type = ConsumableType::None;
  engine::Sprite icon;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("icon", icon);
  }
};

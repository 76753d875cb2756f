#pragma once
// Plays a set of animations (animation components of the animation kit, no end callback) on
// every upgrade of any item, also one of 0 levels. Listens from its first frame to its
// destruction.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

class InventoryItemUpgradeAnimation : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryItemUpgradeAnimation";

  std::vector<engine::Ref<engine::Behaviour>> animations;

  void PlayAnimation();

  void Start() override;
  void OnDestroy() override { upgraded.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("animations", animations);
  }

 private:
  engine::Subscription upgraded{};
};

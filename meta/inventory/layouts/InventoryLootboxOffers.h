#pragma once
// The lootbox offers block of the inventory: shown on enable exactly when the inventory's remote
// switch isLootboxOffersEnabled is on and the shop is open, the settings button then taken away;
// the settings button comes back on disable either way. Decided at enable only.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

class InventoryLootboxOffers : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryLootboxOffers";

  engine::Ref<engine::GameObject> content;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
  }
};

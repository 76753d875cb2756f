#pragma once
// The new-item mark of the inventory tab: `indicator` is on exactly while some stored item
// (equipped ones too) is new. Read on enable, on every item added and on every item-select
// request, while enabled.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryTabIndication : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryTabIndication";

  engine::Ref<engine::GameObject> indicator;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateIndication();

  template <class V>
  void Fields(V& v) {
    v("indicator", indicator);
  }

 private:
  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Inventory::UI

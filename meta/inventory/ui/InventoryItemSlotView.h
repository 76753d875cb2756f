#pragma once
// One equipment slot of the inventory screen: its type, the type icon, the card of the item worn
// in it (under `itemViewParent`) and the parts shown while it holds an item or while it is
// empty. On enable it listens to its select button; a click plays a medium haptic tap and raises
// OnSelected(this). An empty slot's UniqueID is "".
#include <string>
#include <string_view>

#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemSlotView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemSlotView";

  engine::Event<InventoryItemSlotView*> OnSelected;
  InventoryItemType type = InventoryItemType::None;
  engine::Ref<engine::Image> typeIcon;
  engine::Ref<engine::Button> selectButton;
  InventoryParts enableOnItemAdded;
  InventoryParts enableOnItemRemoved;
  engine::Ref<engine::Transform> itemViewParent;

  InventoryItemType ItemType() const { return type; }
  const std::string& UniqueID() const { return uniqueID; }
  engine::Transform* ItemViewParent() const { return itemViewParent.Get(); }

  void AddItem(const std::string& id);
  void RemoveItem();
  void SetTypeIcon(const engine::Sprite& sprite);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("typeIcon", typeIcon);
    v("selectButton", selectButton);
    v("enableOnItemAdded", enableOnItemAdded);
    v("enableOnItemRemoved", enableOnItemRemoved);
    v("itemViewParent", itemViewParent);
  }

 private:
  std::string uniqueID{};
  engine::Subscription click{};
};

}  // namespace Core::InventorySystem::Inventory::UI

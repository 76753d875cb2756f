#pragma once
// The cost lines of the item panel: one ResourceView per cost of the item's next upgrade, with
// the balance and the cost as whole numbers rounded up ("{0} / {1}", or with the balance in red
// when it does not cover the cost), or, once the item is at or above its rarity's maximum level,
// the maximum-level text instead. Lines are written on Redraw only: a balance change alone leaves
// them as they are.
#include <string>
#include <string_view>

#include "meta/currencies/ResourceView.h"
#include "meta/inventory/InventoryItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryUpgradeResourcesLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryUpgradeResourcesLayout";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::LayoutGroup> layoutGroup;
  ::ResourceView* viewPrefab = nullptr;
  std::string resourceInfoTextFormat = "{0} / {1}";
  std::string noResourceInfoTextFormat = "<color=red>{0}</color> / {1}";
  engine::Ref<engine::Text> maxLevelInfoText;

  void Redraw(const std::string& uniqueID);
  void Clear();
  /// The level is at or above the maximum of the item's rarity.
  static bool IsMaxLevelReached(const InventoryItem& item);

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("layoutGroup", layoutGroup);
    v("viewPrefab", viewPrefab);
    v("resourceInfoTextFormat", resourceInfoTextFormat);
    v("noResourceInfoTextFormat", noResourceInfoTextFormat);
    v("maxLevelInfoText", maxLevelInfoText);
  }
};

}  // namespace Core::InventorySystem::Inventory::UI

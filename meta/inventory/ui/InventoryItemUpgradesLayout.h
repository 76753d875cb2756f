#pragma once
// The item panel's upgrade and max-upgrade buttons. Both are interactable, and their parts shown,
// exactly while the item is below the maximum level of its rarity and every cost of its next
// upgrade is covered; they follow every currency change and every upgrade while enabled. A click
// raises ItemUpgradeRequest / ItemMaxUpgradeRequest (when they have listeners), then a medium
// haptic tap. After an upgrade the callback runs with the upgraded item's uniqueID.
#include <functional>
#include <string>
#include <string_view>

#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemUpgradesLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemUpgradesLayout";

  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> maxUpgradeButton;
  InventoryParts upgradeButtonParts;
  InventoryParts maxUpgradeButtonParts;

  void Initialize(const std::string& uniqueID, std::function<void(const std::string&)> onUpgradeCallback);
  /// Whether the buttons are on for the item now.
  static bool IsUpgradeAvailable(const std::string& uniqueID);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("upgradeButton", upgradeButton);
    v("maxUpgradeButton", maxUpgradeButton);
    v("upgradeButtonParts", upgradeButtonParts);
    v("maxUpgradeButtonParts", maxUpgradeButtonParts);
  }

 private:
  void SetupButtons(const std::string& uniqueID);

  std::string uniqueID{};
  std::function<void(const std::string&)> onUpgradeCallback{};
  engine::SubscriptionSet subs{};
};

}  // namespace Core::InventorySystem::Inventory::UI

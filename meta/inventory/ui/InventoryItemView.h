#pragma once
// One item card: the item's icon on an underlay chosen by its rarity, its level and power texts
// and a set of optional marks (equipped, new, can upgrade, overlay, lock, checkmark), each a list
// of objects switched together, and a select button. The card keeps nothing but what its
// setters last wrote: the factories set every mark on every build, so a card reused from the
// pool never shows an earlier item's marks.
//
// On enable it listens to its select button and shows `content` with animation; on disable it
// stops listening. A click plays a medium haptic tap, then raises OnSelected(this).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/InventoryRarity.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemView : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemView";

  struct RarityData {
    InventoryRarity itemRarity = InventoryRarity::None;
    engine::Sprite rarityUnderlay;

    template <class V>
    void Fields(V& v) {
      v("itemRarity", itemRarity);
      v("rarityUnderlay", rarityUnderlay);
    }
  };

  engine::Event<InventoryItemView*> OnSelected;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> underlay;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Text> levelText;
  /// The level as {0}.
  std::string levelTextFormat;
  engine::Ref<engine::Button> selectButton;
  InventoryParts equippedParts, powerParts, levelParts, indicatorParts, upgradeParts, overlayParts, lockerParts,
      checkmarkParts;
  std::vector<RarityData> rarityData;

  const std::string& UniqueID() const { return uniqueID; }
  /// rarityData by rarity, built on first use and kept (the first entry of a rarity wins).
  const std::map<InventoryRarity, RarityData>& RarityDataMap();

  void SetItem(const std::string& id) { uniqueID = id; }
  void SetIcon(const engine::Sprite& sprite);
  /// The underlay of the rarity's entry; an empty underlay, with an error line, when it has none.
  void SetRarity(InventoryRarity rarity);
  void SetLevelText(int level);
  void SetPowerText(int power);
  void WithLevel(bool on) { SetPartsActive(levelParts, on); }
  void WithPower(bool on) { SetPartsActive(powerParts, on); }
  void SetEquipped(bool on) { SetPartsActive(equippedParts, on); }
  void SetIndicator(bool on) { SetPartsActive(indicatorParts, on); }
  void SetUpgradeMarker(bool on) { SetPartsActive(upgradeParts, on); }
  void SetOverlay(bool on) { SetPartsActive(overlayParts, on); }
  void SetLocked(bool on) { SetPartsActive(lockerParts, on); }
  void SetCheckmark(bool on) { SetPartsActive(checkmarkParts, on); }
  void SetSelectButton(bool on);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("icon", icon);
    v("underlay", underlay);
    v("powerText", powerText);
    v("levelText", levelText);
    v("levelTextFormat", levelTextFormat);
    v("selectButton", selectButton);
    v("equippedParts", equippedParts);
    v("powerParts", powerParts);
    v("levelParts", levelParts);
    v("indicatorParts", indicatorParts);
    v("upgradeParts", upgradeParts);
    v("overlayParts", overlayParts);
    v("lockerParts", lockerParts);
    v("checkmarkParts", checkmarkParts);
    v("rarityData", rarityData);
  }

 private:
  void OnClick();

  std::string uniqueID{};
  std::map<InventoryRarity, RarityData> rarityDataMap{};
  bool mapBuilt{};
  engine::Subscription click{};
};

}  // namespace Core::InventorySystem::Inventory::UI

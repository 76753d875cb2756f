/*
 * Writes an item's sprites and texts onto a card and reports its clicks. The setters skip a target
 * that is not set, so a card may lack some of them. Underlays come from a map filled once from
 * rarityData, and the click subscription is held between OnEnable and OnDisable.
 */
#include "meta/inventory/ui/InventoryItemView.h"

#include "meta/inventory/ui/InventoryTextFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::InventorySystem::Inventory::UI {

const std::map<InventoryRarity, InventoryItemView::RarityData>& InventoryItemView::RarityDataMap() {
  // The flag never goes back to false, so entries changed in rarityData after the first lookup are
  // not seen.
  if (!mapBuilt) {
    for (const RarityData& d : rarityData) rarityDataMap.emplace(d.itemRarity, d);
    mapBuilt = true;
  }
  return rarityDataMap;
}

void InventoryItemView::SetIcon(const engine::Sprite& sprite) {
  if (engine::Image* i = icon.Get()) i->sprite = sprite;
}

void InventoryItemView::SetRarity(InventoryRarity rarity) {
  const auto& map = RarityDataMap();
  auto it = map.find(rarity);
  if (it == map.end()) {
    engine::Debug::LogError("InventoryItemView " + gameObject()->name + ": no underlay for rarity " +
                            std::to_string(static_cast<int>(rarity)) + ".");
  }
  // A missing entry clears the sprite, so a reused card does not keep its last item's underlay.
  if (engine::Image* u = underlay.Get()) u->sprite = it == map.end() ? engine::Sprite() : it->second.rarityUnderlay;
}

void InventoryItemView::SetLevelText(int level) {
  if (engine::Text* t = levelText.Get()) t->text = InventoryTextFormat(levelTextFormat, {std::to_string(level)});
}

void InventoryItemView::SetPowerText(int power) {
  if (engine::Text* t = powerText.Get()) t->text = std::to_string(power);
}

void InventoryItemView::SetSelectButton(bool on) {
  if (engine::Button* b = selectButton.Get()) b->gameObject()->SetActive(on);
}

void InventoryItemView::OnEnable() {
  if (engine::Button* b = selectButton.Get()) click = b->onClick.Subscribe([this] { OnClick(); });
  Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
}

void InventoryItemView::OnDisable() { click.Reset(); }

// Raising OnSelected stays the last step: nothing here touches the card once a listener may have
// given it away.
void InventoryItemView::OnClick() {
  haptics::Haptics::MediumTap();
  // Listeners may send this card back to the pool (a redraw of the grid that holds it).
  OnSelected(this);
}

}  // namespace Core::InventorySystem::Inventory::UI

/*
 * Shows an item's level in two ways: RedrawImmediately sets text and fill, while Redraw sets the
 * text and plays the shine. Upgrade events reach Redraw through UpdateProgress, from Start until
 * OnDestroy.
 */
#include "meta/inventory/ui/InventoryItemUpgradeBar.h"

#include <algorithm>

#include "core/extensions/TweenExtensions.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryTextFormat.h"

using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryTextFormat;

void InventoryItemUpgradeBar::Start() {
  upgraded = InventoryService::OnItemUpgraded.Subscribe([this](const std::string& id, int) { UpdateProgress(id); });
}

void InventoryItemUpgradeBar::OnDestroy() {
  upgraded.Reset();
  if (shinyTween.IsActive()) shinyTween.Kill();
}

void InventoryItemUpgradeBar::RedrawImmediately(int level, int maxLevel) {
  SetLevelText(level, maxLevel);
  // The casts avoid integer division: level 3 of 10 gives 0.3 rather than 0. Level 12 of 10 gives
  // 1.2, which is clamped to 1.
  const float fill = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
  if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void InventoryItemUpgradeBar::Redraw(int level, int maxLevel) {
  // Comes before the factor is set below, because completing the old sweep writes to that same
  // factor.
  if (shinyTween.IsActive()) shinyTween.Kill(true);
  if (ui_effects::Shine* shine = shinyEffect.Get()) {
    shine->effectFactor = shinyStartValue;
    // The completion callback holds this reference and a copied start value, so it can check that
    // the effect still exists when the sweep ends.
    engine::Ref<ui_effects::Shine> target = shine;
    const float start = shinyStartValue;
    shinyTween = Extensions::DOEffectFactor(shine, shinyEndValue, shinyTime, shinyCurve)
                     .SetDelay(shinyDelay)
                     .OnComplete([target, start] {
                       if (ui_effects::Shine* s = target.Get()) s->effectFactor = start;
                     });
  }
  SetLevelText(level, maxLevel);
}

void InventoryItemUpgradeBar::UpdateProgress(const std::string& uniqueID) {
  const InventoryItem* item = InventoryService::GetItem(uniqueID);
  // An item no longer stored leaves the bar as it was.
  if (item == nullptr) return;
  Redraw(item->level, InventoryService::GetItemMaxLevel(item->rarity));
}

void InventoryItemUpgradeBar::SetLevelText(int level, int maxLevel) {
  if (engine::Text* t = levelText.Get())
    t->text = InventoryTextFormat(levelTextFormat, {std::to_string(level), std::to_string(maxLevel)});
}

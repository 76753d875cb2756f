/*
 * Ties the helper's button to the virtual Invoke and shows the helper's availability on its
 * widgets.
 */
#include "meta/inventory/helpers/InventoryHelperAutoOption.h"

namespace Core::InventorySystem::Inventory {

void InventoryHelperAutoOption::Awake() {
  if (engine::Button* b = invokeButton.Get()) click = b->onClick.Subscribe([this] { Invoke(); });
}

void InventoryHelperAutoOption::SetupButton() {
  // Asked once, so the three widgets show the same answer; a widget that is not set is skipped.
  const bool available = IsAvailable();
  if (engine::Button* b = invokeButton.Get()) b->interactable = available;
  if (engine::GameObject* i = indicator.Get()) i->SetActive(available);
  if (ui_effects::Shine* s = shinyEffect.Get()) s->SetEnabled(available);
}

}  // namespace Core::InventorySystem::Inventory

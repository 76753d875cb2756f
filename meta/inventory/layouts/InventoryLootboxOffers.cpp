/*
 * Sets the block's visibility anew on each enable and moves the settings button the opposite way.
 */
#include "meta/inventory/layouts/InventoryLootboxOffers.h"

#include "core/ui/ISettingsUIProvider.h"
#include "meta/inventory/InventoryService.h"
#include "meta/shop/ShopService.h"

using Core::UI::Providers::ISettingsUIProvider;

void InventoryLootboxOffers::OnEnable() {
  // Held in one variable so that both follow one answer; the button is hidden even when content is
  // not set.
  const bool visible =
      Core::InventorySystem::Inventory::InventoryService::Remote().isLootboxOffersEnabled && ShopService::IsAvailable();
  if (engine::GameObject* c = content.Get()) c->SetActive(visible);
  if (visible) ISettingsUIProvider::HideOpenButton();
}

void InventoryLootboxOffers::OnDisable() { ISettingsUIProvider::ShowOpenButton(); }

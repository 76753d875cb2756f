/*
 * Lets the card factories write a whole card in one chained expression. Construct names the
 * target, and the later calls go through Do, which runs them at once or drops them when there is
 * no card. There is no closing build step, and a part whose call is left out keeps whatever the
 * card showed before.
 */
#pragma once
// Fluent set-up of one item card: each call writes one part of the card and returns the builder.
#include <string>

#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemViewBuilder {
 public:
  InventoryItemView* itemView = nullptr;

  // Has to come first in the chain: calls made before it find a null itemView and do nothing,
  // without a message.
  InventoryItemViewBuilder& Construct(InventoryItemView* view) {
    itemView = view;
    return *this;
  }
  InventoryItemViewBuilder& SetItem(const std::string& uniqueID) { return Do([&] { itemView->SetItem(uniqueID); }); }
  InventoryItemViewBuilder& SetIcon(const engine::Sprite& s) { return Do([&] { itemView->SetIcon(s); }); }
  InventoryItemViewBuilder& WithLevel(bool on) { return Do([&] { itemView->WithLevel(on); }); }
  InventoryItemViewBuilder& SetLevel(int level) { return Do([&] { itemView->SetLevelText(level); }); }
  InventoryItemViewBuilder& WithPower(bool on) { return Do([&] { itemView->WithPower(on); }); }
  InventoryItemViewBuilder& SetPower(int power) { return Do([&] { itemView->SetPowerText(power); }); }
  InventoryItemViewBuilder& SetRarity(InventoryRarity r) { return Do([&] { itemView->SetRarity(r); }); }
  InventoryItemViewBuilder& SetEquipped(bool on) { return Do([&] { itemView->SetEquipped(on); }); }
  InventoryItemViewBuilder& SetIndicator(bool on) { return Do([&] { itemView->SetIndicator(on); }); }
  InventoryItemViewBuilder& SetUpgradeMarker(bool on) { return Do([&] { itemView->SetUpgradeMarker(on); }); }
  InventoryItemViewBuilder& SetOverlay(bool on) { return Do([&] { itemView->SetOverlay(on); }); }
  InventoryItemViewBuilder& SetLocked(bool on) { return Do([&] { itemView->SetLocked(on); }); }
  InventoryItemViewBuilder& SetCheckmark(bool on) { return Do([&] { itemView->SetCheckmark(on); }); }
  InventoryItemViewBuilder& SetSelectButton(bool on) { return Do([&] { itemView->SetSelectButton(on); }); }
  // Writes the transform directly, as the card has no setter for it. A card left at scale 0.5 by
  // its last use returns to 1; position and rotation stay as they are.
  InventoryItemViewBuilder& ResetScale() { return Do([&] { itemView->transform()->localScale = {1, 1, 1}; }); }

 private:
  // The lambdas capture their arguments by reference, which holds because f runs before Do
  // returns; storing f for later would leave dangling references.
  template <class F>
  InventoryItemViewBuilder& Do(F f) {
    if (itemView) f();
    return *this;
  }
};

}  // namespace Core::InventorySystem::Inventory::UI

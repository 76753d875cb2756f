// The sixteen spotlight targets. Each reads its element from the screen references its
// provider holds at the moment of the call; a screen that does not exist (or has been destroyed)
// reads as none, and so does a missing element, so no target provider touches a screen that is
// gone.
#include "meta/inventory/helpers/InventoryHelperAutoEquip.h"
#include "meta/inventory/helpers/InventoryHelperAutoLevel.h"
#include "meta/inventory/helpers/InventoryHelperAutoMerge.h"
#include "meta/inventory/ui/InventoryItemPanel.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryItemsLayout.h"
#include "meta/inventory/ui/InventoryScreen.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/ui/Button.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/talents/TalentBar.h"
#include "screens/talents/TalentView.h"
#include "screens/talents/TalentsInfoPanel.h"
#include "screens/talents/TalentsScreen.h"
#include "screens/tutorial/unmask/AvailableTalentTargetProvider.h"
#include "screens/tutorial/unmask/BattleScreenButtonTargetProvider.h"
#include "screens/tutorial/unmask/BattleTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoEquipButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoLevelButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoMergeButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemEquipTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemUpgradeTargetProvider.h"
#include "screens/tutorial/unmask/PlayButtonTargetProvider.h"
#include "screens/tutorial/unmask/ShopLootboxOfferTargetProvider.h"
#include "screens/tutorial/unmask/ShopTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/StartButtonTargetProvider.h"
#include "screens/tutorial/unmask/TalentsPurchaseTargetProvider.h"
#include "screens/tutorial/unmask/TalentsTabButtonTargetProvider.h"

namespace {

using Core::InventorySystem::Inventory::InventoryHelperAutoOption;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::MenuUIProvider;

// Ends each lookup below: a missing button or view becomes a null result here, so callers only
// check the steps before it. C must be a complete type with a const transform(), so the headers of
// the element types have to stay included.
template <class C>
engine::Transform* TransformOf(const C* c) {
  return c != nullptr ? c->transform() : nullptr;
}

/// The invoke button of the auto helper of type H on the live inventory screen.
template <class H>
engine::Transform* AutoButton() {
  // The screen is looked up again on each call and the pointer is not kept, so a screen that
  // replaces this one is found by the next call.
  auto* screen = InventoryUIProvider::inventoryScreen.Get();
  if (screen == nullptr) return nullptr;
  // The result is held as the base type, so H must derive from InventoryHelperAutoOption;
  // InvokeButton() is then read the same way for each kind of helper.
  InventoryHelperAutoOption* helper = screen->gameObject()->GetComponentInChildren<H>(true);
  // A helper without a button gives null here, unlike the nudge in UnmaskUIProvider, which falls
  // back to the helper's own transform.
  return helper ? TransformOf(helper->InvokeButton()) : nullptr;
}

// The cast gives null both for an absent tab and for a tab of another type, so the two talent
// lookups below need a single null check.
Core::MainMenu::Talents::TalentsScreen* TalentsTab() {
  return dynamic_cast<Core::MainMenu::Talents::TalentsScreen*>(MenuUIProvider::TalentsTab());
}

}  // namespace

engine::Transform* BattleScreenButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::BattleButton()); }
// Reads the same button as BattleScreenButtonTargetProvider, so a change to what BattleButton()
// returns moves both targets.
engine::Transform* BattleTabButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::BattleButton()); }
engine::Transform* PlayButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::PlayButton()); }
// Shares PlayButton() with PlayButtonTargetProvider; both types name the same element.
engine::Transform* StartButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::PlayButton()); }
engine::Transform* InventoryButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::InventoryButton()); }
engine::Transform* ShopTabButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::ShopButton()); }
engine::Transform* TalentsTabButtonTargetProvider::GetTarget() { return TransformOf(MenuUIProvider::TalentsButton()); }

engine::Transform* InventoryAutoEquipButtonTargetProvider::GetTarget() {
  return AutoButton<Core::InventorySystem::Inventory::UI::InventoryHelperAutoEquip>();
}
// The leading :: selects the helper class in the global namespace, while the auto-equip helper
// above is in the nested UI namespace.
engine::Transform* InventoryAutoLevelButtonTargetProvider::GetTarget() { return AutoButton<::InventoryHelperAutoLevel>(); }
engine::Transform* InventoryAutoMergeButtonTargetProvider::GetTarget() { return AutoButton<::InventoryHelperAutoMerge>(); }

engine::Transform* InventoryItemTargetProvider::GetTarget() {
  auto* screen = InventoryUIProvider::inventoryScreen.Get();
  auto* layout = screen ? screen->ItemsLayout() : nullptr;
  // The empty check must come before front(), which has no valid result on an empty list; an
  // inventory without item views gives no target.
  if (layout == nullptr || layout->ItemViews().empty()) return nullptr;
  // Only the first view counts: with three views of which the first is destroyed, the result is
  // null and the second is not tried.
  return TransformOf(layout->ItemViews().front().Get());
}

engine::Transform* InventoryItemEquipTargetProvider::GetTarget() {
  // The item panel has its own reference, so this lookup does not depend on the inventory
  // screen's.
  auto* panel = InventoryUIProvider::itemPanel.Get();
  return panel ? TransformOf(panel->EquipButton()) : nullptr;
}

engine::Transform* InventoryItemUpgradeTargetProvider::GetTarget() {
  auto* panel = InventoryUIProvider::itemPanel.Get();
  return panel ? TransformOf(panel->UpgradeButton()) : nullptr;
}

engine::Transform* ShopLootboxOfferTargetProvider::GetTarget() {
  auto* shop = Core::Shop::ShopUIProvider::shopScreen.Get();
  return shop ? TransformOf(shop->LootboxAdsOffer()) : nullptr;
}

engine::Transform* AvailableTalentTargetProvider::GetTarget() {
  auto* tab = TalentsTab();
  if (tab == nullptr || tab->Bars().empty()) return nullptr;
  // Only the first bar is asked, and its GetTalentView() decides which talent is followed; if that
  // bar is gone, later bars are not tried.
  auto* bar = tab->Bars().front().Get();
  return bar ? TransformOf(bar->GetTalentView()) : nullptr;
}

engine::Transform* TalentsPurchaseTargetProvider::GetTarget() {
  auto* tab = TalentsTab();
  // A missing tab leaves info null as well, so the check on the next line covers both cases.
  auto* info = tab ? tab->InfoBox() : nullptr;
  return info ? TransformOf(info->PurchaseButton()) : nullptr;
}

/*
 * Tells the engine's type registry which data assets and components the meta game has. It is one
 * flat list of calls behind a run-once guard: the gameplay library goes first, then the data
 * tables and services, then the inventory and merge screens, and last the lootbox generators, the
 * reward handlers and the ads controller. The calls hand nothing to one another; what they share
 * is the registry they fill. The class is the template argument, so a new meta type needs its
 * header included here as well as a line in Register.
 */
#include "meta/MetaLibrary.h"

#include "gameplay/GameplayLibrary.h"
#include "meta/craft/InventoryMergeCompleteScreen.h"
#include "meta/craft/InventoryMergeHelper.h"
#include "meta/craft/InventoryMergeHintLayout.h"
#include "meta/craft/InventoryMergeInfoLayout.h"
#include "meta/craft/InventoryMergeItemsLayout.h"
#include "meta/craft/InventoryMergeLayout.h"
#include "meta/craft/InventoryMergeScreen.h"
#include "meta/craft/InventoryMergeSlot.h"
#include "meta/currencies/AllResourcesData.h"
#include "meta/currencies/ResourceView.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryData.h"
#include "meta/inventory/InventoryItemData.h"
#include "meta/inventory/InventoryItemEquipHelper.h"
#include "meta/inventory/InventoryItemTypeData.h"
#include "meta/inventory/InventoryItemsCostData.h"
#include "meta/inventory/InventoryItemsPreset.h"
#include "meta/inventory/InventoryItemsUpgradesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/preview/InventoryCharacterPreview.h"
#include "meta/inventory/preview/InventoryPreviewItem.h"
#include "meta/inventory/preview/InventoryPreviewRotateHelper.h"
#include "meta/inventory/preview/InventoryWeapon.h"
#include "meta/inventory/preview/InventoryWeaponPreview.h"
#include "meta/inventory/layouts/InventoryItemChangeAnimation.h"
#include "meta/inventory/layouts/InventoryItemUpgradeAnimation.h"
#include "meta/inventory/layouts/InventoryLootboxOffers.h"
#include "meta/inventory/layouts/InventoryTotalPowerLayout.h"
#include "meta/inventory/helpers/InventoryHelperAutoEquip.h"
#include "meta/inventory/helpers/InventoryHelperAutoLevel.h"
#include "meta/inventory/helpers/InventoryHelperAutoMerge.h"
#include "meta/inventory/helpers/InventoryHelperAutoOptionsTutorial.h"
#include "meta/inventory/ui/InventoryItemPanel.h"
#include "meta/inventory/ui/InventoryItemRarityBar.h"
#include "meta/inventory/ui/InventoryItemRarityLayout.h"
#include "meta/inventory/ui/InventoryItemRecyclePanel.h"
#include "meta/inventory/ui/InventoryItemSlotView.h"
#include "meta/inventory/ui/InventoryItemUpgradeBar.h"
#include "meta/inventory/ui/InventoryItemUpgradesLayout.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryItemsLayout.h"
#include "meta/inventory/ui/InventoryItemsSlotsLayout.h"
#include "meta/inventory/ui/InventoryNewItemsIndicationDisabler.h"
#include "meta/inventory/ui/InventoryRecycleResourcesLayout.h"
#include "meta/inventory/ui/InventoryScreen.h"
#include "meta/inventory/ui/InventoryTabIndication.h"
#include "meta/inventory/ui/InventoryTypeTab.h"
#include "meta/inventory/ui/InventoryTypeTabsSwitcher.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "meta/inventory/ui/InventoryUnlockScreen.h"
#include "meta/inventory/ui/InventoryUpgradeResourcesLayout.h"
#include "meta/offers/OffersService.h"
#include "meta/power/TotalPowerService.h"
#include "meta/rewards/AllLevelsRewardsData.h"
#include "meta/shop/LootboxPredefinedDropGenerator.h"
#include "meta/shop/LootboxRandomDropGenerator.h"
#include "meta/shop/ShopPurchaseGrants.h"
#include "meta/shop/ShopService.h"
#include "meta/studio/HalvoraCrossPromoRewardHandler.h"
#include "meta/studio/HalvoraDiscordRewardHandler.h"
#include "meta/studio/NoAdsController.h"
#include "meta/talents/TalentService.h"
#include "meta/talents/TalentsData.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"

namespace Meta {

void MetaLibrary::Register() {
  // Comes before the guard, so the gameplay library has had its turn before any meta type is
  // added. It runs on each call, even when the meta list itself is skipped.
  GameplayLibrary::Register();
  // The text "meta" is this library's key for the guard. Another library that used the same key
  // would share it, and whichever came second would skip its list.
  if (!engine::Libraries::FirstRegistration("meta")) return;
  using engine::TypeRegistry;
  using namespace Core::InventorySystem::Inventory;
  TypeRegistry::RegisterAsset<ResourcesData>();
  TypeRegistry::RegisterAsset<AllResourcesData>();
  TypeRegistry::RegisterAsset<AllLevelsRewardsData>();
  TypeRegistry::RegisterAsset<InventoryItemData>();
  TypeRegistry::RegisterAsset<InventoryItemTypeData>();
  // The one component in this run of assets. The kind is set by the call, RegisterAsset or
  // RegisterComponent, and not by the place in the list.
  TypeRegistry::RegisterComponent<InventoryItemEquipHelper>();
  TypeRegistry::RegisterAsset<InventoryItemsPreset>();
  TypeRegistry::RegisterAsset<InventoryItemsCostData>();
  TypeRegistry::RegisterAsset<InventoryItemsUpgradesData>();
  TypeRegistry::RegisterAsset<InventoryData>();
  // Services are registered as assets, just like the data tables around them, and not as
  // components.
  TypeRegistry::RegisterAsset<InventoryService>();
  TypeRegistry::RegisterAsset<TalentsData>();
  TypeRegistry::RegisterAsset<TalentService>();
  TypeRegistry::RegisterAsset<TotalPowerService>();
  TypeRegistry::RegisterAsset<ShopService>();
  TypeRegistry::RegisterAsset<OffersService>();
  TypeRegistry::RegisterAsset<ShopPurchaseGrants>();

  TypeRegistry::RegisterComponent<ResourceView>();
  // Spelled out in full because the Craft namespace is opened only inside the block below.
  TypeRegistry::RegisterComponent<Core::InventorySystem::Craft::InventoryMergeHelper>();

  // The inventory screens.
  {
    using namespace Core::InventorySystem::Inventory::UI;
    using namespace Core::InventorySystem::Craft;
    // The only asset in this block; the other entries are components. The two namespaces opened
    // above stop applying at the closing brace, so an entry that relies on them would need its
    // full name if it were moved out.
    TypeRegistry::RegisterAsset<InventoryUIProvider>();
    TypeRegistry::RegisterComponent<InventoryItemView>();
    // The leading :: names a class declared outside any namespace, as InventoryMergeCompleteScreen
    // is in its header. With several namespaces opened here, it keeps the lookup from picking, or
    // clashing with, a class of the same name in one of them.
    TypeRegistry::RegisterComponent<::InventoryItemsLayout>();
    TypeRegistry::RegisterComponent<InventoryItemSlotView>();
    TypeRegistry::RegisterComponent<InventoryItemsSlotsLayout>();
    TypeRegistry::RegisterComponent<InventoryTypeTab>();
    TypeRegistry::RegisterComponent<InventoryTypeTabsSwitcher>();
    TypeRegistry::RegisterComponent<InventoryTabIndication>();
    // Core::Inventory is a different namespace from Core::InventorySystem::Inventory and is not
    // opened here, hence the full name.
    TypeRegistry::RegisterComponent<Core::Inventory::InventoryNewItemsIndicationDisabler>();
    TypeRegistry::RegisterComponent<InventoryScreen>();
    TypeRegistry::RegisterComponent<InventoryUnlockScreen>();
    TypeRegistry::RegisterComponent<InventoryItemPanel>();
    TypeRegistry::RegisterComponent<InventoryItemUpgradesLayout>();
    TypeRegistry::RegisterComponent<InventoryUpgradeResourcesLayout>();
    TypeRegistry::RegisterComponent<::InventoryItemUpgradeBar>();
    TypeRegistry::RegisterComponent<::InventoryItemRarityLayout>();
    TypeRegistry::RegisterComponent<InventoryItemRarityBar>();
    TypeRegistry::RegisterComponent<InventoryItemRecyclePanel>();
    TypeRegistry::RegisterComponent<::InventoryRecycleResourcesLayout>();
    // The merge classes start here and do not share one namespace. InventoryMergeHintLayout and
    // InventoryMergeInfoLayout belong to Craft, while InventoryMergeCompleteScreen is global and
    // takes the :: prefix. Their TypeName texts follow the same split: the first two carry the
    // namespace written with dots, the last only its class name.
    TypeRegistry::RegisterComponent<InventoryMergeScreen>();
    TypeRegistry::RegisterComponent<InventoryMergeLayout>();
    TypeRegistry::RegisterComponent<InventoryMergeSlot>();
    TypeRegistry::RegisterComponent<::InventoryMergeItemsLayout>();
    TypeRegistry::RegisterComponent<InventoryMergeHintLayout>();
    TypeRegistry::RegisterComponent<InventoryMergeInfoLayout>();
    TypeRegistry::RegisterComponent<::InventoryMergeCompleteScreen>();
    TypeRegistry::RegisterComponent<::InventoryHelperAutoLevel>();
    TypeRegistry::RegisterComponent<::InventoryHelperAutoMerge>();
    TypeRegistry::RegisterComponent<InventoryHelperAutoEquip>();
    TypeRegistry::RegisterComponent<::InventoryHelperAutoOptionsTutorial>();
    TypeRegistry::RegisterComponent<::InventoryTotalPowerLayout>();
    TypeRegistry::RegisterComponent<::InventoryItemChangeAnimation>();
    TypeRegistry::RegisterComponent<::InventoryItemUpgradeAnimation>();
    TypeRegistry::RegisterComponent<::InventoryLootboxOffers>();
    TypeRegistry::RegisterComponent<InventoryPreviewRotateHelper>();
    TypeRegistry::RegisterComponent<InventoryCharacterPreview>();
    TypeRegistry::RegisterComponent<InventoryWeaponPreview>();
    TypeRegistry::RegisterComponent<InventoryWeapon>();
    TypeRegistry::RegisterComponent<InventoryPreviewItem>();
  }
  // Outside the block again, so of the namespaces opened in this function only
  // Core::InventorySystem::Inventory still applies.
  TypeRegistry::RegisterComponent<LootboxPredefinedDropGenerator>();
  TypeRegistry::RegisterComponent<LootboxRandomDropGenerator>();
  // These last three classes live in nested namespaces that nothing here opens, so each is written
  // with its full path.
  TypeRegistry::RegisterComponent<Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoRewardHandler>();
  TypeRegistry::RegisterComponent<Wexlor::HalvoraExternals::Discord::HalvoraDiscordRewardHandler>();
  TypeRegistry::RegisterComponent<Wexlor::Features::IAPs::NoAds::NoAdsController>();
}

}  // namespace Meta

#include "meta/MetaLibrary.h"

#include "gameplay/GameplayLibrary.h"
#include "meta/craft/InventoryMergeHelper.h"
#include "meta/currencies/AllResourcesData.h"
#include "meta/currencies/ResourceView.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryData.h"
#include "meta/inventory/InventoryItemData.h"
#include "meta/inventory/InventoryItemTypeData.h"
#include "meta/inventory/InventoryItemsCostData.h"
#include "meta/inventory/InventoryItemsPreset.h"
#include "meta/inventory/InventoryItemsUpgradesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/offers/OffersService.h"
#include "meta/power/TotalPowerService.h"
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
  GameplayLibrary::Register();
  if (!engine::Libraries::FirstRegistration("meta")) return;
  using engine::TypeRegistry;
  using namespace Core::InventorySystem::Inventory;
  TypeRegistry::RegisterAsset<ResourcesData>();
  TypeRegistry::RegisterAsset<AllResourcesData>();
  TypeRegistry::RegisterAsset<InventoryItemData>();
  TypeRegistry::RegisterAsset<InventoryItemTypeData>();
  TypeRegistry::RegisterAsset<InventoryItemsPreset>();
  TypeRegistry::RegisterAsset<InventoryItemsCostData>();
  TypeRegistry::RegisterAsset<InventoryItemsUpgradesData>();
  TypeRegistry::RegisterAsset<InventoryData>();
  TypeRegistry::RegisterAsset<InventoryService>();
  TypeRegistry::RegisterAsset<TalentsData>();
  TypeRegistry::RegisterAsset<TalentService>();
  TypeRegistry::RegisterAsset<TotalPowerService>();
  TypeRegistry::RegisterAsset<ShopService>();
  TypeRegistry::RegisterAsset<OffersService>();
  TypeRegistry::RegisterAsset<ShopPurchaseGrants>();

  TypeRegistry::RegisterComponent<ResourceView>();
  TypeRegistry::RegisterComponent<Core::InventorySystem::Craft::InventoryMergeHelper>();
  TypeRegistry::RegisterComponent<LootboxPredefinedDropGenerator>();
  TypeRegistry::RegisterComponent<LootboxRandomDropGenerator>();
  TypeRegistry::RegisterComponent<Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoRewardHandler>();
  TypeRegistry::RegisterComponent<Wexlor::HalvoraExternals::Discord::HalvoraDiscordRewardHandler>();
  TypeRegistry::RegisterComponent<Wexlor::Features::IAPs::NoAds::NoAdsController>();
}

}  // namespace Meta
